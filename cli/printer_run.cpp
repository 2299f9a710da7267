/*
 * Runs one printer job per target, each on its own thread with its own printer object, timer host
 * and event loop, while the calling thread waits in its own loop until every thread has finished.
 * StopRequest keeps the live JobContexts of all threads under its mutex. Request posts a stop into
 * each context's loop, and RunLoop hands that stop once to the job's onStop callback, between two
 * events. A context registers itself when built and leaves when destroyed, and is declared after
 * its loop so it dies first. Link opens that read the settings store are serialised through one
 * process-wide mutex.
 */
#include "cli/printer_run.h"

#include "link/port_names.h"
#include "link/wire_trace.h"
#include "protocol/common_util.h"
#include "support/ui/timer_host.h"

#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <pthread.h>

namespace tessaly::cli {

JobResult Succeeded(std::string detail)
{
    JobResult result;
    result.ok = true;
    result.detail = std::move(detail);
    return result;
}

// ok and stopped stay false, so a result built this way reads as a failure.
JobResult Failed(std::string reason)
{
    JobResult result;
    result.detail = std::move(reason);
    return result;
}

JobResult Stopped(std::string detail)
{
    JobResult result;
    result.stopped = true;
    result.detail = std::move(detail);
    return result;
}

void StopRequest::Request()
{
    std::lock_guard lock(mutex_);
    // The flag is set under the lock that guards contexts_. A context added before this is woken
    // here, and one added later sees the flag through StopRequested at the start of RunLoop.
    requested_ = true;
    for (JobContext* context : contexts_)
        context->Wake();
}

void StopRequest::Add(JobContext* context)
{
    std::lock_guard lock(mutex_);
    contexts_.push_back(context);
}

void StopRequest::Remove(JobContext* context)
{
    std::lock_guard lock(mutex_);
    // Removing under the lock means Request never wakes a context that is being destroyed.
    contexts_.erase(std::remove(contexts_.begin(), contexts_.end(), context), contexts_.end());
}

JobContext::JobContext(CCommonUtil& printerObject, TimerHost& timerHost, QEventLoop& loop,
                       std::function<void(int)> progress, StopRequest* stop)
    : printer(printerObject), timers(timerHost), loop_(loop), progress_(std::move(progress)), stop_(stop)
{
    if (stop_)
        stop_->Add(this);
}

JobContext::~JobContext()
{
    // After this no stop is posted to the loop any more; one posted before
    // goes with the loop, which outlives this context on the same thread.
    if (stop_)
        stop_->Remove(this);
}

void JobContext::Wake()
{
    // Runs in this thread's loop: after the step that runs now has ended.
    QMetaObject::invokeMethod(&loop_, [this] { DeliverStop(); }, Qt::QueuedConnection);
}

void JobContext::DeliverStop()
{
    // At most one stop is delivered per RunLoop run, and none when the run has no onStop.
    if (stopDelivered_ || !onStop_)
        return;
    stopDelivered_ = true;
    onStop_();
}

void JobContext::RunLoop(const std::function<void()>& onStop)
{
    onStop_ = onStop;
    stopDelivered_ = false;
    // A stop that came while the job was outside the loop is taken now,
    // before the first step of this run.
    if (StopRequested())
        DeliverStop();
    // quit_ records a Quit that came before exec, for example from DeliverStop just above. The
    // loop is then not entered and left waiting, and the flag is reset for the next run.
    if (!quit_)
        loop_.exec();
    quit_ = false;
    onStop_ = nullptr;
}

void JobContext::Quit()
{
    quit_ = true;
    loop_.quit();
}

void JobContext::Progress(int percent) const
{
    if (progress_)
        progress_(percent);
}

void RunOnEveryPrinter(const std::vector<PrinterTarget>& targets, const JobFactory& makeJob,
                       const std::function<void(std::size_t, int)>& progress,
                       const std::function<void(std::size_t, const JobResult&)>& ended, StopRequest& stop)
{
    std::vector<std::unique_ptr<QThread>> threads;
    QEventLoop waiting;
    std::size_t running = targets.size();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        threads.emplace_back(QThread::create([&, i] {
            // The interrupt signals go to the calling thread, which turns
            // them into a stop request.
            sigset_t interrupts;
            sigemptyset(&interrupts);
            sigaddset(&interrupts, SIGINT);
            sigaddset(&interrupts, SIGTERM);
            pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);
            // Each thread builds its own printer object, so no link state is shared between
            // printers.
            CCommonUtil printer;
            printer.ConnectionParams = targets[i].params;
            printer.ApplyConnectionParams();
            if (auto trace = WireTrace::ProcessTrace())
                printer.link.SetTrace(trace, targets[i].label);
            JobResult result;
            {
                QtTimerHost timers;
                QEventLoop loop;
                JobContext context(printer, timers, loop, [&, i](int percent) { progress(i, percent); }, &stop);
                result = makeJob()->Run(context);
            }
            if (printer.link.connected)
                printer.link.Close();
            ended(i, result);
        }));
        // The handler runs in the calling thread, where waiting lives, so running is changed only
        // there. It is connected before start, so no finish is missed.
        QObject::connect(threads.back().get(), &QThread::finished, &waiting, [&] {
            if (--running == 0)
                waiting.quit();
        });
        threads.back()->start();
    }
    // With no targets, running is 0 and the loop is not entered.
    if (running > 0)
        waiting.exec();
    // finished is emitted just before a thread stops executing, so wait joins each thread before
    // its unique_ptr destroys it.
    for (auto& thread : threads)
        thread->wait();
}

std::mutex& StoreMutex()
{
    // A function-local static is built once, thread-safely, on first use.
    static std::mutex mutex;
    return mutex;
}

bool OpeningReadsStore(const CDev& link)
{
    return (link.portType == PortSerial || link.portType == PortBluetooth) && ComPortNumber(link.portName);
}

int ConnectLink(CDev& link)
{
    // TCP and USB links, and serial ones without a COM number, open without the lock, so they do
    // not wait for each other.
    if (!OpeningReadsStore(link))
        return link.Connect();
    std::lock_guard lock(StoreMutex());
    return link.Connect();
}

} // namespace tessaly::cli
