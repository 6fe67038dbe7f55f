#pragma once
// A window's own copy of the settings record's fields, named as the fields.

namespace gravon {

// Percentages are percent numbers (1.5 means 1.5 %), UIFLimit is rand a month, the two
// inclusion rates are fractions (the settings panels offer 0.8 and 0.2).
struct SetupValues {
    double PensionCont = 0;       // employee's pension fund contribution
    double EmployerPenCont = 0;   // employer's pension fund contribution
    double EmployeeUIF = 0;       // employee's UIF rate
    double EmployerUIF = 0;       // employer's UIF rate
    double SkillLevy = 0;         // skills development levy rate
    double ProvCont = 0;          // employee's provident fund contribution
    double EmployerProvCont = 0;  // employer's provident fund contribution
    double UIFLimit = 0;          // monthly remuneration ceiling for UIF
    double TAIncRate8020 = 0;     // taxable share of a travel allowance
    double CompCarFBRate8020 = 0; // taxable share of the company car fringe benefit
    bool CompCarMPYesNo = false;  // the company car has a maintenance plan

    bool operator==(const SetupValues&) const = default;
};

}  // namespace gravon
