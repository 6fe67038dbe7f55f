#pragma once
// The finance model tests' worked cases played through a window's field table by box
// name (support/fieldreplay.h), a missing or unbound box failing the test.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/field.h"
#include "support/fieldreplay.h"

namespace gravon::cases {

template <class Bound, class Fields>
const gravon::Field<Bound>& FieldNamed(const Fields& fields, std::string_view name) {
    const gravon::Field<Bound>* f = FindField(std::span<const gravon::Field<Bound>>(fields), name);
    if (!f) ADD_FAILURE() << "no field " << name;
    static const gravon::Field<Bound> none{};
    return f ? *f : none;
}

// Type `text` into the box `name` and leave it.
template <class Bound, class Fields>
void EnterInto(const Fields& fields, Bound& record, std::string_view name, const std::string& text) {
    if (!test::EnterTyped(FieldNamed<Bound>(fields, name), record, text)) ADD_FAILURE() << name << " stores nothing";
}

// What the box `name` shows of `record`.
template <class Bound, class Fields>
std::string ShownIn(const Fields& fields, const Bound& record, std::string_view name) {
    const std::optional<std::string> shown = test::ShownOf(FieldNamed<Bound>(fields, name), record);
    if (!shown) ADD_FAILURE() << name << " shows nothing of the record";
    return shown.value_or(std::string());
}

}  // namespace gravon::cases
