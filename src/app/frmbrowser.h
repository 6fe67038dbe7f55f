#pragma once
// The help viewer: a top-level window of its own showing the help document
// "GV2014Help.pdf" from the program folder. Every error is ignored: a missing document
// leaves the view empty.
//
// The PDF view comes from the view module beside the executable (see
// app/helpview/helpview.h), loaded when the first viewer is made. Should the module be
// missing or unloadable, the viewer shows why in the view's place instead of the document,
// and the next viewer looks for the module afresh.

#include <QWidget>

#include "store/programfolder.h"

namespace gravon {

class HelpView;

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    // The view from the module beside the executable (ViewModulePath()).
    frmBrowser(const ProgramFolder& folder, QWidget* parent);
    // The view from the module at `viewModule`.
    frmBrowser(const ProgramFolder& folder, const QString& viewModule, QWidget* parent);

    // Show it, size the view and open the document.
    void Form_Load();

    // The view's place for an inner size: at 45, 15 twips, 100 twips narrower and lower
    // than the inner area, never below 0.
    static QRect BrowserGeometry(const QSize& inner);

    // The view module: its one fixed name in the executable's folder.
    static QString ViewModulePath();

    // The PDF view; without the view module, a label that says why the help cannot be
    // shown.
    QWidget* brwWebBrowser;
    // The view's document (a QPdfDocument), or null without the view module.
    QObject* document() const { return document_; }
    // Why the view module could not be used; empty when it could.
    const QString& viewError() const { return viewError_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramFolder folder_;
    HelpView* view_ = nullptr;
    QObject* document_ = nullptr;
    QString viewError_;
};

}  // namespace gravon
