// The print store: single rows overwritten in place, many-row tables replaced, every value
// bound and every name quoted, failures reported with the file's name.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <optional>

#include "store/printstore.h"
#include "support/programfolderfixture.h"
#include "support/storetesthelp.h"

namespace gravon {
namespace {

using test::ExecSql;
using test::QueryValue;

// A value holding a single quote, markup characters, a double quote, a semicolon and SQL text; the
// tests write it and expect it back unchanged, so it would break or alter any statement that took
// it as SQL text rather than as a bound value.
const QString kHostile = QStringLiteral("O'Brien <b>&\"; DROP TABLE Print1; --");

// Each test gets its own temporary folder with a small print database, Crysprin.db, holding two
// tables: Print1, one row whose second column has a slash in its name and so must be quoted, and
// Rows1 with three rows.
class PrintStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        path = QDir(dir.path()).filePath(QStringLiteral("Crysprin.db"));
        // Print1's one row starts as ('old', 1, 7) and Rows1 as a, b, c; later checks compare
        // against these to see that a failed write left them alone, and ExecSql must return an
        // empty string for the setup to go on.
        ASSERT_EQ(ExecSql(path, {"CREATE TABLE Print1 (Name TEXT DEFAULT '', \"TAXCOM4/2\" REAL DEFAULT 0, "
                                 "Other REAL DEFAULT 0)",
                                 "INSERT INTO Print1 (Name, \"TAXCOM4/2\", Other) VALUES ('old', 1, 7)",
                                 "CREATE TABLE Rows1 (Make TEXT, Value REAL)",
                                 "INSERT INTO Rows1 VALUES ('a', 1), ('b', 2), ('c', 3)"}),
                  QString());
    }
    // Reads a whole table through ReadPrintTable; a failed read is recorded as a test failure with
    // its message, but whatever t holds is still returned, so callers check sizes before they
    // index rows.
    PrintTable Read(const QString& table) {
        PrintTable t;
        const StoreResult r = ReadPrintTable(path, table, t);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return t;
    }
    QTemporaryDir dir;
    QString path;
};

// Only Name and the slashed field are given, so Other must keep the 7 it was set up with, which
// shows the row is updated rather than replaced.
TEST_F(PrintStoreTest, RowIsOverwrittenInPlaceAndUngivenFieldsKeepTheirValues) {
    ASSERT_TRUE(WritePrintRow(path, "Print1", {{"Name", kHostile}, {"TAXCOM4/2", 12.5}}).ok);
    const PrintTable t = Read("Print1");
    // Fields come back in the table's column order, slashed name included, which is the order the
    // row values are indexed by.
    EXPECT_EQ(t.fields, QStringList({"Name", "TAXCOM4/2", "Other"}));
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0][0].toString(), kHostile);
    EXPECT_EQ(t.rows[0][1].toDouble(), 12.5);
    EXPECT_EQ(t.rows[0][2].toDouble(), 7.0);

    // Names match as SQL names do, without regard to case; a null text is stored as ''.
    ASSERT_TRUE(WritePrintRow(path, "print1", {{"NAME", QString()}, {"other", 8}}).ok);
    // The expression is 1 for a NULL Name and for any non-empty Name, so 0 proves the stored value
    // is exactly ''.
    EXPECT_EQ(QueryValue(path, "SELECT Name IS NULL OR Name <> '' FROM Print1").toInt(), 0);
    // Other, given as the whole number 8 under its lower-case name, reads back as 8.0 from the
    // REAL column.
    EXPECT_EQ(QueryValue(path, "SELECT Other FROM Print1").toDouble(), 8.0);
}

