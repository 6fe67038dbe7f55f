#pragma once
// The date box: dd/mm/yyyy on a masked line edit, holding a day serial. Like a number
// box, its change signal fires on every date taken or written, and lostFocus only when the
// focus moves to another control of the same window.

#include <QLineEdit>
#include <optional>

#include "platform/focusselection.h"

namespace gravon {

class LeaveJudge;

// A dd/mm/yyyy date box on a masked line edit: any digits can be typed ("31/02/2014"),
// and the date is checked and taken as the focus leaves the box (see LeaveJudge) or on
// Enter; a rejected date changes no value. Left for another window or a menu, a date it
// takes is taken at once (without the lost-focus rules). A rejected date whose handlers
// did not put the focus back in the box (the user went on to another window, a button
// acted first) shows the accepted date again, so what the box shows is what the window
// uses.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    DateBox(QWidget* parent, const QString& name);

    // Day serial of the last accepted date.
    int value() const { return value_; }
    // Write a date: shown and stored, also outside the bounds.
    void setValue(int serial);
    // A box that may hold no date: `serial` stands for it. The box shows it empty, and an
    // emptied box takes it as the user leaves it.
    void setNoDateSerial(int serial) { noDate_ = serial; }
    // True while no digit stands in the box.
    bool showsNoDate() const;
    void setBounds(int minimumSerial, int maximumSerial);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // The text as shown ("01/03/2013"; "__/__/____" parts while incomplete).
    QString currentText() const { return text(); }
    // True while the text is not the accepted date (typed and not yet taken, or refused).
    bool holdsUntakenText() const;
    // True while the text is no date the box takes (no real date, or outside the bounds).
    bool holdsRefusedDate() const { return !takes(displayText()); }
    // Judge the text now, as leaving the box does (a spinner of the window, before it
    // steps): true when the box then holds an accepted date.
    bool settle();

signals:
    // A real date within the bounds was taken from the typing, or a date was written.
    void valueChanged();
    void lostFocus();
    // The user left the box (or pressed Enter) with text that is no real date.
    void rejectedInvalid();
    // ... or with a real date outside the bounds.
    void rejectedOutOfRange();
    // The box showed its accepted date again in place of a refused text.
    void restored();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Take the text's date, or fire the rejection; true when taken.
    bool check();
    bool takes(const QString& text) const;
    bool holdsNoDate() const { return noDate_ && value_ == *noDate_; }
    // The text that shows the accepted date.
    QString acceptedText() const;
    void showAccepted();

    int value_ = 0;
    int min_ = -657434;   // 01/01/100
    int max_ = 2958465;   // 31/12/9999
    std::optional<int> noDate_;
    bool inCheck_ = false;
    LeaveJudge* judge_ = nullptr;
    FocusSelection selection_;
};

}  // namespace gravon
