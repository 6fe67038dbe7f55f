#pragma once
// The settings row as the program installs it (data/sql/settings.sql): the 2013/14 UIF
// and skills levy figures, no pension or provident fund, 80 % inclusion rates and a
// maintenance plan. Header only, so the Qt-free tests and benchmarks can use it.

#include "taxyear/setupvalues.h"

namespace gravon {

inline SetupValues InstalledSetup() {
    SetupValues s;
    s.EmployeeUIF = 1;
    s.EmployerUIF = 1;
    s.SkillLevy = 1;
    s.UIFLimit = 14872;
    s.TAIncRate8020 = 0.8;
    s.CompCarFBRate8020 = 0.8;
    s.CompCarMPYesNo = true;
    return s;
}

}  // namespace gravon
