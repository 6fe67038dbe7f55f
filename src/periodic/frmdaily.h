#pragma once
// frmDaily: the daily employees' tax window. For one day's pay, on a year of 260 working
// days, it works out PAYE, the day's share of the medical scheme fees tax credit, UIF and
// the skills levy, and prints them in English or Afrikaans (the IRP5Day row,
// "Daily.rpt"). The calculation is the model's (periodic/model/dailymodel.h); the frame
// is the periodic windows' base.
// Its boxes are the field tables of periodic/frmdailyfields.h.

#include <QWidget>

#include "periodic/model/dailymodel.h"
#include "periodic/periodicwindow.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace gravon {

class frmDaily : public PeriodicWindow {
    Q_OBJECT
public:
    explicit frmDaily(AppContext& app);

    // The click of "&Calculate".
    void cmdCalculate_Click() override;

    const periodic::DailyValues& values() const { return v_; }

private:
    void SetDefaults() override;
    // The IRP5Day record: each field with where its value comes from (frmdaily.cpp).
    struct PrintTable;
    PrintRecordBuilder PrintRecord(PrintLanguage language) const override;
    void silgEdit23_LostFocus();

    periodic::DailyValues v_;
    periodic::DailyResults results_;  // what the result boxes show

    NumBox* silgEdit23 = nullptr;
    NumBox* sidbEdit1 = nullptr;
    NumBox* numComm = nullptr;
    NumBox* sidbEdit4 = nullptr;
    NumBox* sidbEdit6 = nullptr;
    NumBox* numMedAidBens = nullptr;
    NumBox* silgEdit15 = nullptr;
    NumBox* silgEdit25 = nullptr;
    NumBox* silgEdit26 = nullptr;
    NumBox* numMAns1 = nullptr;
    NumBox* numMAns2 = nullptr;
    NumBox* numMAns3 = nullptr;
    QWidget* sivbLB1_14 = nullptr;  // "Medical aid fund beneficiaries"
    FormControls shown_;            // the result boxes
};

}  // namespace gravon
