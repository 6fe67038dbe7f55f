// The Setup panel built from a table: the employees' tax windows' five settings shown,
// changed by typing and clicking, saved to Settings.db and read back by a fresh panel;
// options that match only their exact rate.

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "platform/setuppanel.h"
#include "platform/twips.h"
#include "store/settings.h"
#include "support/installedsetup.h"
#include "support/programfolderfixture.h"
#include "support/storetesthelp.h"
#include "support/windowtest.h"

using namespace gravon;
using gravon::test::TempProgramFolder;

namespace {

// The employees' tax windows' panel (the annual window's places).
constexpr Beside kPercent{"%", nullptr, 3120, 255};
constexpr Field<SetupValues> kTaxRows[] = {
    {.name = "numEmpEUIF", .place = {0, 240}, .caption = {"Employee UIF portion"}, .unit = kPercent,
     .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployeeUIF}},
    {.name = "numEmpRUIF", .place = {0, 480}, .caption = {"Employer UIF portion"}, .unit = kPercent,
     .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerUIF}},
    {.name = "numUIFLimit", .place = {0, 720}, .caption = {"UIF monthly limit"}, .unit = {"  R", nullptr, 1800, 345},
     .format = AmountFormat(6, 0, 999999), .bind = {.amount = &SetupValues::UIFLimit}},
    {.name = "numSkillPercent", .place = {0, 960}, .caption = {"Skills levy"}, .unit = kPercent,
     .format = PercentFormat(), .bind = {.amount = &SetupValues::SkillLevy}},
};
constexpr const char* kTaxSavedFromText[] = {"numUIFLimit"};

const SetupOptionPair kTaxPairs[] = {{
    .captionName = QStringLiteral("lbl_optTAIncRate"),
    .caption = QStringLiteral("Travel allowance inclusion rate :"),
    .captionPlace = {120, 1220, 3015, 255},
    .field = &SetupValues::TAIncRate8020,
    .first = {QStringLiteral("optTAIncRate80"), QStringLiteral("80%"), 0.8, {240, 1440, 735, 255}},
    .second = {QStringLiteral("optTAIncRate20"), QStringLiteral("20%"), 0.2, {1080, 1440, 735, 255}},
    .container = QString(),  // the caption and options stand on the panel itself
    .containerPlace = {},
}};

SetupPanelLayout TaxLayout() {
    SetupPanelLayout layout;
    layout.rows.caption.width = 2055;
    layout.rows.boxLeft = 2160;
    layout.ok = {1200, 1800, 975, 315};
    return layout;
}

// A window holding the panel over its own settings, shown and active.
struct PanelWindow {
    QWidget window;
    SetupValues values;
    SetupPanel* panel;
    explicit PanelWindow(const SetupValues& start) : values(start) {
        panel = new SetupPanel(&window, TaxLayout(), kTaxRows, kTaxSavedFromText, kTaxPairs, values);
        PlaceTwips(panel, 600, 0, 3495, 2250);
        window.resize(400, 250);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
        panel->showInFront();
    }
    void type(const char* name, const QString& text) { test::TypeInto(panel->box(QString::fromLatin1(name)), text); }
    QString shown(const char* name) const { return panel->box(QString::fromLatin1(name))->text(); }
    // What the panel shows: each box, in the rows' order, then the selected option.
    QStringList showing() const {
        QStringList out;
        for (const Field<SetupValues>& row : kTaxRows)
            out << QString::fromLatin1(row.name) + QStringLiteral("=") + panel->box(QString::fromLatin1(row.name))->text();
        for (const char* o : {"optTAIncRate80", "optTAIncRate20"})
            if (panel->option(QString::fromLatin1(o))->isChecked()) out << QString::fromLatin1(o);
        return out;
    }
};

// A window opening as the employees' tax windows do: its five settings read from the
// file, then shown.
std::unique_ptr<PanelWindow> Open(const QString& settings) {
    SetupValues read;
    const StoreResult r = ReadSetup(settings, SetupFields::Periodic, read);
    if (!r) qWarning("%s", qPrintable(r.message));
    auto w = std::make_unique<PanelWindow>(read);
    w->panel->showValues();
    return w;
}

SetupValues Read(const QString& path) {
    SetupValues v;
    const StoreResult r = ReadSetup(path, SetupFields::All, v);
    if (!r) qWarning("%s", qPrintable(r.message));
    return v;
}

}  // namespace

class SetupPanelTest : public QObject {
    Q_OBJECT
private slots:
    void builtFromTheTable();
    void showsChangesSavesAndReloadsThroughTheSettingsFile();
    void onlyAnExactRateSelectsItsOption();
};

