#include <QApplication>
#include <cstdlib>

#include "app/mdiform1.h"
#include "app/programicon.h"
#include "platform/appcontext.h"
#include "platform/reportcontrol.h"
#include "store/programfolder.h"
#include "taxyear/module1.h"

namespace {

// With GRAVON_QUIT_AFTER_PAINT set the program ends right after the first paint of its
// main window, before the rest of the start-up: bench/startup_bench times the start so.
// It ends there and then, without any teardown; nothing has been written by that time.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            painted_ = true;
            // Queued, so the whole window is painted and shown first.
            QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gravon 2014"));
    QApplication::setWindowIcon(gravon::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("gravon2014"));

    gravon::ProgramFolder folder = gravon::ProgramFolder::OfApplication();
    gravon::Module1 state;
    gravon::ReportControl report(folder.crysprinPath());
    gravon::AppContext app{state, folder, report};

    gravon::MDIForm1 window(app);
    if (qEnvironmentVariableIsSet("GRAVON_QUIT_AFTER_PAINT")) new QuitAfterFirstPaint(&window);
    window.StartUp();
    return application.exec();
}
