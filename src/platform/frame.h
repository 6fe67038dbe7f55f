#pragma once
// The frame: a group of controls, and the panels a window brings to the front.

#include <QColor>
#include <QGroupBox>

namespace gravon {

// A frame, with or without a caption, in a background colour. Panels are frames that the
// window hides and brings to the front.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption, const QColor& background);
    // Show it in front of the window's other controls, as the window's keyboard scope (see
    // FocusScope): a focus outside it moves to its first stop.
    void showInFront();
    // Order of the last showInFront among the window's panels (0: never).
    quint64 frontOrder() const { return frontOrder_; }

private:
    quint64 frontOrder_ = 0;
};

}  // namespace gravon
