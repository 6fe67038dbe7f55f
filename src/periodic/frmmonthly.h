#pragma once
// frmMonthly: the monthly employees' tax window. For a month of the 2013/14 tax year, or
// a part of one month, it works out PAYE, the medical scheme fees tax credit, UIF and
// the skills levy, and prints them in English or Afrikaans (the IRP5Mon row,
// "Monthly.rpt"). The calculation is the model's (periodic/model/monthlymodel.h); the
// window binds each box to one working value and shows the results; the frame is the
// periodic windows' base.
// Its boxes are the field tables of periodic/frmmonthlyfields.h.

#include <QWidget>

#include "periodic/model/monthlymodel.h"
#include "periodic/periodicwindow.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace gravon {

class frmMonthly : public PeriodicWindow {
    Q_OBJECT
public:
    explicit frmMonthly(AppContext& app);

    // The click of "&Calculate": the period checks, the credit, the tax, the results.
    void cmdCalculate_Click() override;

    const periodic::MonthlyValues& values() const { return v_; }

private:
    void SetDefaults() override;
    // The IRP5Mon record: each field with where its value comes from (frmmonthly.cpp).
    struct PrintTable;
    PrintRecordBuilder PrintRecord(PrintLanguage language) const override;
    void silgEdit9_LostFocus();
    void dateRejected(DateBox* box);

    periodic::MonthlyValues v_;
    periodic::MonthlyResults results_;  // what the result boxes show

    NumBox* silgEdit9 = nullptr;
    NumBox* silgEdit10 = nullptr;
    NumBox* numComm = nullptr;
    NumBox* silgEdit12 = nullptr;
    NumBox* silgEdit13 = nullptr;
    NumBox* numMedAidBens = nullptr;
    NumBox* silgEdit15 = nullptr;
    NumBox* silgEdit16 = nullptr;
    NumBox* silgEdit17 = nullptr;
    NumBox* numMAns1 = nullptr;
    NumBox* numMAns2 = nullptr;
    NumBox* numMAns3 = nullptr;
    QWidget* sivbLB1_14 = nullptr;  // "Medical aid fund beneficiaries"
    DateBox* dtMStartDate = nullptr;
    DateBox* dtMEndDate = nullptr;
    FormControls shown_;  // the result boxes
};

}  // namespace gravon
