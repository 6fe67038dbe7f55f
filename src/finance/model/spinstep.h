#pragma once
// One step of a financial window's spinner: the value to write into its box, and whether
// the system beeps.

namespace gravon {

struct SpinStep {
    double value = 0;
    bool beep = false;
};

}  // namespace gravon
