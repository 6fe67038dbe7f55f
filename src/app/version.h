#pragma once
// The program's version as the captions show it.

#include <QString>

namespace gravon {

// Major in plain digits, minor as at least two digits, revision as at least three:
// (1, 5, 0) reads "1.05.000".
QString VersionText(int major, int minor, int revision);

// This build's version in that form.
QString ProgramVersion();

// "Gravon 2014 Ver: " and the version: the main window's caption.
QString MainCaption();

}  // namespace gravon
