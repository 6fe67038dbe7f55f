#pragma once
// The long work of a print or an export kept out of the windows' way: done a slice at a
// time between the events of the window thread, with a progress dialog after a moment
// whose Cancel ends it; or done on a thread of its own, which nobody waits for.

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class QEventLoop;
class QProgressDialog;
class QThread;
class QWidget;

namespace gravon {

// How long a slice of a job takes at most (a page under way is finished first), and how
// long a job runs before its progress dialog shows.
inline constexpr std::chrono::milliseconds kReportSlice(15);
inline constexpr std::chrono::milliseconds kReportProgressDelay(300);

// How far a job is: `done` of `total` (pages; a total of 0 says how far is not known),
// told as `text`. `waiting`: the job waits for work done elsewhere (on another thread,
// or the preview's own layout) and looks again a little later.
struct ReportProgress {
    QString text;
    int done = 0;
    int total = 0;
    bool waiting = false;
};

// A job run a slice at a time while the thread's events go on. After kReportProgressDelay
// a progress dialog (objectName "reportProgress", a window of `parent`, not modal) shows
// how far it is, with Cancel. The windows answer meanwhile; whoever runs a job keeps its
// own commands from starting another while it runs.
class ReportJob : public QObject {
    Q_OBJECT
public:
    // `slice` does about kReportSlice of the work and tells how far it is; true once done.
    using Slice = std::function<bool(ReportProgress&)>;
    ReportJob(QWidget* parent, QString title);
    ~ReportJob() override;

    // Run the slices until the last (true), or until the job is cancelled (false): by the
    // dialog's Cancel, by cancel(), or by the end of the program's event loop. A job may run
    // several times in a row (one step after another), under one dialog.
    bool run(const Slice& slice);
    // End the job after the slice under way.
    void cancel();
    bool isCancelled() const { return cancelled_; }

private:
    void show(const ReportProgress& progress);

    QPointer<QWidget> parent_;
    QString title_;
    QPointer<QProgressDialog> dialog_;
    QEventLoop* loop_ = nullptr;
    bool cancelled_ = false;
};

// Work on a thread of its own for the thread that makes this: `work` runs there, and once
// it has run, done() is emitted here. Deleting this does not wait for the work: the thread
// ends on its own, and what `work` holds goes with it; the end of the program waits for
// it. The thread is a child of this (objectName "reportWorker") while it is this one's.
class ReportWorker : public QObject {
    Q_OBJECT
public:
    explicit ReportWorker(std::function<void()> work, QObject* parent = nullptr);
    ~ReportWorker() override;

    bool isDone() const { return done_; }
    // Wait for the work to end (holding this thread up); done() is not emitted after it.
    void wait();

signals:
    void done();

private:
    void finish();

    QPointer<QThread> thread_;
    bool done_ = false;
};

}  // namespace gravon
