#pragma once
// The start-up preference ViewAbout (show the about box at start-up): a small INI file
// beside the databases (in the program folder, or the user's data folder where the program
// folder may not be written). It is true on the first run, and whenever the file cannot be
// read.

#include <QString>

#include "store/programfolder.h"

namespace gravon {

// Data folder + "/Gravon2014.ini".
QString ViewAboutStorePath(const ProgramFolder& folder);

bool ReadViewAbout(const ProgramFolder& folder);

// Errors (a read-only folder, a full disk) are ignored: the choice is kept for this run only.
// In the user's own data folder the file is the user's alone (ProgramFolder::keepOwn).
void WriteViewAbout(const ProgramFolder& folder, bool viewAbout);

}  // namespace gravon
