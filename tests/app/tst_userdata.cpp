// The program installed by another user, its program folder not writable by the one who
// runs it: the user prints, saves a setting and keeps the about box closed as anywhere
// else, all of it in the user's own data folder, while the installed files stay as they
// were.

#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/shellfixture.h"
#include "app/startuppreference.h"
#include "periodic/frmmonthly.h"
#include "platform/reportpreview.h"
#include "store/settings.h"
#include "support/modalcatcher.h"
#include "support/otheruser.h"
#include "support/windowtest.h"

using namespace gravon;
using namespace gravon::test;

class TestUserData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void readOnlyProgramFolderWritesInTheUsersFolder() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QByteArray installedSettings = FileBytes(dir.folder().settingsPath());
        const QByteArray installedCrysprin = FileBytes(dir.folder().crysprinPath());
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        {
            AsOtherUser user({home.path()});
            if (!user.ok()) QSKIP(qPrintable(user.error()));
            QVERIFY(!QFileInfo(dir.path()).isWritable());

            auto shell = StartShell(ProgramFolder::Locate(dir.path()));
            QCOMPARE(shell->app.folder.dataDir(), QDir(userDir).absolutePath());
            QCOMPARE(QString::fromStdString(shell->state.SettingsPath), userDir + "/Settings.db");
            QCOMPARE(QString::fromStdString(shell->state.CrysprinPath), userDir + "/Crysprin.db");
            QVERIFY(!ReadViewAbout(shell->app.folder));  // kept closed as the user chose

            ModalCatcher catcher;
            shell->choose("mnuMonthly");
            ChildWindow* w = shell->window("frmMonthly");
            QVERIFY(w);
            Type(w, "silgEdit10", "20000");
            Click(w, "cmdPrint");
            Click(w, "cmdVR");
            QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
            ReportPreview* preview = shell->report.lastPreview();
            QVERIFY(preview);
            QCOMPARE(ReadPrintRow(shell->app.folder.crysprinPath(), "IRP5Mon").value("SalNum").toDouble(), 20000.0);
            preview->close();

            Click(w, "cmdSettings");
            Type(w, "numUIFLimit", "10000");
            Click(w, "cmdSetupOK");
            QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
            SetupValues read;
            QVERIFY(ReadSetup(shell->app.folder.settingsPath(), SetupFields::Periodic, read));
            QCOMPARE(read.UIFLimit, 10000.0);

            // The next run finds what this one saved.
            shell.reset();
            shell = StartShell(ProgramFolder::Locate(dir.path()));
            shell->choose("mnuMonthly");
            auto* monthly = qobject_cast<frmMonthly*>(shell->window("frmMonthly"));
            QVERIFY(monthly);
            QCOMPARE(monthly->setupValues().UIFLimit, 10000.0);
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(FileBytes(dir.folder().settingsPath()), installedSettings);
        QCOMPARE(FileBytes(dir.folder().crysprinPath()), installedCrysprin);
        QVERIFY(!QFileInfo::exists(dir.folder().file("Gravon2014.ini")));
    }
};

QTEST_MAIN(TestUserData)
#include "tst_userdata.moc"
