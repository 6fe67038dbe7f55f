#pragma once
// Small helpers for reading the worked cases: what a box shows with its blanks taken out,
// and a stored value as the cases write it.

#include <cstdio>
#include <string>

namespace gravon::cases {

inline std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

inline std::string SixDigits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace gravon::cases
