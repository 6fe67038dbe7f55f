// The print-record builder: the same record in English and in Afrikaans written to the
// print database and read back with SQL, captions from a table and from a dictionary of
// shared captions, dates as text, a box's figure as it shows, and a many-row table
// written whole or not at all.

#include <QApplication>
#include <QtTest>

#include "platform/controls.h"
#include "platform/printrecord.h"
#include "support/programfolderfixture.h"
#include "support/storetesthelp.h"

using namespace gravon;
using gravon::test::ExecSql;
using gravon::test::QueryValue;
using gravon::test::TempProgramFolder;

namespace {

// Each entry pairs a field name with its English and its Afrikaans caption; captions(kHead) writes
// every entry under its field name, in table order, taking the text for the builder's language.
const PrintCaption kHead[] = {
    {"TypeAM", "Monthly Check", "Maandelikse Inkomste"},
    {"Age", "Age : ", "Ouderdom : "},
};
// Captions that several tables share, each once.
constexpr PrintCaption kShared[] = {
    {"PAYE", "PAYE", "LBS"},
    {"Sal", "Remuneration/salary", "Besoldiging"},
};
// FindPrintCaption works at compile time and looks a caption up by its name, returning a pointer
// into the table: "Sal" gives the second entry's address.
static_assert(FindPrintCaption(kShared, "Sal") == &kShared[1]);
// A name the table does not hold gives a null pointer, so a caller can tell it is missing.
static_assert(!FindPrintCaption(kShared, "Bonus"));

// The start of a monthly printout, written the way its record table reads.
PrintRecordBuilder MonthlyStart(PrintLanguage language, const QString& name, const NumBox* uif) {
    // The language is fixed when the builder is made; each caption call below takes its text from
    // it.
    PrintRecordBuilder rec(language);
    // Fields are added in call order, which kFields checks. The Employee caption is joined to the
    // name: " For : Thandi" keeps its leading space. The day number 41334 is written as the text
    // "01/03/2013". shown() takes the box's text as it shows, so 148.726 becomes 148.73. The note
    // goes in with its markup as written.
    rec.captions(kHead)
        .caption(QStringLiteral("Employee"), QStringLiteral(" For : "), QStringLiteral("Vir : "), name)
        .whole(QStringLiteral("AgeNum"), 42)
        .caption("Sal", kShared)
        .number(QStringLiteral("SalNum"), 12345.678)
        .date(QStringLiteral("SDateNum"), 41334)
        .shown(QStringLiteral("UIFNum"), uif)
        .text(QStringLiteral("Note"), QStringLiteral("<b>R&D</b>"));
    // The caller adds fields to the returned builder or writes it.
    return rec;
}

// kHead's two entries come first, then each field in the order MonthlyStart adds it.
const QStringList kFields = {"TypeAM", "Age", "Employee", "AgeNum", "Sal", "SalNum", "SDateNum", "UIFNum", "Note"};

// The field name is double-quoted so SQL reads it as a column. Probe holds one row, so this reads
// that row's value.
QString Select(const QString& field) { return QStringLiteral("SELECT \"%1\" FROM Probe").arg(field); }

}  // namespace

class PrintRecordTest : public QObject {
    Q_OBJECT
    TempProgramFolder dir_;
    // Path of the print database in the temporary program folder; init sets it before each test.
    QString crysprin_;

private slots:
    // Runs before each test, so every test starts from the same two tables.
    void init();
    void writesTheRecordInEitherLanguage();
    void aFailedWriteChangesNothing();
    void manyRowsAreWrittenTogether();
};

void PrintRecordTest::init() {
    // Stops at once with the folder's own error if the temporary folder could not be made.
    QVERIFY2(dir_.isValid(), qPrintable(dir_.error()));
    crysprin_ = dir_.folder().crysprinPath();
    // ExecSql returns an empty string when every statement ran. Each table gets one row marked
    // 'old', with Probe's other columns left NULL. After a write a count of 1 shows the write
    // replaced that row; after a failed write the 'old' row shows nothing changed.
    QCOMPARE(ExecSql(crysprin_, {QStringLiteral("DROP TABLE IF EXISTS Probe"),
                                 QStringLiteral("CREATE TABLE Probe (TypeAM TEXT, Age TEXT, Employee TEXT, AgeNum INTEGER, "
                                                "Sal TEXT, SalNum REAL, SDateNum TEXT, UIFNum REAL, Note TEXT)"),
                                 QStringLiteral("INSERT INTO Probe (TypeAM) VALUES ('old')"),
                                 QStringLiteral("DROP TABLE IF EXISTS Rows"),
                                 QStringLiteral("CREATE TABLE Rows (Year INTEGER, Caption TEXT, Balance REAL)"),
                                 QStringLiteral("INSERT INTO Rows VALUES (0, 'old', 0)")}),
             QString());
}

