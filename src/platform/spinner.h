#pragma once
// The spinner: a pair of arrows beside a box, which the window steps its figure or date by.

#include <QWidget>

namespace gravon {

// Two arrows, up and down; one stop of the Tab order, where the Up and Down keys act as
// the arrows (a click on an arrow leaves the focus where it was). Before it steps, the box
// that has the focus in its window is judged as leaving it would be (settle()): a refused
// figure or date gets its message once and nothing steps.
class Spinner : public QWidget {
    Q_OBJECT
public:
    Spinner(QWidget* parent, const QString& name);
signals:
    void up();
    void down();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void step(bool upwards);
};

}  // namespace gravon