TEST_F(PrintStoreTest, ManyRowsReplaceTheTableInOrder) {
    // Rows1 held three rows; after this write it must hold exactly the two given, in the order
    // given.
    ASSERT_TRUE(WritePrintRows(path, "Rows1", {{{"Make", kHostile}, {"Value", 10.25}}, {{"Make", "y"}, {"Value", 20}}}).ok);
    PrintTable t = Read("Rows1");
    // Two rows, not five: the old rows are removed, not kept with the new ones appended.
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0][0].toString(), kHostile);
    EXPECT_EQ(t.rows[0][1].toDouble(), 10.25);
    EXPECT_EQ(t.rows[1][0].toString(), "y");

    // Rows need not name the same fields, nor in the same order.
    ASSERT_TRUE(WritePrintRows(path, "Rows1", {{{"Make", "a"}, {"Value", 1}}, {{"Value", 2}, {"Make", "b"}},
                                               {{"Value", 3}}, {{"Make", "d"}, {"Value", 4}}})
                    .ok);
    // The third row names only Value, so its Make is never set; toString yields "" for both NULL
    // and '', so the check below holds either way.
    t = Read("Rows1");
    ASSERT_EQ(t.rows.size(), 4);
    const QStringList makes = {"a", "b", "", "d"};
    // Value is r + 1 for r from 0 to 3; row 1, which names Value before Make, must still read Make
    // "b" and Value 2.0, so fields are matched by name, not by position.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(t.rows[r][0].toString(), makes[r]) << r;
        EXPECT_EQ(t.rows[r][1].toDouble(), r + 1.0) << r;
    }

    // An empty list is accepted and leaves the table with no rows at all rather than untouched.
    ASSERT_TRUE(WritePrintRows(path, "Rows1", {}).ok);
    EXPECT_TRUE(Read("Rows1").rows.isEmpty());
}

// Each failing write must give ok false, the path it was given in file, the fixed prefix naming
// that path, and a reason matched as a substring, and it must leave every table as it was.
TEST_F(PrintStoreTest, FaultsChangeNothingAndNameTheFile) {
    // Empty1 has a column but no row, so a single-row write finds nothing to overwrite; the count
    // check below shows no row is added in its place.
    ASSERT_EQ(ExecSql(path, {"CREATE TABLE Empty1 (Name TEXT)"}), QString());
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("None.db"));
    const struct {
        const char* what;
        QString file;
        QString table;
        PrintRecord fields;
        const char* reason;  // part of the message
    } cases[] = {
        {"missing file", missing, "Print1", {{"Name", "x"}}, "does not exist"},
        {"missing table", path, "NoSuchTable", {{"Name", "x"}}, "no table \"NoSuchTable\""},
        {"missing field", path, "Print1", {{"Name", "x"}, {"NoSuchField", 1}}, "no field \"NoSuchField\""},
        {"missing row", path, "Empty1", {{"Name", "x"}}, "holds no row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StoreResult r = WritePrintRow(c.file, c.table, c.fields);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.file, c.file);
        // The prefix quotes the path it was given; for the first case it reads The print database
        // "<folder>/None.db" could not be written: and then the reason.
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("The print database \"%1\" could not be written: ").arg(c.file)))
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QLatin1String(c.reason))) << r.message.toStdString();
    }
    // SQLite makes a database file on open when none exists, so a write must turn a missing file
    // away without leaving one behind.
    EXPECT_FALSE(QFileInfo::exists(missing)) << "no file is created";
    // The missing-field case also names Name; Name still being 'old' shows that the valid field
    // was not written before the bad one was found.
    EXPECT_EQ(QueryValue(path, "SELECT Name FROM Print1").toString(), "old") << "nothing was half written";
    EXPECT_TRUE(QueryValue(path, "SELECT count(*) FROM Empty1").toInt() == 0);

    // A many-row write with a bad field keeps the old rows.
    const StoreResult r = WritePrintRows(path, "Rows1", {{{"Make", "new"}}, {{"Colour", "red"}}});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(QueryValue(path, "SELECT count(*) FROM Rows1").toInt(), 3);
    // Even an empty replacement, which names no field to fail on, must not create a missing file.
    EXPECT_FALSE(WritePrintRows(missing, "Rows1", {}).ok);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A damaged file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Four kilobytes of 'x' over the file mean it no longer starts with the SQLite header, so both
    // the read and the write below must fail.
    f.write(QByteArray(4096, 'x'));
    f.close();
    PrintTable t;
    EXPECT_FALSE(ReadPrintTable(path, "Print1", t).ok);
    EXPECT_FALSE(WritePrintRow(path, "Print1", {{"Name", "x"}}).ok);
}

