#pragma once
// A worked case played through a window's field table without the window: a typed entry
// is stored through its field's binding, as the box stores it, and a box shows its bound
// value in its field's format. So the model tests use the window's own names and formats.
// Standard library only (and the Qt-free tables).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/field.h"
#include "taxyear/numbers.h"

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
    const gravon::Binding<Bound>& b = FieldNamed<Bound>(fields, name).bind;
    const double value = ReadNumber(text);
    if (b.amount) record.*b.amount = value;
    else if (b.whole) record.*b.whole = static_cast<std::int16_t>(value);
    else if (b.set) b.set(record, value);
    else ADD_FAILURE() << name << " stores nothing";
}

// What the box `name` shows of `record`.
template <class Bound, class Fields>
std::string ShownIn(const Fields& fields, const Bound& record, std::string_view name) {
    const gravon::Field<Bound>& f = FieldNamed<Bound>(fields, name);
    const gravon::Binding<Bound>& b = f.bind;
    double value = 0;
    if (b.amount) value = record.*b.amount;
    else if (b.whole) value = record.*b.whole;
    else if (b.get) value = b.get(record);
    else ADD_FAILURE() << name << " shows nothing of the record";
    return FormatDisplay(value, f.format.decimals);
}

}  // namespace gravon::cases
