// The about box with its start-up preference across program starts, and the help viewer.

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/frmbrowser.h"
#include "app/programicon.h"
#include "app/startuppreference.h"
#include "app/shellfixture.h"
#include "platform/twips.h"
#include "support/modalcatcher.h"

using namespace gravon;
using namespace gravon::test;

class TestAboutAndHelp : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> dir_;

    std::unique_ptr<Shell> start() {
        auto shell = std::make_unique<Shell>(dir_->folder());
        shell->main->StartUp();
        return shell;
    }
    static QCheckBox* check1(ChildWindow* about) { return about->findChild<QCheckBox*>("Check1"); }
    static QPoint placed(Shell& s, QMdiSubWindow* sub) {
        const QSize outer = s.main->frameGeometry().size();
        return QPoint((outer.width() - sub->width()) / 2, (outer.height() - sub->height()) / 4);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir_ = std::make_unique<TempProgramFolder>();
        QVERIFY2(dir_->isValid(), qPrintable(dir_->error()));
    }
    void cleanup() { dir_.reset(); }

    // First of all, before any viewer has been made in this process: the start loads
    // nothing of the PDF view; the first help viewer loads it from beside the executable.
    void pdfViewLoadsWithTheFirstHelpViewer() {
        WriteViewAbout(dir_->folder(), true);
        auto s = start();
        QVERIFY(s->window("frmAbout"));
        QVERIFY(!Mapped("libQt6Pdf"));
        QVERIFY(!Mapped("gravon_helpview"));
        s->choose("mnuContents");
        QVERIFY(s->main->helpViewer());
        QVERIFY(Mapped("libQt6PdfWidgets"));
        QVERIFY(Mapped(frmBrowser::ViewModulePath()));
        QCOMPARE(QFileInfo(frmBrowser::ViewModulePath()).absolutePath(), QCoreApplication::applicationDirPath());
    }

    void viewAboutAcrossStarts() {
        // First run: no store yet, so the box shows, its check box clear.
        QVERIFY(!QFile::exists(ViewAboutStorePath(dir_->folder())));
        {
            auto s = start();
            ChildWindow* about = s->window("frmAbout");
            QVERIFY(about);
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(about->windowTitle(), QString("About Gravon 2014..."));
            QCOMPARE(about->findChild<QLabel*>("Label1_3")->text(), QString("Version: 1.05.000"));
            QCOMPARE(about->findChild<QLabel*>("Label1_0")->text(),
                     QString::fromUtf8("Gravon 2014 — salary package, employees' tax, vehicle and finance "
                                       "calculators for the 2013/14 tax year"));
            const Qt::WindowFlags flags = about->subWindow()->windowFlags();
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(about->subWindow()->pos(), placed(*s, about->subWindow()));
            QVERIFY(!check1(about)->isChecked());
            // The product line, two frames of contact details and the legal notice's frame.
            for (const char* frame : {"Frame1", "Frame2", "Frame3"}) QVERIFY2(about->findChild<QGroupBox*>(frame), frame);
            QCOMPARE(about->focusWidget(), about->findChild<QPushButton*>("Command1"));
            QTest::mouseClick(check1(about), Qt::LeftButton);
            QVERIFY(!s->state.ViewAbout);
            about->findChild<QPushButton*>("Command1")->click();
            QVERIFY(s->openWindows().isEmpty());
            QVERIFY(!ReadViewAbout(dir_->folder()));
        }
        // Second start: no box; chosen from the menu it shows ticked; cleared, then the
        // program's exit writes the choice.
        {
            auto s = start();
            QVERIFY(s->openWindows().isEmpty());
            s->choose("mnuAbout");
            ChildWindow* about = s->window("frmAbout");
            QVERIFY(check1(about)->isChecked());
            QTest::mouseClick(check1(about), Qt::LeftButton);
            QVERIFY(s->main->close());
            QVERIFY(ReadViewAbout(dir_->folder()));
        }
        // Third start: the box is back.
        auto s = start();
        QVERIFY(s->window("frmAbout"));
    }

    void aboutChosenTwiceStaysOneBox() {
        WriteViewAbout(dir_->folder(), false);
        auto s = start();
        s->choose("mnuAbout");
        ChildWindow* about = s->window("frmAbout");
        QTest::mouseClick(check1(about), Qt::LeftButton);  // cleared by the user
        about->subWindow()->move(5, 5);
        s->choose("mnuMonthly");
        s->choose("mnuAbout");
        QCOMPARE(s->window("frmAbout"), about);
        QCOMPARE(s->openWindows(), QStringList({"frmAbout", "frmMonthly"}));
        QCOMPARE(about->subWindow()->pos(), placed(*s, about->subWindow()));
        QCOMPARE(s->main->mdiArea()->activeSubWindow(), about->subWindow());
        QVERIFY(!check1(about)->isChecked());
    }

    void unreadableStoreMeansShow_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("viewAbout");
        QTest::newRow("false") << QByteArray("[General]\nViewAbout=false\n") << false;
        QTest::newRow("true") << QByteArray("[General]\nViewAbout=true\n") << true;
        QTest::newRow("no key") << QByteArray("[General]\nOther=1\n") << true;
        QTest::newRow("garbage") << QByteArray("\x01\x02 not an ini \xff") << true;
    }
    void unreadableStoreMeansShow() {
        QFETCH(QByteArray, content);
        QFETCH(bool, viewAbout);
        QFile file(ViewAboutStorePath(dir_->folder()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(ReadViewAbout(dir_->folder()), viewAbout);
    }

    // The program's own icon is built in and draws at the sizes a desktop asks for, sizes
    // between its pictures included; it is never enlarged beyond its largest picture.
    void programIcon() {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        const QList<QPair<int, int>> asked{{16, 16}, {20, 20}, {32, 32}, {48, 48}, {256, 256}, {512, 256}};
        for (const auto& [size, shown] : asked) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(shown, shown));
            QCOMPARE(icon.actualSize(QSize(size, size)), QSize(shown, shown));
            QVERIFY(image.pixelColor(shown / 2, shown / 2).alpha() > 0);
        }
        QVERIFY(!icon.pixmap(32, QIcon::Disabled).isNull());
    }

    void helpViewer() {
        WriteViewAbout(dir_->folder(), false);
        auto s = start();
        s->choose("mnuContents");
        frmBrowser* viewer = s->main->helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isWindow());
        QCOMPARE(viewer->windowTitle(), QString("Gravon Help"));
        QCOMPARE(viewer->windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // not in the task bar
        QVERIFY(!(viewer->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(viewer->viewError().isEmpty());
        QVERIFY(viewer->brwWebBrowser->inherits("QPdfView"));
        QVERIFY(viewer->document());
        QCOMPARE(viewer->document()->property("status").toString(), QString("Ready"));
        QVERIFY(viewer->document()->property("pageCount").toInt() > 0);
        QVERIFY(s->openWindows().isEmpty());  // not a child of the main window

        // The view keeps a 100-twip margin on the right and bottom as the window resizes.
        viewer->resize(500, 400);
        QCOMPARE(viewer->brwWebBrowser->geometry(),
                 QRect(Twips(45), Twips(15), 500 - Twips(100), 400 - Twips(100)));

        // Chosen again: the same viewer; after it closes, a fresh one.
        s->choose("mnuContents");
        QCOMPARE(s->main->helpViewer(), viewer);
        viewer->close();
        QVERIFY(!s->main->helpViewer());
        s->choose("mnuContents");
        QVERIFY(s->main->helpViewer());
        QVERIFY(s->main->helpViewer() != viewer);
    }

    void resizeRule_data() {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<QSize>("view");
        const int margin = Twips(100);
        QTest::newRow("ordinary") << QSize(600, 800) << QSize(600 - margin, 800 - margin);
        QTest::newRow("exactly the margin") << QSize(margin, margin) << QSize(0, 0);
        QTest::newRow("smaller than the margin") << QSize(margin / 2, 3) << QSize(0, 0);
        QTest::newRow("empty") << QSize(0, 0) << QSize(0, 0);
    }
    void resizeRule() {
        QFETCH(QSize, inner);
        QFETCH(QSize, view);
        const QRect r = frmBrowser::BrowserGeometry(inner);
        QCOMPARE(r.topLeft(), QPoint(Twips(45), Twips(15)));
        QCOMPARE(r.size(), view);
    }

    // A view module that is missing or is something else: the viewer still opens and
    // resizes as ever, says in the view's place why it cannot show the help, and shows no
    // message box.
    void unusableViewModuleIsShownInTheView_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "gravon_helpview.so" << "";
        QTest::newRow("not a library") << "GV2014Help.pdf" << "";
        QTest::newRow("another plugin")
            << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/libqgif.so"
            << "it is not the help viewer's module";
    }
    void unusableViewModuleIsShownInTheView() {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        const QString path = QFileInfo(module).isAbsolute() ? module : dir_->folder().file(module);
        if (!reason.isEmpty() && !QFile::exists(path)) QSKIP("no such plugin here");
        ModalCatcher catcher;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^frmBrowser: The help cannot be shown: "));
        auto* viewer = new frmBrowser(dir_->folder(), path, nullptr);
        viewer->Form_Load();
        QTest::qWait(30);
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!viewer->document());
        QVERIFY(viewer->viewError().startsWith("The help cannot be shown: its viewer " + path +
                                               " could not be loaded ("));
        if (!reason.isEmpty()) QVERIFY(viewer->viewError().contains(reason));
        auto* label = qobject_cast<QLabel*>(viewer->brwWebBrowser);
        QVERIFY(label);
        QCOMPARE(label->objectName(), QString("brwWebBrowser"));
        QCOMPARE(label->text(), viewer->viewError());
        QVERIFY(label->isVisible());
        viewer->resize(500, 400);
        QCOMPARE(label->geometry(), QRect(Twips(45), Twips(15), 500 - Twips(100), 400 - Twips(100)));
        delete viewer;
    }

    // The view module's file found unusable, then the right module put in its place: the
    // next viewer loads it and shows the help, whatever stood there before.
    void rightViewModulePutBackIsLoadedAfresh_data() {
        // A file copied to the module's place (a name: of the program folder); empty: none.
        QTest::addColumn<QString>("before");
        QTest::newRow("missing") << "";
        QTest::newRow("not a library") << "GV2014Help.pdf";
        QTest::newRow("another plugin") << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/libqgif.so";
    }
    void rightViewModulePutBackIsLoadedAfresh() {
        QFETCH(QString, before);
        if (!before.isEmpty() && !QFileInfo(before).isAbsolute()) before = dir_->folder().file(before);
        if (!before.isEmpty() && !QFile::exists(before)) QSKIP("no such plugin here");
        QTemporaryDir modules;
        const QString path = modules.filePath(QFileInfo(frmBrowser::ViewModulePath()).fileName());
        if (!before.isEmpty()) QVERIFY(QFile::copy(before, path));
        ModalCatcher catcher;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^frmBrowser: The help cannot be shown: "));
        auto refused = std::make_unique<frmBrowser>(dir_->folder(), path, nullptr);
        refused->Form_Load();
        QVERIFY(!refused->document());
        refused.reset();

        QVERIFY(!QFile::exists(path) || QFile::remove(path));
        QVERIFY(QFile::copy(frmBrowser::ViewModulePath(), path));
        auto viewer = std::make_unique<frmBrowser>(dir_->folder(), path, nullptr);
        viewer->Form_Load();
        QCOMPARE(viewer->viewError(), QString());
        QVERIFY(viewer->document());
        QVERIFY(viewer->brwWebBrowser->inherits("QPdfView"));
        QCOMPARE(catcher.count(), 0);
    }

    void missingHelpDocumentIsSilent() {
        WriteViewAbout(dir_->folder(), false);
        QVERIFY(QFile::remove(dir_->folder().file("GV2014Help.pdf")));
        ModalCatcher catcher;
        auto s = start();
        s->choose("mnuContents");
        QVERIFY(s->main->helpViewer());
        QTest::qWait(30);
        QCOMPARE(catcher.count(), 0);
    }
};

QTEST_MAIN(TestAboutAndHelp)
#include "tst_aboutandhelp.moc"
