#include "report/reportfoot.h"

#include "taxyear/taxyear2014.h"

namespace gravon {

std::span<const PrintCaption> ReportFootCaptions() {
    // The tax year's texts are literals, so their views end in a null.
    static const PrintCaption kFoot[] = {
        {"FootTaxYear", TaxYear2014().texts.footEnglish.data(), TaxYear2014().texts.footAfrikaans.data()},
        {"FootPrinted", "Printed", "Gedruk"},
        {"FootPageOf", "of", "van"},
    };
    return kFoot;
}

QString ReportFootLine(const QDate& printed) {
    const std::span<const PrintCaption> foot = ReportFootCaptions();
    return QStringLiteral("%1 - %2 %3")
        .arg(QString::fromUtf8(foot[0].english), QString::fromUtf8(foot[1].english),
             printed.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace gravon
