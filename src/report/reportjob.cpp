#include "report/reportjob.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace gravon {

namespace {

// How soon a job that waits for work done elsewhere looks again.
constexpr std::chrono::milliseconds kLookAgain(10);

// The threads of workers that have gone while their work ran: the end of the program
// waits for each.
QList<QPointer<QThread>>& Detached() {
    static QList<QPointer<QThread>> threads;
    return threads;
}

void WaitForDetached() {
    for (const QPointer<QThread>& thread : std::exchange(Detached(), {})) {
        if (!thread) continue;
        thread->wait();
        delete thread.data();
    }
}

}  // namespace

ReportJob::ReportJob(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}

ReportJob::~ReportJob() { delete dialog_.data(); }

void ReportJob::cancel() {
    cancelled_ = true;
    if (loop_) loop_->quit();
}

bool ReportJob::run(const Slice& slice) {
    if (cancelled_) return false;
    bool finished = false;
    QTimer next;
    next.setSingleShot(true);
    QEventLoop loop;
    // One slice, and the next one planned; the loop ends after the last.
    const auto step = [&] {
        if (cancelled_) return loop.quit();
        ReportProgress progress;
        finished = slice(progress);
        if (finished || cancelled_) return loop.quit();
        show(progress);
        next.start(progress.waiting ? kLookAgain : std::chrono::milliseconds(0));
    };
    connect(&next, &QTimer::timeout, &loop, step);
    // A job of one slice is done at once.
    step();
    if (finished || cancelled_) return finished && !cancelled_;
    QEventLoop* outer = std::exchange(loop_, &loop);
    loop.exec();
    loop_ = outer;
    return finished && !cancelled_;
}

void ReportJob::show(const ReportProgress& progress) {
    if (!dialog_) {
        dialog_ = new QProgressDialog(parent_);
        dialog_->setObjectName(QStringLiteral("reportProgress"));
        // It tells how far the job is; the window the user works in keeps the keyboard.
        dialog_->setAttribute(Qt::WA_ShowWithoutActivating);
        dialog_->setWindowTitle(title_);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(static_cast<int>(kReportProgressDelay.count()));
        dialog_->setValue(0);  // shown after the delay
        connect(dialog_, &QProgressDialog::canceled, this, &ReportJob::cancel);
    }
    dialog_->setLabelText(progress.text);
    if (dialog_->maximum() != progress.total) dialog_->setRange(0, progress.total);
    dialog_->setValue(progress.done);
}

ReportWorker::ReportWorker(std::function<void()> work, QObject* parent) : QObject(parent) {
    static const bool waited = (qAddPostRoutine(WaitForDetached), true);
    Q_UNUSED(waited);
    thread_ = QThread::create(std::move(work));
    thread_->setObjectName(QStringLiteral("reportWorker"));
    thread_->setParent(this);
    connect(thread_, &QThread::finished, this, &ReportWorker::finish);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
}

ReportWorker::~ReportWorker() {
    if (!thread_ || thread_->isFinished()) return;
    // Its work goes on without it; the thread deletes itself when done.
    thread_->setParent(nullptr);
    Detached().append(thread_);
}

void ReportWorker::wait() {
    if (thread_) thread_->wait();
    done_ = true;
}

void ReportWorker::finish() {
    if (done_) return;
    if (thread_) thread_->wait();  // its work has ended: what it made is there to take
    done_ = true;
    emit done();
}

}  // namespace gravon
