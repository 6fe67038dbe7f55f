#pragma once
// The program's own icon (data/icons/gravon2014.svg, built into the program): the
// application sets it, so every window carries it.

#include <QIcon>

namespace gravon {

QIcon ProgramIcon();

}  // namespace gravon
