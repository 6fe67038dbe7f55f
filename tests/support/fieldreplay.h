#pragma once
// Worked cases played through a window's field table without the window: a typed entry
// is stored through its field's binding as the box stores it, and a box shows its bound
// value in its field's format. So the model tests use the window's own names and formats.
// Standard library only (and the Qt-free tables).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/field.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon::test {

// Store `text` typed into the field's box: a number read as the box reads it, a date box's
// dd/mm/yyyy as its day serial. False when the field stores no number, or the date is none.
template <class Bound>
bool EnterTyped(const Field<Bound>& f, Bound& record, const std::string& text) {
    double value = ReadNumber(text);
    if (f.kind == FieldKind::Date) {
        const std::optional<int> date = ParseDate(text);
        if (!date) return false;
        value = *date;
    }
    return StoreNumber(f.bind, record, value);
}

// What the field's box shows of the record, in its format (a date box dd/mm/yyyy); none
// when the field reads no number of the record.
template <class Bound>
std::optional<std::string> ShownOf(const Field<Bound>& f, const Bound& record) {
    const std::optional<double> value = BoundNumber(f.bind, record);
    if (!value) return std::nullopt;
    if (f.kind == FieldKind::Date) return FormatDate(static_cast<int>(*value));
    return FormatDisplay(*value, f.format.decimals);
}

// The same by box name in a window's table: false, or none, when no field has that name.
template <class Bound, class Fields>
bool EnterTyped(const Fields& fields, Bound& record, std::string_view name, const std::string& text) {
    const Field<Bound>* f = FindField(std::span<const Field<Bound>>(fields), name);
    return f && EnterTyped(*f, record, text);
}
template <class Bound, class Fields>
std::optional<std::string> ShownOf(const Fields& fields, const Bound& record, std::string_view name) {
    const Field<Bound>* f = FindField(std::span<const Field<Bound>>(fields), name);
    return f ? ShownOf(*f, record) : std::nullopt;
}

}  // namespace gravon::test
