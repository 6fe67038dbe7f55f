// Every calculator window's tables of fields, built as the shell opens the window: each
// table's frames come before the fields that stand in them (checked when this test is
// compiled), and once the window is open every named field of its tables is there, as the
// kind of control its table says, standing in its frame or on the window (or panel) it was
// built on. A name a window asks its built form for that is not there ends the program
// with a message naming the window and the name, so a misspelt name fails this test too.

#include <QMdiSubWindow>
#include <algorithm>
#include <QTest>
#include <span>
#include <vector>

#include "app/calculators.h"
#include "app/shellfixture.h"
#include "finance/frmdaybalfields.h"
#include "finance/frminflationfields.h"
#include "finance/frmloanbusterfields.h"
#include "finance/frmloancompfields.h"
#include "finance/frmloansfields.h"
#include "package/packagefields.h"
#include "periodic/frmannualfields.h"
#include "periodic/frmdailyfields.h"
#include "periodic/frmmonthlyfields.h"
#include "periodic/frmsprylafields.h"
#include "periodic/weeklyfields.h"
#include "platform/controls.h"
#include "vehicle/frm2012compcarfields.h"
#include "vehicle/frmcarall1fields.h"

using namespace gravon;
using namespace gravon::periodic;
using namespace gravon::test;

namespace {

static_assert(FieldsStandInEarlierFrames(kGravonMonFields.all()));
static_assert(FieldsStandInEarlierFrames(kGravonAnnFields.all()));
static_assert(FieldsStandInEarlierFrames(kMaplorMonFields.all()));
static_assert(FieldsStandInEarlierFrames(kMaplorAnnFields.all()));
static_assert(FieldsStandInEarlierFrames(kRAPanelFields));
static_assert(FieldsStandInEarlierFrames(kAnnualFields));
static_assert(FieldsStandInEarlierFrames(kAnnualResultFields));
static_assert(FieldsStandInEarlierFrames(kMonthlyFields));
static_assert(FieldsStandInEarlierFrames(kMonthlyResultFields));
static_assert(FieldsStandInEarlierFrames(kFortNightFields));
static_assert(FieldsStandInEarlierFrames(kWeeklyFields));
static_assert(FieldsStandInEarlierFrames(kDailyFields));
static_assert(FieldsStandInEarlierFrames(kDailyResultFields));
static_assert(FieldsStandInEarlierFrames(kSprylaFields));
static_assert(FieldsStandInEarlierFrames(kCompCarFields));
static_assert(FieldsStandInEarlierFrames(kCarAll1Fields));
static_assert(FieldsStandInEarlierFrames(kDeemedCostFields));
static_assert(FieldsStandInEarlierFrames(kActualCostFields));
static_assert(FieldsStandInEarlierFrames(kInflationFields));
static_assert(FieldsStandInEarlierFrames(kLoansFields));
static_assert(FieldsStandInEarlierFrames(kLoansPrintFields));
static_assert(FieldsStandInEarlierFrames(kLoanBusterFields));
static_assert(FieldsStandInEarlierFrames(kLoanCompFields));
static_assert(FieldsStandInEarlierFrames(kDayBalFields));

// What a table says of one of its fields.
struct Placed {
    FieldKind kind;
    const char* name;
    const char* in;
};

// A table of a window: the panel it is built on (null: the window itself) and its fields.
struct Table {
    const char* root;
    std::vector<Placed> fields;
};

template <class Fields>
Table TableOf(const Fields& fields, const char* root = nullptr) {
    Table table{root, {}};
    for (const auto& f : fields) table.fields.push_back({f.kind, f.name, f.in});
    return table;
}

struct WindowTables {
    const char* window;
    std::vector<Table> tables;
};

const std::vector<WindowTables> kWindowTables = {
    {"frmGravonMon", {TableOf(kGravonMonFields.all()), TableOf(kRAPanelFields)}},
    {"frmGravonAnn", {TableOf(kGravonAnnFields.all()), TableOf(kRAPanelFields)}},
    {"frmMaplorMon", {TableOf(kMaplorMonFields.all()), TableOf(kRAPanelFields)}},
    {"frmMaplorAnn", {TableOf(kMaplorAnnFields.all()), TableOf(kRAPanelFields)}},
    {"frmAnnual", {TableOf(kAnnualFields), TableOf(kAnnualResultFields)}},
    {"frmMonthly", {TableOf(kMonthlyFields), TableOf(kMonthlyResultFields)}},
    {"frmFortNight", {TableOf(kFortNightFields)}},
    {"frmWeekly", {TableOf(kWeeklyFields)}},
    {"frmDaily", {TableOf(kDailyFields), TableOf(kDailyResultFields)}},
    {"frmSpryla", {TableOf(kSprylaFields)}},
    {"frm2012CompCar", {TableOf(kCompCarFields)}},
    {"frmCarAll1", {TableOf(kCarAll1Fields), TableOf(kDeemedCostFields), TableOf(kActualCostFields)}},
    {"frmInflation", {TableOf(kInflationFields)}},
    {"frmLoans", {TableOf(kLoansFields), TableOf(kLoansPrintFields, "fraPrint")}},
    {"frmLoanBuster", {TableOf(kLoanBusterFields)}},
    {"frmLoanComp", {TableOf(kLoanCompFields)}},
    {"frmDayBal", {TableOf(kDayBalFields)}},
};

// The class of control a field's kind makes (what the window does with it later, a box
// made read-only or a line turned upright, is its own).
bool IsKind(const QWidget* w, FieldKind kind) {
    switch (kind) {
    case FieldKind::Number:
    case FieldKind::Result: return qobject_cast<const NumBox*>(w);
    case FieldKind::Text: return qobject_cast<const TextBox*>(w);
    case FieldKind::Date: return qobject_cast<const DateBox*>(w);
    case FieldKind::Check: return qobject_cast<const CheckBox*>(w);
    case FieldKind::Option: return qobject_cast<const OptionButton*>(w);
    case FieldKind::Button: return qobject_cast<const Button*>(w);
    case FieldKind::Label: return qobject_cast<const Label*>(w);
    case FieldKind::Line: return w->metaObject() == &QFrame::staticMetaObject;
    case FieldKind::Frame: return qobject_cast<const Frame*>(w);
    case FieldKind::Spinner: return qobject_cast<const Spinner*>(w);
    }
    return false;
}

// Where a field's control should stand: its frame, or the window or panel its table is
// built on; empty when it does.
QString Misplaced(ChildWindow* window, const Table& table, const Placed& f) {
    const QString name = QString::fromLatin1(f.name);
    const QList<QWidget*> named = window->findChildren<QWidget*>(name);
    if (named.isEmpty()) return QStringLiteral("%1 was not made").arg(name);
    const QString parentName = QString::fromLatin1(f.in ? f.in : table.root ? table.root : "");
    for (QWidget* w : named) {
        QWidget* parent = w->parentWidget();
        const bool placed = f.in || table.root ? parent && parent->objectName() == parentName : parent == window;
        if (placed && IsKind(w, f.kind)) return {};
    }
    return QStringLiteral("%1 is not the kind its table says, in %2").arg(name, f.in || table.root ? parentName : window->objectName());
}

}  // namespace

