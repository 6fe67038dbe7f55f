// The yardstick of the start-up benchmark: the barest Qt program with a main window like
// ours, a QMainWindow around a QMdiArea, shown maximised. With GRAVON_QUIT_AFTER_PAINT
// set it ends right after the first paint of its window, as gravon2014 does.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <cstdlib>

namespace {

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
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    if (qEnvironmentVariableIsSet("GRAVON_QUIT_AFTER_PAINT")) new QuitAfterFirstPaint(&window);
    window.showMaximized();
    return application.exec();
}