// The installed print database cut short, or something else in its place, is named with
// its fault by a print and by the report engine's read, and is left as it was.
TEST(PrintStoreFile, SpoiltFileIsNamedWithItsFault) {
    test::EnsureCoreApplication();
    const struct {
        const char* what;
        test::Spoil how;
        qint64 keep;
        const char* reason;  // null: cut short, as the lengths say
    } cases[] = {
        {"cut inside its first pages", test::Spoil::CutShort, 5000, nullptr},
        {"cut inside its last page", test::Spoil::CutShort, -1000, nullptr},
        {"a folder in its place", test::Spoil::Folder, 0, "it is a folder, not a file."},
        {"missing", test::Spoil::Missing, 0, "the file does not exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own fresh program folder, since the damage cannot be undone.
        test::TempProgramFolder fresh;
        ASSERT_TRUE(fresh.isValid());
        const QString file = fresh.folder().crysprinPath();
        // The full size is taken before spoiling, because the expected message for a cut file
        // quotes both lengths.
        const qint64 whole = QFileInfo(file).size();
        // For example, if whole were 20000, the case keeping -1000 keeps 19000 bytes, inside the
        // last page, and the case keeping 5000 keeps 5000 counted from the start.
        const qint64 keep = c.keep < 0 ? whole + c.keep : c.keep;  // negative: counted from the end
        ASSERT_EQ(test::SpoilFile(file, c.how, keep), QString());
        // With no fixed reason the expected text is built from keep and whole; keeping 5000 of
        // 20000 bytes would give it is cut short (5000 of 20000 bytes).
        const QString reason = c.reason ? QString::fromLatin1(c.reason)
                                        : QStringLiteral("it is cut short (%1 of %2 bytes).").arg(keep).arg(whole);

        // The write and the read below must give the same reason, differing only in "written" and
        // "read".
        const StoreResult written = WritePrintRow(file, "IRP5Mon", {{"Employee", "x"}});
        EXPECT_EQ(written.message, QStringLiteral("The print database \"%1\" could not be written: %2").arg(file, reason));
        EXPECT_EQ(written.file, file);
        PrintTable t;
        const StoreResult read = ReadPrintTable(file, "IRP5Mon", t);
        EXPECT_EQ(read.message, QStringLiteral("The print database \"%1\" could not be read: %2").arg(file, reason));
        // Only a cut file has a length to compare; a folder or a missing entry has none.
        if (c.how == test::Spoil::CutShort) {
            EXPECT_EQ(QFileInfo(file).size(), keep) << "nothing is written";
        }
    }
}

TEST_F(PrintStoreTest, SeveralTablesAreWrittenTogetherOrNotAtAll) {
    // SingleRow overwrites Print1's one row in place, while Rows replaces every row of Rows1; both
    // go into the same file in one call.
    const QList<PrintTableWrite> print = {PrintTableWrite::SingleRow("Print1", {{"Name", "new"}, {"Other", 9}}),
                                          PrintTableWrite::Rows("Rows1", {{{"Make", "x"}, {"Value", 5}}})};
    ASSERT_TRUE(WritePrintTables(path, print).ok);
    EXPECT_EQ(QueryValue(path, "SELECT Name FROM Print1").toString(), "new");
    EXPECT_EQ(QueryValue(path, "SELECT count(*) FROM Rows1").toInt(), 1);
    EXPECT_EQ(QueryValue(path, "SELECT Make FROM Rows1").toString(), "x");

    // A later table that fails, before anything is written (a field it lacks) or while
    // its rows go in (a statement refused), leaves every table as the last print left it.
    ASSERT_EQ(ExecSql(path, {"CREATE TRIGGER RefuseSecondRow BEFORE INSERT ON Rows1 WHEN NEW.Make = 'refused' "
                             "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"}),
              QString());
    // In the refused case the trigger lets ('y', 6) in and stops only the second row, so the
    // checks below also show that the part already written was taken back.
    const struct {
        const char* what;
        QList<PrintRecord> rows;
        const char* reason;
    } cases[] = {
        {"missing field", {{{"Make", "y"}}, {{"Colour", "red"}}}, "no field \"Colour\""},
        {"refused insert", {{{"Make", "y"}, {"Value", 6}}, {{"Make", "refused"}}}, "disk I/O error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StoreResult r = WritePrintTables(
            path, {PrintTableWrite::SingleRow("Print1", {{"Name", "other"}, {"Other", 1}}), PrintTableWrite::Rows("Rows1", c.rows)});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.file, path);
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("The print database \"%1\" could not be written: ").arg(path)))
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QLatin1String(c.reason))) << r.message.toStdString();
        // These are the values of the successful print above (Name new, Other 9, one row x), not
        // the other and 1 or y this call tried to write.
        EXPECT_EQ(QueryValue(path, "SELECT Name FROM Print1").toString(), "new");
        EXPECT_EQ(QueryValue(path, "SELECT Other FROM Print1").toDouble(), 9.0);
        EXPECT_EQ(QueryValue(path, "SELECT count(*) FROM Rows1").toInt(), 1);
        EXPECT_EQ(QueryValue(path, "SELECT Make FROM Rows1").toString(), "x");
    }
}

