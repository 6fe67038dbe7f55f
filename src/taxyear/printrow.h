#pragma once
// One row of a print table as a calculation gives it, before any window or database sees
// it: its fields in the order they are written, each a text, a Double or a whole number.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace gravon {

using PrintValue = std::variant<std::string, double, int>;
using PrintRow = std::vector<std::pair<std::string, PrintValue>>;

}  // namespace gravon
