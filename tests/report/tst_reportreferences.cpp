// Every template of the program folder rendered over one fixed print row and compared, as
// text, with its stored reference in references/: a change to a template, the house style
// or the value formats shows as a readable difference of lines. Each text field holds its
// own name, so the reference shows which field stands where; each number 41334.5 (plus
// the row), which a date format shows as 01/03/2013; every table two rows. The rendering
// is the preview's text export (ReportPlainText of the document's text), the foot line
// dated 05/03/2013.
//
// After a deliberate change, write the references anew and read the difference:
//   GRAVON_WRITE_REFERENCES=1 build/tests/report_tst_reportreferences
//   git diff tests/report/references

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QtTest>

#include "report/reportdocument.h"
#include "report/reportexport.h"
#include "support/printfill.h"
#include "support/programfolderfixture.h"

using namespace gravon;

namespace {

// The folder of the stored references, beside this file.
QString ReferenceFolder() { return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/references"); }

// The template rendered over the fixed row, as text; empty, with the reason in `error`.
QString Rendered(const test::TempProgramFolder& dir, const QString& file, QString* error) {
    const QString path = dir.folder().file(file);
    *error = test::FillTemplateTables(dir.folder().crysprinPath(), path, [](const QString&) { return 2; },
                                      [](const QString&) {
                                          return [](const QString&, const QString& field, bool isText, int row) {
                                              return isText ? QVariant(field) : QVariant(41334.5 + row);
                                          };
                                      });
    if (!error->isEmpty()) return {};
    std::unique_ptr<QTextDocument> document = RenderReport(path, dir.folder().crysprinPath(), error, QDate(2013, 3, 5));
    if (!document) return {};
    const std::unique_ptr<QTextDocument> text = ReportTextOf(*document);
    return ReportPlainText(text ? *text : *document);
}

}  // namespace

class TestReportReferences : public QObject {
    Q_OBJECT

private slots:
    void everyTemplateRendersAsItsReference_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(QStringLiteral(GRAVON_BIN_DIR)).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) QTest::newRow(qPrintable(file)) << file;
    }
    void everyTemplateRendersAsItsReference() {
        QFETCH(QString, file);
        test::TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        QString error;
        const QString rendered = Rendered(dir, file, &error);
        QVERIFY2(!rendered.isEmpty(), qPrintable(error));
        const QString reference = ReferenceFolder() + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".txt");
        if (qEnvironmentVariableIsSet("GRAVON_WRITE_REFERENCES")) {
            QDir().mkpath(ReferenceFolder());
            QFile out(reference);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(rendered.toUtf8());
            return;
        }
        const QByteArray stored = test::FileBytes(reference);
        QVERIFY2(!stored.isEmpty(), qPrintable(QStringLiteral("no reference %1 (write it with GRAVON_WRITE_REFERENCES=1)").arg(reference)));
        const QStringList expected = QString::fromUtf8(stored).split(QLatin1Char('\n'));
        const QStringList lines = rendered.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::max(expected.size(), lines.size()); ++i) {
            QVERIFY2(lines.value(i) == expected.value(i),
                     qPrintable(QStringLiteral("line %1 of %2:\n  reference: \"%3\"\n  rendered:  \"%4\"")
                                    .arg(i + 1)
                                    .arg(reference, expected.value(i), lines.value(i))));
        }
    }
};

QTEST_MAIN(TestReportReferences)
#include "tst_reportreferences.moc"
