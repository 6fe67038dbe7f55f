#pragma once
// The bilingual captions of the print records, as plain data (no Qt), so that a window's
// field tables can name them. A caption dictionary lists the caption fields that several
// print tables share, each field's texts once; a record then names a field and takes its
// texts from the dictionary (PrintRecordBuilder::caption(field, dictionary)).
//
//   constexpr PrintCaption kPeriodicCaptions[] = {    // periodic/periodiccaptions.h
//       {"Sal", "Remuneration/salary", "Besoldiging"},
//       {"Bonus", "Bonus", "Bonus"},
//   };
//   rec.caption("Sal", kPeriodicCaptions).number("SalNum", Salary);

#include <span>
#include <string_view>

namespace gravon {

// One caption field with its text in both languages (UTF-8), as a record table lists it.
struct PrintCaption {
    const char* field;
    const char* english;
    const char* afrikaans;
};

// The caption of `field` in `dictionary` (field names as the tables spell them), or null.
constexpr const PrintCaption* FindPrintCaption(std::span<const PrintCaption> dictionary, std::string_view field) {
    for (const PrintCaption& c : dictionary)
        if (c.field && field == c.field) return &c;
    return nullptr;
}

}  // namespace gravon
