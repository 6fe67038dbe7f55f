#pragma once
// frmAnnual: the annual employees' tax window. For any period of the 2013/14 tax year it
// works out the tax on the annual basis and the medical scheme fees tax credit month by
// month from the members entered for each month, and prints them in English or
// Afrikaans (the IRP5Ann row, "Annual.rpt"). The calculation is the model's
// (periodic/model/annualmodel.h); the frame is the periodic windows' base.
// Its boxes are the field tables of periodic/frmannualfields.h.

#include <array>

#include "periodic/model/annualmodel.h"
#include "periodic/periodicwindow.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace gravon {

class DateRange;

class frmAnnual : public PeriodicWindow {
    Q_OBJECT
public:
    explicit frmAnnual(AppContext& app);

    // The click of "&Calculate": the credit, the tax, the results.
    void cmdCalculate_Click() override;
    // "Duplicate March to all 12 months ".
    void cmdDuplicate_Click();

    const periodic::AnnualValues& values() const { return v_; }

private:
    void SetDefaults() override;
    // The IRP5Ann record: each field with where its value comes from (frmannual.cpp).
    struct PrintTable;
    PrintRecordBuilder PrintRecord(PrintLanguage language) const override;
    void silgEdit1_LostFocus();
    // A month's members above 24 are capped at 24 with the cap message: at once (the
    // duplicate button), or once the box has been left and while the window stays open.
    enum class CapSays { Now, OnceLeft };
    void CapMembers(NumBox* box, CapSays says);

    periodic::AnnualValues v_;
    periodic::AnnualResults results_;  // what the result boxes show

    NumBox* silgEdit1 = nullptr;
    NumBox* silgEdit2 = nullptr;
    NumBox* numEmpERMedAidCont = nullptr;
    NumBox* numEmpEEMedAidCont = nullptr;
    NumBox* numDirFees = nullptr;
    NumBox* silgEdit4 = nullptr;
    NumBox* silgEdit8 = nullptr;
    NumBox* silgEdit15 = nullptr;
    NumBox* silgEdit6 = nullptr;
    NumBox* silgEdit7 = nullptr;
    std::array<NumBox*, 13> numAnnCalcBens{};  // by calendar month, 1 = January
    Button* cmdDuplicate = nullptr;
    DateBox* dtStartDate = nullptr;
    DateBox* dtEndDate = nullptr;
    DateRange* dates_ = nullptr;
    FormControls shown_;  // the result boxes
};

}  // namespace gravon