void PrintRecordTest::writesTheRecordInEitherLanguage() {
    QWidget window;
    NumBox uif(&window, QStringLiteral("numMAns1"));
    // The box keeps two decimals on screen; the record takes what it shows.
    uif.setValue(148.726);  // shown as "148.73"
    QCOMPARE(uif.text(), QStringLiteral("148.73"));

    struct Expected {
        PrintLanguage language;
        const char* typeAM;
        const char* age;
        const char* employee;
        const char* sal;
    };
    // Only the captions differ between the languages; the values are checked once, below.
    const Expected cases[] = {
        {PrintLanguage::English, "Monthly Check", "Age : ", " For : Thandi", "Remuneration/salary"},
        {PrintLanguage::Afrikaans, "Maandelikse Inkomste", "Ouderdom : ", "Vir : Thandi", "Besoldiging"},
    };
    // Both passes write to the same Probe table, and the count of 1 after the second pass shows it
    // replaced the first.
    for (const Expected& c : cases) {
        const PrintRecordBuilder rec = MonthlyStart(c.language, QStringLiteral("Thandi"), &uif);
        QStringList order;
        // Each field of the record is a pair, with the field name first.
        for (const auto& f : rec.record()) order << f.first;
        QCOMPARE(order, kFields);  // written in the order given
        // StoreResult reads as true on success and carries a message otherwise.
        const StoreResult written = rec.write(dir_.folder(), QStringLiteral("Probe"));
        QVERIFY2(written, qPrintable(written.message));
        QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT count(*) FROM Probe")).toInt(), 1);
        QCOMPARE(QueryValue(crysprin_, Select("TypeAM")).toString(), QString::fromUtf8(c.typeAM));
        QCOMPARE(QueryValue(crysprin_, Select("Age")).toString(), QString::fromUtf8(c.age));
        QCOMPARE(QueryValue(crysprin_, Select("Employee")).toString(), QString::fromUtf8(c.employee));
        QCOMPARE(QueryValue(crysprin_, Select("Sal")).toString(), QString::fromUtf8(c.sal));
        // The values are the same in both languages.
        QCOMPARE(QueryValue(crysprin_, Select("AgeNum")).toInt(), 42);
        // The stored number keeps all three decimals; only shown() rounds.
        QCOMPARE(QueryValue(crysprin_, Select("SalNum")).toDouble(), 12345.678);
        QCOMPARE(QueryValue(crysprin_, Select("SDateNum")).toString(), QStringLiteral("01/03/2013"));
        // 148.73, the box's text, not the 148.726 it was given.
        QCOMPARE(QueryValue(crysprin_, Select("UIFNum")).toDouble(), 148.73);
        QCOMPARE(QueryValue(crysprin_, Select("Note")).toString(), QStringLiteral("<b>R&D</b>"));
    }
    // 1 picks Afrikaans; 0 and 7, the other codes tried, both give English.
    QCOMPARE(LanguageOf(1), PrintLanguage::Afrikaans);
    QCOMPARE(LanguageOf(0), PrintLanguage::English);
    QCOMPARE(LanguageOf(7), PrintLanguage::English);
}

void PrintRecordTest::aFailedWriteChangesNothing() {
    QWidget window;
    NumBox uif(&window, QStringLiteral("numMAns1"));
    PrintRecordBuilder rec = MonthlyStart(PrintLanguage::English, QString(), &uif);
    // Probe has no such column, so the whole write must fail.
    rec.number(QStringLiteral("NoSuchField"), 1);
    const StoreResult written = rec.write(dir_.folder(), QStringLiteral("Probe"));
    // The failure names the field that caused it.
    QVERIFY(!written);
    QVERIFY(written.message.contains(QStringLiteral("NoSuchField")));
    // TypeAM is still 'old' and Employee still NULL: none of the valid fields reached the table
    // either.
    QCOMPARE(QueryValue(crysprin_, Select("TypeAM")).toString(), QStringLiteral("old"));
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT Employee IS NULL FROM Probe")).toInt(), 1);
}

void PrintRecordTest::manyRowsAreWrittenTogether() {
    PrintRowsBuilder rows(PrintLanguage::Afrikaans);
    // addRow starts a new row and returns it, so its fields chain; year 3 gives a balance of
    // 1000.5 × 3 = 3001.5.
    for (int year = 1; year <= 3; ++year)
        rows.addRow()
            .whole(QStringLiteral("Year"), year)
            .caption(QStringLiteral("Caption"), QStringLiteral("Year"), QStringLiteral("Jaar"))
            .number(QStringLiteral("Balance"), 1000.5 * year);
    QCOMPARE(rows.rowCount(), 3);
    // The three rows replace the one 'old' row, so the count is 3, not 4.
    QVERIFY(rows.write(dir_.folder(), QStringLiteral("Rows")));
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT count(*) FROM Rows")).toInt(), 3);
    // Ordered by rowid, the years come back 1,2,3: rows go in the order they were added.
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT group_concat(Year) FROM (SELECT Year FROM Rows ORDER BY rowid)"))
                 .toString(),
             QStringLiteral("1,2,3"));
    // The Afrikaans builder gives each row its Afrikaans caption.
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT Caption FROM Rows WHERE Year = 2")).toString(), QStringLiteral("Jaar"));
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT Balance FROM Rows WHERE Year = 3")).toDouble(), 3001.5);

    // One bad row: the table keeps the rows it had.
    rows.addRow().number(QStringLiteral("NoSuchField"), 1);
    // With a fourth row naming an unknown field, the write fails as a whole.
    QVERIFY(!rows.write(dir_.folder(), QStringLiteral("Rows")));
    // The three rows from the earlier write remain; the failed write removed none of them.
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT count(*) FROM Rows")).toInt(), 3);

    // No rows at all empty the table.
    QVERIFY(PrintRowsBuilder().write(dir_.folder(), QStringLiteral("Rows")));
    QCOMPARE(QueryValue(crysprin_, QStringLiteral("SELECT count(*) FROM Rows")).toInt(), 0);
}

QTEST_MAIN(PrintRecordTest)
#include "tst_printrecord.moc"
