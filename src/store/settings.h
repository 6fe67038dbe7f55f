#pragma once
// The settings record: the one row of table Setup in the settings database.

#include <QString>

#include "store/storeresult.h"

namespace gravon {

// A window's own copy of the Setup fields, named as the fields. Percentages are percent
// numbers, UIFLimit rand a month, the two rates fractions (0.8 or 0.2).
struct SetupValues {
    double PensionCont = 0;
    double EmployerPenCont = 0;
    double EmployeeUIF = 0;
    double EmployerUIF = 0;
    double SkillLevy = 0;
    double ProvCont = 0;
    double EmployerProvCont = 0;
    double UIFLimit = 0;
    double TAIncRate8020 = 0;
    double CompCarFBRate8020 = 0;
    bool CompCarMPYesNo = false;

    bool operator==(const SetupValues&) const = default;
};

// Which fields a window uses: the package windows all eleven, the periodic tax windows
// EmployeeUIF, EmployerUIF, SkillLevy, UIFLimit and TAIncRate8020.
enum class SetupFields { All, Periodic };

// Read the window's fields from the Setup row at `settingsPath` into `values` (fields it
// does not use are left as they are). CompCarMPYesNo: any non-zero value is true.
// Opens and closes the database itself. A missing file, table, row or field is reported.
StoreResult ReadSetup(const QString& settingsPath, SetupFields fields, SetupValues& values);

// Write the window's fields into the existing Setup row (never adds or deletes a row),
// in the order of the record, with bound values, in one transaction.
StoreResult SaveSetup(const QString& settingsPath, SetupFields fields, const SetupValues& values);

}  // namespace gravon
