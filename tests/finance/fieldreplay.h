#pragma once
// The finance model tests' worked cases played through a window's field table by box
// name (support/fieldreplay.h), a missing or unbound box failing the test.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/fieldreplay.h"

namespace gravon::cases {

// Type `text` into the box `name` and leave it.
template <class Bound, class Fields>
void EnterInto(const Fields& fields, Bound& record, std::string_view name, const std::string& text) {
    if (!test::EnterTyped(fields, record, name, text)) ADD_FAILURE() << name << " is no box that stores a figure";
}

// What the box `name` shows of `record`.
template <class Bound, class Fields>
std::string ShownIn(const Fields& fields, const Bound& record, std::string_view name) {
    const std::optional<std::string> shown = test::ShownOf(fields, record, name);
    if (!shown) ADD_FAILURE() << name << " is no box that shows a figure of the record";
    return shown.value_or(std::string());
}

}  // namespace gravon::cases
