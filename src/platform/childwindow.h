#pragma once
// The base of every calculator window: a fixed-size child of the main window's
// multiple-document area, with the load / activate / may-close / unload hooks of the
// windows and a default button that Enter clicks.
//
// Life of a window (driven by ChildWindowHost):
// - created by its factory, then Form_Load() once, before the first show;
// - Form_Activate() each time it becomes the active child, the first show included;
// - on any close (its own Unload(), the title bar's close box, the host closing it):
//   Form_QueryUnload() decides whether it may close; when it may, Form_Unload() runs,
//   the window closes and is destroyed, so the next opening creates it afresh.
//
// Size: the width and height given in twips are taken as the window's client size
// (the area inside the border and title bar), so every control of a layout table fits.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace gravon {

struct AppContext;
class ChildWindowHost;

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    ChildWindow(AppContext& app, const QString& className, const QString& caption, int widthTwips,
                int heightTwips, bool minimiseButton = true);
    ~ChildWindow() override;

    AppContext& app() const { return app_; }
    const QString& className() const { return className_; }
    bool hasMinimiseButton() const { return minimiseButton_; }

    // The window flags its frame in the multiple-document area gets: title, system menu,
    // close box, a minimise button when asked for, never a maximise button.
    Qt::WindowFlags frameFlags() const;

    // The frame it sits in inside the multiple-document area (null while it has none).
    QMdiSubWindow* subWindow() const;

    // Run Form_Load once; later calls do nothing.
    void Load();

    // Close it through the hooks; returns whether it closed.
    bool Unload();
    // True once it has closed (it is then waiting to be destroyed).
    bool isUnloaded() const { return unloaded_; }
    // True while a close is being decided or carried out.
    bool isClosing() const { return closing_; }

    // Enter or Return anywhere in the window clicks this button while it is enabled and
    // visible; on another button that has the focus, Enter clicks that one. Null: no
    // default button. The default button is drawn as one.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;

    // While a modal box of this window is open (MsgBox holds one of these), a close of the
    // window runs its hooks and hides it as usual, but the window is destroyed only when
    // the last scope ends, so the handler that showed the box never meets a freed window.
    class ModalScope {
    public:
        explicit ModalScope(ChildWindow* window);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
        // False once the window has closed (the handler should stop).
        bool windowOpen() const { return window_ && !window_->isUnloaded(); }

    private:
        QPointer<ChildWindow> window_;
    };

    // The hooks of the window; the defaults do nothing (and allow closing).
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab go round the window's stops, or a shown panel's (MoveFocus), and
    // never leave the window nor land on its frame.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ChildWindowHost;

    AppContext& app_;
    QString className_;
    bool minimiseButton_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool closing_ = false;       // a close is running: a second one is refused
    bool queryAnswered_ = false;  // the host already asked Form_QueryUnload for this close
    int modalDepth_ = 0;          // open modal boxes of this window (ModalScope)
    bool deletePending_ = false;  // closed while a box was open: destroy when the last ends
    QPointer<QPushButton> defaultButton_;
};

// The multiple-document area as the main window uses it: one instance of each window
// class, shown by class name.
class ChildWindowHost : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildWindow*()>;

    explicit ChildWindowHost(QMdiArea* area);

    QMdiArea* area() const { return area_; }

    // Show the window of this class: the first time (or after it closed) the factory
    // creates it and its Form_Load runs, then it is shown; a window already open is
    // brought to the front with its current contents. Returns the window (null when the
    // factory made none). A made window whose className() is not `className` is a
    // programming fault: it stops a debug build and is warned of in a release build.
    ChildWindow* Show(const QString& className, const Factory& make);

    // The open window of this class, or null.
    ChildWindow* Find(const QString& className) const;
    // Every open window, in the order they were opened.
    QList<ChildWindow*> Windows() const;

    // Close the window of this class through its hooks. Not open: nothing happens (and
    // nothing is created). Returns false only when the window refused to close.
    bool Close(const QString& className);

    // Ask every open window whether it may close (each is asked, even after a refusal);
    // true when all agree.
    bool QueryCloseAll();
    // Close every open window. When `alreadyAsked`, they were asked by QueryCloseAll and
    // are not asked again. Returns false when any stayed open.
    bool CloseAll(bool alreadyAsked = false);

    // Arrange the open windows in a cascade.
    void Cascade();

private:
    void onActivated(QMdiSubWindow* sub);

    QMdiArea* area_;
    QList<QPointer<ChildWindow>> windows_;
    QPointer<ChildWindow> lastActive_;
};

}  // namespace gravon
