#pragma once
// The settings record: the one row of table Setup in the settings database.

#include <QString>
#include <span>

#include "store/programfolder.h"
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

// Read the window's fields from the settings of `folder` as above. When nothing can be
// read from that file (missing, locked, cut short, no database, something else in its
// place, its table, row or a field missing), they are read from the installed defaults
// instead, and the failure's message says so after the file's fault; a field that holds
// no number takes its installed default, named in the message, the others keep what was
// read. A file missing from a data folder that could not be made gives the defaults
// without a word (the start told of it).
StoreResult ReadSetup(const ProgramFolder& folder, SetupFields fields, SetupValues& values);

// Write the window's fields into the existing Setup row (never adds or deletes a row),
// in the order of the record, with bound values, in one transaction.
StoreResult SaveSetup(const QString& settingsPath, SetupFields fields, const SetupValues& values);

// Save a window's settings into the settings of `folder`. `shown` holds the values the
// window showed when it read the record, `values` those it saves now: only the fields
// that differ, and those the file holds no number in, are written, and the record is read
// again under the file's write lock before, so a value the window could not read is never
// overwritten. On success `values` holds the window's fields as stored. A file that is
// missing, damaged (cut short, no database, its table, row or a field missing) or in the
// way (a folder, an entry this user may not read or write) is not written into: whatever
// stands there is kept aside under its name with ".damaged" (and a number when that is
// taken), and a new file made from the installed defaults with every one of the window's
// values takes its place; the result is then a success, with a note when something was
// kept aside. A file locked beyond a brief wait is reported and nothing changes.
StoreResult SaveSetup(const ProgramFolder& folder, SetupFields fields, const SetupValues& shown, SetupValues& values);

// Bring the settings of `folder` up to the installed defaults when those are of a later
// version: a copy of the defaults with every value of the user's row that the defaults
// have a field for takes the file's place, so the user keeps what was saved and gains
// the fields the defaults added. Nothing changes when the versions are alike or the
// user's file or row cannot be read (the windows tell of that).
StoreResult UpgradeSetup(const ProgramFolder& folder);

}  // namespace gravon