class TestWindowTables : public QObject {
    Q_OBJECT

    FreshShell fresh_;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        const QString failed = fresh_.make();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void cleanup() { fresh_.reset(); }

    // Every calculator the menus offer, opened as its command opens it: its window's
    // tables are listed below, and every named field stands where its table says.
    void fieldsStandWhereTheirTablesSay_data() {
        QTest::addColumn<int>("index");
        const auto calculators = Calculators();
        for (int i = 0; i < int(calculators.size()); ++i) QTest::newRow(calculators[i].window.command) << i;
    }
    void fieldsStandWhereTheirTablesSay() {
        QFETCH(int, index);
        ChildWindow* window = fresh_.shell->main->ShowCalculator(Calculators()[index]);
        QVERIFY(window);
        const QByteArray name = window->objectName().toLatin1();
        const auto tables = std::find_if(kWindowTables.begin(), kWindowTables.end(), [&](const WindowTables& w) {
            return name == w.window;
        });
        QVERIFY2(tables != kWindowTables.end(), name.constData());
        QStringList faults;
        for (const Table& table : tables->tables)
            for (const Placed& f : table.fields)
                if (f.name)
                    if (const QString fault = Misplaced(window, table, f); !fault.isEmpty()) faults << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestWindowTables)
#include "tst_windowtables.moc"
