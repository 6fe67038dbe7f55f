#include "report/reportdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextOption>

#include "report/reportblockdrawing.h"
#include "report/reportfoot.h"
#include "report/reportpages.h"
#include "report/reportpaper.h"
#include "store/filefault.h"

namespace gravon {

namespace {

// What a document whose blocks are drawn is made from, for its text.
const char* const kTextSourceProperty = "reportTextSource";

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

}  // namespace

bool ReadReport(const QString& templatePath, const QString& crysprinPath, ReportSource& source, QString* error,
                const QDate& printed, const FirstPart* first) {
    QFile file(templatePath);
    if (const QString fault = FileFault(templatePath); !fault.isEmpty()) {
        SetError(error, QStringLiteral("The report template \"%1\" could not be read: %2.").arg(templatePath, fault));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("The report template \"%1\" could not be read: %2").arg(templatePath, file.errorString()));
        return false;
    }
    auto read = std::make_shared<ReportTemplate>();
    ReportTemplate& report = *read;
    QString reason;
    if (!report.parse(QString::fromUtf8(file.readAll()), &reason)) {
        SetError(error, QStringLiteral("The report template \"%1\" is not valid: %2").arg(templatePath, reason));
        return false;
    }
    QList<PrintTable> data;
    for (const QString& table : report.tables()) {
        data.append(PrintTable{});
        const StoreResult read = ReadPrintTable(crysprinPath, table, data.last());
        if (!read) {
            SetError(error, read.message);
            return false;
        }
    }
    source = ReportSource{};
    source.html = report.fill(data, &reason, first, &source.cut);
    if (source.html.isEmpty() && !reason.isEmpty()) {
        SetError(error, QStringLiteral("The report template \"%1\" could not be laid out from \"%2\": %3")
                            .arg(templatePath, crysprinPath, reason));
        return false;
    }
    source.title = QFileInfo(templatePath).completeBaseName();
    source.blockColumns = report.blockColumns();
    if (report.hasHead()) source.head = report.fillHead(data, &reason);
    // The template's own foot line, in its printout's language, or the default one.
    if (printed.isValid()) source.foot = report.hasFoot() ? report.fillFoot(data, printed, &reason) : ReportFootLine(printed);
    if (report.hasPages()) source.pages = report.fillPages(data, &reason);
    if (source.cut.cut) {
        source.report = std::move(read);
        source.data = std::move(data);
    }
    return true;
}

ReportSource WholeReport(const ReportSource& part) {
    ReportSource whole = part;
    if (!part.cut.cut || !part.report) return whole;
    QString error;
    QString html = part.report->fill(part.data, &error);
    // Every row was checked when the first part was filled: the whole fills as it did.
    if (html.isEmpty() && !error.isEmpty()) return whole;
    whole.html = std::move(html);
    whole.cut = ReportCut{};
    whole.report.reset();
    whole.data.clear();
    return whole;
}

std::unique_ptr<QTextDocument> MakeReportDocument(const ReportSource& source, ReportBlocks blocks) {
    const bool part = source.cut.cut;
    auto document = std::make_unique<QTextDocument>();
    // Its pages set formats on it: they are not to be undone.
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(ReportFont(10));
    // A word longer than its column (a make typed without a blank) breaks inside its own
    // column instead of widening it over the captions beside it.
    QTextOption wrapping = document->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(wrapping);
    QString html = part ? source.html + QStringLiteral("</table>").repeated(source.cut.openTables) : source.html;
    if (blocks == ReportBlocks::Drawn) {
        // A text export makes the report again, with its blocks as text.
        auto text = std::make_shared<ReportSource>(source);
        text->report.reset();
        text->data.clear();
        document->setProperty(kTextSourceProperty, QVariant::fromValue(std::shared_ptr<const ReportSource>(text)));
    }
    if (!source.blockColumns.isEmpty())
        html = blocks == ReportBlocks::Drawn ? DrawBlocks(html, *document, source.blockColumns)
                                             : BlocksAsTables(html, source.blockColumns);
    document->setHtml(html);
    document->setMetaInformation(QTextDocument::DocumentTitle, source.title);
    if (!source.head.isEmpty()) SetReportPageHead(*document, source.head);
    if (!source.pages.isEmpty()) SetReportPageNumbers(*document, source.pages);
    if (part) {
        // Its last page may not be full yet: the pages show the foot line, the text does not end in it.
        MarkReportStart(*document, source.foot);
    } else if (!source.foot.isEmpty()) {
        AppendReportFootLine(*document, source.foot);
    }
    return document;
}

std::shared_ptr<const ReportSource> ReportSourceOf(const QTextDocument& shown) {
    return shown.property(kTextSourceProperty).value<std::shared_ptr<const ReportSource>>();
}

std::unique_ptr<QTextDocument> ReportTextOf(const QTextDocument& shown) {
    const std::shared_ptr<const ReportSource> source = ReportSourceOf(shown);
    if (!source || !DrawsBlocks(shown)) return nullptr;
    return MakeReportDocument(*source, ReportBlocks::AsTables);
}

std::unique_ptr<QTextDocument> RenderReport(const QString& templatePath, const QString& crysprinPath,
                                            QString* error, const QDate& printed) {
    ReportSource source;
    if (!ReadReport(templatePath, crysprinPath, source, error, printed)) return nullptr;
    return MakeReportDocument(source);
}

}  // namespace gravon
