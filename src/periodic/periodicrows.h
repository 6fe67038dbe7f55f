#pragma once
// The rows of an employees' tax window as data: one line per row (caption, box name,
// kind and limits, the working value it keeps, its place), built by one loop. Each
// input box's valueChanged stores the box's value into its working value at once, also
// when the window's own code writes the box, so what a box shows is what the next
// calculation uses.

#include <QHash>
#include <QString>
#include <optional>
#include <span>

#include "platform/controls.h"
#include "platform/looks.h"
#include "taxyear/module1.h"

namespace gravon {

enum class PeriodicBox {
    Whole,         // a whole number input (" 0")
    Amount,        // rand and cents input (" 0.00")
    WholeResult,   // yellow, read-only, " 0"
    AmountResult,  // yellow, read-only, " 0.00"
};

// What leaving the box does.
enum class PeriodicLeave {
    Nothing,
    ZeroWhenReadsZero,  // an empty entry, or one that reads as 0, becomes the value 0
};

template <class Values>
struct PeriodicRow {
    const char* caption;
    const char* name;        // the box's objectName
    PeriodicBox kind;
    int digits = 0;          // digits the user may type before the point (inputs)
    std::optional<double> minimum;  // bounds of an input box
    std::optional<double> maximum;
    double Values::*amount = nullptr;   // the working value it keeps, or
    Integer Values::*whole = nullptr;   // a whole working value (age, members), or neither
    int top = 0;             // twips
    const char* labelName = nullptr;  // the caption label's name; default "lbl_" + name
    bool randLabel = false;  // an "R" label stands between caption and box
    PeriodicLeave leave = PeriodicLeave::Nothing;
    int left = 0;            // the box's left; 0: the window's box column
    int width = 0;           // the box's width; 0: the window's box width
};

// Where a window's columns stand.
struct PeriodicColumns {
    int captionLeft = 120;
    int captionWidth = 2400;
    int randLeft = 0;   // the "R" labels
    int boxLeft = 0;
    int resultLeft = 0;  // result boxes; 0: boxLeft
    int boxWidth = 1215;
    int rowHeight = 255;
};

// Build the rows on `window`, bound to `values`; returns the boxes by name.
template <class Values>
QHash<QString, NumBox*> BuildPeriodicRows(QWidget* window, std::span<const PeriodicRow<Values>> rows,
                                          const PeriodicColumns& columns, Values& values) {
    QHash<QString, NumBox*> boxes;
    for (const PeriodicRow<Values>& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        if (row.caption) {
            const QString labelName =
                row.labelName ? QString::fromLatin1(row.labelName) : QStringLiteral("lbl_") + name;
            auto* label = new Label(window, labelName, QString::fromLatin1(row.caption));
            PlaceTwips(label, columns.captionLeft, row.top, columns.captionWidth, columns.rowHeight);
        }
        if (row.randLabel) {
            auto* r = new Label(window, QStringLiteral("lblR_") + name, QStringLiteral("R"));
            PlaceTwips(r, columns.randLeft, row.top, columns.boxLeft - columns.randLeft, columns.rowHeight);
        }
        const bool whole = row.kind == PeriodicBox::Whole || row.kind == PeriodicBox::WholeResult;
        const bool result = row.kind == PeriodicBox::WholeResult || row.kind == PeriodicBox::AmountResult;
        auto* box = new NumBox(window, name, whole ? NumBox::Kind::Whole : NumBox::Kind::Double);
        const int left = row.left ? row.left : (result && columns.resultLeft ? columns.resultLeft : columns.boxLeft);
        PlaceTwips(box, left, row.top, row.width ? row.width : columns.boxWidth, columns.rowHeight);
        BoxFormat format;
        format.decimals = whole ? 0 : 2;
        format.wholeDigits = result ? 15 : row.digits;
        format.fractionDigits = whole ? 0 : 2;
        format.minimum = result ? std::nullopt : row.minimum;
        format.maximum = result ? std::nullopt : row.maximum;
        if (result)
            MakeResult(box, format);
        else
            ApplyFormat(box, format);
        box->setValue(0);

        if (row.amount) {
            double Values::*member = row.amount;
            QObject::connect(box, &NumBox::valueChanged, window, [box, &values, member] { values.*member = box->value(); });
        } else if (row.whole) {
            Integer Values::*member = row.whole;
            QObject::connect(box, &NumBox::valueChanged, window,
                             [box, &values, member] { values.*member = static_cast<Integer>(box->wholeValue()); });
        }
        if (row.leave == PeriodicLeave::ZeroWhenReadsZero) ZeroWhenReadsZeroOnLeaving(box);
        boxes.insert(name, box);
    }
    return boxes;
}

}  // namespace gravon
