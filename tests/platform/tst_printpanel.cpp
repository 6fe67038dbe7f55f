// The print panel's two print buttons: each sets the report destination it chooses, then
// runs the window's print routine once.

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/printpanel.h"

using namespace gravon;

class TestPrintPanel : public QObject {
    Q_OBJECT
private slots:
    void buttonsChooseTheDestination_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("destination");
        QTest::newRow("print directly") << "cmdPD" << 1;
        QTest::newRow("view or export") << "cmdVR" << 0;
    }
    void buttonsChooseTheDestination() {
        QFETCH(QString, button);
        QFETCH(int, destination);
        QWidget window;
        auto* panel = new PrintPanel(&window, "Frame1");
        Integer chosen = -1;
        QList<Integer> seenByPrint;
        panel->printTo(chosen, [&] { seenByPrint.append(chosen); });
        QSignalSpy spy(panel, &PrintPanel::destinationChosen);
        window.show();
        panel->show();
        QTest::mouseClick(panel->findChild<QAbstractButton*>(button), Qt::LeftButton);
        QCOMPARE(chosen, destination);
        QCOMPARE(seenByPrint, QList<Integer>{Integer(destination)});  // set before the print runs
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), destination);
    }
};

QTEST_MAIN(TestPrintPanel)
#include "tst_printpanel.moc"
