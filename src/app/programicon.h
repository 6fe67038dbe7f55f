#pragma once
// The program's own icon (drawn in data/icons/gravon2014.svg, built into the program at
// the sizes a desktop asks for): the application sets it, so every window carries it.

#include <QIcon>

namespace gravon {

QIcon ProgramIcon();

}  // namespace gravon