// Reads the print database that a fresh program folder is built with; its SalPackage table has 53
// fields from MonAnn to PlusCompCar2 and a single row with an empty MonAnn and zero NetMonSal.
TEST(BuiltPrintDatabase, HoldsTheSalaryPackageRowWithAllItsFields) {
    test::EnsureCoreApplication();
    test::TempProgramFolder dir;
    ASSERT_TRUE(dir.isValid()) << dir.error().toStdString();
    PrintTable t;
    ASSERT_TRUE(ReadPrintTable(dir.folder().crysprinPath(), "SalPackage", t).ok);
    ASSERT_EQ(t.fields.size(), 53);
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.fields.first(), "MonAnn");
    EXPECT_EQ(t.fields.last(), "PlusCompCar2");
    EXPECT_EQ(t.rows[0][t.fields.indexOf("MonAnn")].toString(), "");
    EXPECT_EQ(t.rows[0][t.fields.indexOf("NetMonSal")].toDouble(), 0.0);

    // SQLite keeps text whole whatever length a column's type names, so this write of a
    // 50-character name and a long sentence checks that the store itself shortens neither.
    const QString longest = QStringLiteral("for the company car and this does not include fuel, maintenance etc).");
    ASSERT_TRUE(WritePrintRow(dir.folder().crysprinPath(), "SalPackage",
                              {{"TPName", QString(50, QLatin1Char('N'))}, {"PlusCompCar2", longest}, {"GSal", 12345.67}})
                    .ok);
    ASSERT_TRUE(ReadPrintTable(dir.folder().crysprinPath(), "SalPackage", t).ok);
    EXPECT_EQ(t.rows[0][t.fields.indexOf("PlusCompCar2")].toString(), longest);
    EXPECT_EQ(t.rows[0][t.fields.indexOf("GSal")].toDouble(), 12345.67);
}

