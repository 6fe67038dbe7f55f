#include "vehicle/model/travelallowance.h"

#include <algorithm>
#include <cmath>

#include "taxyear/numbers.h"
#include "vehicle/model/costscale.h"

namespace gravon {

namespace {

// The year whose figures the travel allowance works with.
constexpr const TaxYear& kYear = TaxYear2014();

// Taken down to the cent.
double DownToCent(double value) { return std::floor(value * 100) / 100; }

// A step's result, stored only when it is a real number: a step that would give an
// infinity or NaN is skipped and the field keeps what it held.
void Put(double& field, double value) {
    if (std::isfinite(value)) field = value;
}

// The claim capped at the allowance received (at 9 999 999.97 when none was given).
void CapClaim(const AllowanceInputRecord& in, AllowanceResultRecord& out) {
    const double cap = in.AllowanceReceived == 0 ? kNoAllowanceCap : in.AllowanceReceived;
    if (out.DeductionClaim > cap) out.DeductionClaim = cap;
}

// TotalKm from the odometer, then its business/private split.
void SplitTotalDistance(const AllowanceInputRecord& in, AllowanceResultRecord& out) {
    Put(out.TotalKm, in.ClosingKm - in.OpeningKm);
    const DistanceSplit split = SplitDistance(out.TotalKm, in.PeriodDays, in.RecordedBusinessKm);
    Put(out.BusinessKm, split.BusinessKm);
    Put(out.PrivateKm, split.PrivateKm);
}

}  // namespace

DistanceSplit SplitDistance(double totalKm, double periodDays, double recordedBusinessKm) {
    const double t = totalKm;
    const double d = periodDays;
    const double privateKm = kYear.prescribedDistances.privateKm;
    const double highTotalKm = kYear.prescribedDistances.highTotalKm;
    const double businessKm = kYear.prescribedDistances.businessKm;
    DistanceSplit s;
    if (recordedBusinessKm > 0) {
        // The log book's distance, but never more than was travelled in all.
        s.BusinessKm = std::max(0.0, std::min(recordedBusinessKm, t));
        s.PrivateKm = t - s.BusinessKm;
    } else if (d < kTaxYearDays && t < highTotalKm + 1) {
        const double limit = highTotalKm * d / kTaxYearDays;
        if (t > limit) {
            s.BusinessKm = DownToCent(limit - privateKm * d / kTaxYearDays);
            s.PrivateKm = t - s.BusinessKm;
        } else {
            const double p = DownToCent(privateKm * d / kTaxYearDays);
            if (p > t) {
                s.BusinessKm = 0;
                s.PrivateKm = t;
            } else {
                s.PrivateKm = p;
                s.BusinessKm = t - p;
            }
        }
    } else if (t > highTotalKm) {
        s.BusinessKm = businessKm * d / kTaxYearDays;
        s.PrivateKm = DownToCent(t - s.BusinessKm);
    } else {
        const double p = DownToCent(privateKm * d / kTaxYearDays);
        if (p > t || t < privateKm) {
            s.BusinessKm = 0;
            s.PrivateKm = t;
        } else {
            s.PrivateKm = p;
            s.BusinessKm = t - p;
        }
    }
    return s;
}

void CalcActualCostAllowance(const AllowanceInputRecord& in, CostsIncluded included, AllowanceResultRecord& out) {
    const double d = in.PeriodDays;

    Put(out.TotalCost, in.FuelCost + in.RepairCost + in.InsuranceCost + in.OtherCost + in.WearAndTear +
                           in.LeasePayments);
    SplitTotalDistance(in, out);

    if (in.ClosingKm == 0 && in.OpeningKm == 0 && in.RecordedBusinessKm == 0) {
        // No distance given: the private use is valued on the vehicle's value.
        const VehicleValueShares& shares = kYear.vehicleValueShares;
        double u = in.VehicleValue * shares.privateUse * 12 * d / kTaxYearDays;
        if (in.VehicleValue > 0) {
            if (included.fuel) u = u - (shares.fuel * in.VehicleValue * d / kTaxYearDays) * 12;
            if (included.maintenance) u = u - (shares.maintenance * in.VehicleValue * d / kTaxYearDays) * 12;
        }
        if (!std::isfinite(u)) return;  // the remaining steps need it
        Put(out.PrivateUseCost, u > out.TotalCost ? 0 : u);
        Put(out.DeductionClaim, std::max(0.0, out.TotalCost - u));
        // An allowance of 0 means no cap on this path.
        if (in.AllowanceReceived != 0 && out.DeductionClaim > in.AllowanceReceived)
            out.DeductionClaim = in.AllowanceReceived;
        return;
    }

    if (in.ClosingKm - in.OpeningKm > 1)
        Put(out.DeductionClaim, out.TotalCost * out.BusinessKm / out.TotalKm);
    else
        out.DeductionClaim = 0;
    Put(out.PrivateUseCost, out.TotalCost - out.DeductionClaim);
    CapClaim(in, out);
}

void CalcDeemedCostAllowance(const AllowanceInputRecord& in, CostsIncluded included, AllowanceResultRecord& out) {
    const double d = in.PeriodDays;

    SplitTotalDistance(in, out);
    const VehicleCostBand& band = FindVehicleCostBand(in.VehicleValue);
    out.FixedCostPerYear = band.fixedCost;
    out.FuelRate = included.fuel ? band.fuelRate : 0;
    out.MaintenanceRate = included.maintenance ? band.maintenanceRate : 0;

    // Rand per km, pro-rated for a part year and cut to six decimals.
    double fixedRate = out.TotalKm >= 1 ? out.FixedCostPerYear / out.TotalKm : 0;
    if (d > 0 && d < kTaxYearDays) fixedRate = fixedRate * d / kTaxYearDays;
    Put(out.FixedCostRate, std::floor(fixedRate * 1000000) / 1000000);

    // Cents per km.
    out.FixedCostRate = out.FixedCostRate * 100;
    out.FuelRate = out.FuelRate * 100;
    out.MaintenanceRate = out.MaintenanceRate * 100;
    const double totalRate = out.FixedCostRate + out.FuelRate + out.MaintenanceRate;

    // The claim is priced at the unrounded rate; only the rounded rate is kept.
    Put(out.DeductionClaim, out.BusinessKm * totalRate / 100);
    Put(out.TotalCostRate, RoundHalfEven(totalRate, 1));
    CapClaim(in, out);
}

AllowanceRun RunAllowance(AllowanceInputRecord input, AllowanceResultRecord result, CostsIncluded included,
                          double startSerial, double endSerial) {
    AllowanceRun run{input, result, {}};
    AllowanceInputRecord& in = run.input;
    AllowanceResultRecord& out = run.result;
    AllowanceShown& shown = run.shown;
    Put(in.PeriodDays, endSerial - startSerial + 1);

    if (in.VehicleValue == 0 || in.PeriodDays == 0 || in.RecordedBusinessKm == 0) {
        // The deemed cost cannot be worked out: its panel shows 0 and so do its results.
        out.BusinessKm = out.PrivateKm = out.TotalKm = 0;
        out.FixedCostPerYear = out.FuelRate = out.MaintenanceRate = 0;
        out.FixedCostRate = out.TotalCostRate = out.DeductionClaim = 0;
        shown.deemed = DeemedCostPanel{};
    } else if (in.RecordsKept == 0) {
        CalcDeemedCostAllowance(in, included, out);
        shown.deemed = DeemedCostPanel{out.BusinessKm,      out.PrivateKm,   out.TotalKm,
                                       out.FixedCostPerYear, out.TotalKm,     in.PeriodDays,
                                       kTaxYearDays,         out.FixedCostRate, out.FuelRate,
                                       out.MaintenanceRate,  out.TotalCostRate, out.DeductionClaim};
    }
    if (in.RecordsKept == 1) {
        CalcActualCostAllowance(in, included, out);
        shown.actual = ActualCostPanel{out.BusinessKm, out.PrivateKm,      out.TotalKm,       out.TotalCost,
                                       out.PrivateUseCost, out.DeductionClaim, out.DeductionClaim};
    }
    return run;
}

AllowanceShown CalcAllowance(Module1& m, double startSerial, double endSerial) {
    const CostsIncluded included{m.IncludeFuel != 0, m.IncludeMaintenance != 0};
    AllowanceRun run = RunAllowance(m.AllowanceInput, m.AllowanceResult, included, startSerial, endSerial);
    m.AllowanceInput = run.input;
    m.AllowanceResult = run.result;
    return run.shown;
}

InputStore StoreAllowanceInput(AllowanceInputRecord& in, double AllowanceInputRecord::*field, double value) {
    double AllowanceInputRecord::*other = nullptr;
    if (field == &AllowanceInputRecord::WearAndTear) other = &AllowanceInputRecord::LeasePayments;
    if (field == &AllowanceInputRecord::LeasePayments) other = &AllowanceInputRecord::WearAndTear;
    if (other) {
        if (value > 0 && in.*other > 0) return InputStore::SinglePayment;
        if (value < 0) return InputStore::NotStored;
    }
    if (!std::isfinite(value)) return InputStore::NotStored;
    in.*field = value;
    return InputStore::Stored;
}

double ShownFigure(double value, int decimals) {
    return std::isfinite(value) ? RoundHalfEven(value, decimals) : 0;
}

}  // namespace gravon