void SetupPanelTest::builtFromTheTable() {
    PanelWindow w{SetupValues{}};
    QCOMPARE(w.panel->objectName(), QStringLiteral("Frame3"));
    QCOMPARE(w.panel->title(), QStringLiteral("Setup"));
    QCOMPARE(w.panel->palette().color(QPalette::Window), QColor(255, 128, 0));
    for (const Field<SetupValues>& row : kTaxRows) {
        const QString name = QString::fromLatin1(row.name);
        NumBox* box = w.panel->box(name);
        QVERIFY(box);
        QCOMPARE(box->geometry(), TwipsRect(2160, row.place.top, 855, 255));
        QCOMPARE(w.panel->findChild<QLabel*>(QStringLiteral("lbl_") + name)->text(), QString::fromLatin1(row.caption.text));
        QCOMPARE(w.panel->findChild<QLabel*>(QStringLiteral("lbl_") + name)->geometry(), TwipsRect(120, row.place.top, 2055, 255));
        QCOMPARE(w.panel->findChild<QLabel*>(QStringLiteral("lblUnit_") + name)->geometry(),
                 TwipsRect(row.unit.left, row.place.top, row.unit.width, 255));
    }
    QCOMPARE(w.panel->box("numEmpEUIF")->decimals(), 3);
    QCOMPARE(w.panel->box("numEmpEUIF")->maximum(), std::optional<double>(100));
    QCOMPARE(w.panel->box("numUIFLimit")->decimals(), 0);
    QCOMPARE(w.panel->box("numUIFLimit")->maximum(), std::optional<double>(999999));
    QVERIFY(w.panel->option("optTAIncRate80")->isChecked());  // as created
    QCOMPARE(w.panel->okButton()->objectName(), QStringLiteral("cmdSetupOK"));
    QCOMPARE(w.panel->okButton()->text(), QStringLiteral("O&K"));
    QCOMPARE(w.panel->okButton()->geometry(), TwipsRect(1200, 1800, 975, 315));

    QSignalSpy ok(w.panel, &SetupPanel::okClicked);
    QTest::mouseClick(w.panel->okButton(), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QVERIFY(w.panel->isVisible());  // the window hides it, not the panel
    QCOMPARE(w.values, SetupValues{});  // "O&K" changes no value
}

void SetupPanelTest::showsChangesSavesAndReloadsThroughTheSettingsFile() {
    TempProgramFolder dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.error()));
    const QString settings = dir.folder().settingsPath();
    QCOMPARE(gravon::test::ExecSql(settings, {QStringLiteral("UPDATE Setup SET UIFLimit = 15000, TAIncRate8020 = 0.2")}),
             QString());

    const auto opened = Open(settings);
    PanelWindow& w = *opened;
    QCOMPARE(w.showing(), QStringList({"numEmpEUIF=1.000", "numEmpRUIF=1.000", "numUIFLimit=15000",
                                       "numSkillPercent=1.000", "optTAIncRate20"}));
    SetupValues start = InstalledSetup();
    start.CompCarFBRate8020 = 0;  // not one of the five: not read
    start.CompCarMPYesNo = false;
    start.UIFLimit = 15000;
    start.TAIncRate8020 = 0.2;
    QCOMPARE(w.values, start);

    // Typing and clicking change the window's values at once.
    w.type("numEmpRUIF", QStringLiteral("2.5"));
    QCOMPARE(w.values.EmployerUIF, 2.5);
    w.type("numEmpEUIF", QString());
    QCOMPARE(w.values.EmployeeUIF, 0.0);
    QTest::mouseClick(w.panel->option("optTAIncRate80"), Qt::LeftButton);
    QCOMPARE(w.values.TAIncRate8020, 0.8);
    // Members keep their exact values; the limit is saved as its box shows it.
    w.panel->box("numSkillPercent")->setValue(1.23456);
    w.panel->box("numUIFLimit")->setValue(14872.6);
    QCOMPARE(w.shown("numUIFLimit"), QStringLiteral("14873"));
    QCOMPARE(w.values.UIFLimit, 14872.6);
    w.values.PensionCont = 9;  // not one of the five: never written

    QVERIFY(w.panel->save(dir.folder(), SetupFields::Periodic));
    QCOMPARE(w.values.UIFLimit, 14872.6);  // saving changes no value
    const SetupValues stored = Read(settings);
    QCOMPARE(stored.EmployeeUIF, 0.0);
    QCOMPARE(stored.EmployerUIF, 2.5);
    QCOMPARE(stored.SkillLevy, 1.23456);
    QCOMPARE(stored.UIFLimit, 14873.0);
    QCOMPARE(stored.TAIncRate8020, 0.8);
    QCOMPARE(stored.PensionCont, 0.0);

    // A window opened afterwards shows what was saved.
    const auto next = Open(settings);
    QCOMPARE(next->showing(), QStringList({"numEmpEUIF=0.000", "numEmpRUIF=2.500", "numUIFLimit=14873",
                                           "numSkillPercent=1.235", "optTAIncRate80"}));

    // A file that cannot be written is reported, not passed over.
    const StoreResult missing = next->panel->save(ProgramFolder(dir.path() + QStringLiteral("/missing")), SetupFields::Periodic);
    QVERIFY(!missing);
    QVERIFY(!missing.message.isEmpty());
}

void SetupPanelTest::onlyAnExactRateSelectsItsOption() {
    struct Case {
        double rate;
        const char* selected;
    };
    const Case cases[] = {{0.8, "optTAIncRate80"}, {0.2, "optTAIncRate20"}, {0.5, "optTAIncRate80"}, {0.2000001, "optTAIncRate80"}};
    for (const Case& c : cases) {
        SetupValues v;
        v.TAIncRate8020 = c.rate;
        PanelWindow w(v);
        w.panel->showValues();
        QVERIFY2(w.panel->option(QString::fromLatin1(c.selected))->isChecked(), c.selected);
        QCOMPARE(w.values.TAIncRate8020, c.rate);  // the stored rate is kept
        QCOMPARE(w.panel->valuesToSave().TAIncRate8020, c.rate);
    }
}

QTEST_MAIN(SetupPanelTest)
#include "tst_setuppanel.moc"