// The print database of a program folder holds only the last printouts: one that cannot be
// used gives way to a pristine copy, which takes the print, whatever stood there kept
// aside beside the earlier ones; one that is locked, or nothing to make a new one from,
// is told and nothing changes.
TEST(FolderPrintDatabase, OneThatCannotBeUsedGivesWay) {
    test::EnsureCoreApplication();
    // Silent: the write succeeds with no message; KeptAside: it succeeds with a message saying
    // where the old file went; Refused: it fails and the file is left as it was.
    enum class Outcome { Silent, KeptAside, Refused };
    const struct {
        const char* what;
        std::optional<test::Spoil> spoil;  // else the SQL is run on it
        QStringList sql;
        bool pristineMissing;
        bool locked;
        Outcome outcome;
        const char* reason;
    } cases[] = {
        {"missing", test::Spoil::Missing, {}, false, false, Outcome::Silent, ""},
        {"empty", test::Spoil::Empty, {}, false, false, Outcome::KeptAside, "the file is empty."},
        {"a link to nothing", test::Spoil::DanglingLink, {}, false, false, Outcome::KeptAside,
         "it is a link to a file that does not exist."},
        {"its row missing", {}, {"DELETE FROM spryla"}, false, false, Outcome::KeptAside,
         "the table \"spryla\" holds no row."},
        {"damaged, nothing to make a new one from", test::Spoil::Empty, {}, true, false, Outcome::Refused,
         "the file is empty. No new one can be made from the installed"},
        {"locked by another program", {}, {}, false, true, Outcome::Refused, "database is locked."},
    };
    const PrintRecord record = {{"AGE", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder dir;
        ASSERT_TRUE(dir.isValid());
        const ProgramFolder folder = dir.folder();
        const QString path = folder.crysprinPath();
        // An earlier damage is kept already: this one goes beside it.
        test::SpoilFile(path + ".damaged", test::Spoil::Folder);
        if (c.spoil) {
            ASSERT_EQ(test::SpoilFile(path, *c.spoil), QString());
        } else if (!c.sql.isEmpty()) {
            ASSERT_EQ(ExecSql(path, c.sql), QString());
        }
        if (c.pristineMissing) {
            ASSERT_TRUE(QFile::remove(folder.defaultCrysprinPath()));
        }
        // The bytes as found before the write, which the set-aside copy must equal, or the file
        // itself after a refusal.
        const QByteArray left = test::FileBytes(path);
        std::optional<QSqlDatabase> holder;
        // A second, named connection holds an exclusive transaction on the file during the write,
        // so the write meets SQLite's locked database.
        if (c.locked) {
            holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
            holder->setDatabaseName(path);
            ASSERT_TRUE(holder->open() && QSqlQuery(*holder).exec("BEGIN EXCLUSIVE"));
        }

        const StoreResult r = WritePrintTables(folder, {PrintTableWrite::SingleRow("spryla", record)});
        // The lock is let go and the named connection removed before the checks, so the queries
        // below can open the file and the name is free again.
        if (holder) {
            QSqlQuery(*holder).exec("ROLLBACK");
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase("holder");
        }
        // The name the unusable file must have been moved to, given that ".damaged" is taken.
        const QString kept = path + ".damaged-2";
        switch (c.outcome) {
        case Outcome::Silent:
            EXPECT_TRUE(r.ok && r.message.isEmpty()) << r.message.toStdString();
            break;
        case Outcome::KeptAside:
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.message, QStringLiteral("The print database \"%1\" could not be used: %2 It is kept as \"%3\", "
                                                "and a new one made from the installed \"%4\" takes the print in its "
                                                "place.")
                                     .arg(path, c.reason, kept, folder.defaultCrysprinPath()));
            // The set-aside copy must hold exactly the bytes that were found there.
            EXPECT_EQ(test::FileBytes(kept), left);
            break;
        case Outcome::Refused:
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.message.startsWith(
                QStringLiteral("The print database \"%1\" could not be written: %2").arg(path, c.reason)))
                << r.message.toStdString();
            EXPECT_EQ(test::FileBytes(path), left) << "nothing changes";
            EXPECT_FALSE(QFileInfo::exists(kept));
            // A refused write leaves no new database to query, so the checks below are skipped.
            continue;
        }
        // The new database must hold the record written, AGE 42, and IRP5Mon's one row, showing it
        // is a whole print database and not just the one table written.
        EXPECT_EQ(QueryValue(path, "SELECT AGE FROM spryla").toInt(), 42);
        EXPECT_EQ(QueryValue(path, "SELECT count(*) FROM IRP5Mon").toInt(), 1) << "a whole print database";
        // No file named ".new" may be left beside it.
        EXPECT_FALSE(QFileInfo::exists(path + ".new"));
    }
}

}  // namespace
}  // namespace gravon
