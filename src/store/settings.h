#pragma once
// The settings record: the one row of table Setup in the settings database.

#include <QString>
#include <span>

#include "store/storeresult.h"
#include "taxyear/setupvalues.h"

namespace gravon {

// Which fields a window uses: the package windows all eleven, the periodic tax windows
// EmployeeUIF, EmployerUIF, SkillLevy, UIFLimit and TAIncRate8020.
enum class SetupFields { All, Periodic };

// One field of the Setup row: its name, its member of SetupValues (null for
// CompCarMPYesNo, the flag) and whether the periodic tax windows use it.
struct SetupField {
    const char* name;
    double SetupValues::*number;
    bool periodic;
};

// The fields of the Setup row, in the order of the record.
std::span<const SetupField> SetupRecord();

// Read the window's fields from the Setup row at `settingsPath` into `values` (fields it
// does not use are left as they are). CompCarMPYesNo: any non-zero value is true.
// Opens and closes the database itself. A missing file, table, row or field is reported
// and leaves `values` as they were; a field that holds no number (NULL, text) is reported
// by name and read as 0 while every other field is read as usual.
StoreResult ReadSetup(const QString& settingsPath, SetupFields fields, SetupValues& values);

// Write the window's fields into the existing Setup row (never adds or deletes a row),
// in the order of the record, with bound values, in one transaction.
StoreResult SaveSetup(const QString& settingsPath, SetupFields fields, const SetupValues& values);

}  // namespace gravon
