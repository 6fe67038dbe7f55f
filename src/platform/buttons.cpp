#include "platform/buttons.h"

#include <QButtonGroup>
#include <QMouseEvent>

#include "platform/looks.h"
#include "platform/mnemonics.h"

namespace gravon {

Button::Button(QWidget* parent, const QString& name, const QString& caption) : QPushButton(parent) {
    setObjectName(name);
    setFont(BoldFont());
    setAutoDefault(false);
    ScopeMnemonic(this, caption);
}

void Button::setCaption(const QString& caption) { ScopeMnemonic(this, caption); }

void Button::mousePressEvent(QMouseEvent* event) {
    // The press comes after the click's focus change: a box that refused what it held has
    // taken the focus back, and the button is not pressed.
    if ((focusPolicy() & Qt::ClickFocus) && window()->focusWidget() != this) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

namespace {

// The one exclusive group of the option buttons standing directly on `parent`. Without
// it, Qt takes every option button of the parent's frames into the parent's own group,
// so a click on a chosen option could clear it and choosing one could clear a frame's.
QButtonGroup* OptionGroupOf(QWidget* parent) {
    auto* group = parent->findChild<QButtonGroup*>(QStringLiteral("optionGroup"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(QStringLiteral("optionGroup"));
        group->setExclusive(true);
    }
    return group;
}

}  // namespace

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption) : QRadioButton(parent) {
    setObjectName(name);
    if (parent) OptionGroupOf(parent)->addButton(this);
    setFont(BoldFont());
    ScopeMnemonic(this, caption);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit selected();
    });
}

void OptionButton::setCaption(const QString& caption) { ScopeMnemonic(this, caption); }

void OptionButton::select() { setChecked(true); }

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(parent) {
    setObjectName(name);
    setFont(BoldFont());
    ScopeMnemonic(this, caption);
}

}  // namespace gravon
