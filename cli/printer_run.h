#pragma once

#include "cli/printer_target.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QEventLoop;

namespace tessaly {

class CCommonUtil;
class CDev;
class TimerHost;

namespace cli {

// How one printer's work ended.
struct JobResult {
    bool ok = false;
    bool stopped = false;           // an interrupt ended the work before it was complete
    std::string detail;             // the result line's text after "OK ", "FAILED " or "STOPPED "
    std::vector<std::string> notes; // lines before the result line (each gets the printer's name)
    bool differs = false;           // settings diff: a setting differs
    QByteArray document;            // what the command hands over (settings file, identity)
};

JobResult Succeeded(std::string detail);
JobResult Failed(std::string reason);
// The work was ended by an interrupt; detail says what the printer got.
JobResult Stopped(std::string detail);

class JobContext;

// Asks every printer's work to stop at its next safe point. Request may be
// called from any thread; each printer's own thread then takes the stop in
// its event loop, between two steps of its run (JobContext::RunLoop).
class StopRequest {
public:
    void Request();
    bool Requested() const { return requested_.load(); }

private:
    friend class JobContext;
    void Add(JobContext* context);
    void Remove(JobContext* context);

    std::atomic<bool> requested_{false};
    std::mutex mutex_;
    std::vector<JobContext*> contexts_;
};

// What a job has while it runs on its printer's own thread: the printer
// object with its link, the thread's timer host and its event loop.
class JobContext {
public:
    // stop may be null: the work is then never asked to stop.
    JobContext(CCommonUtil& printer, TimerHost& timers, QEventLoop& loop, std::function<void(int)> progress,
               StopRequest* stop = nullptr);
    ~JobContext();
    JobContext(const JobContext&) = delete;
    JobContext& operator=(const JobContext&) = delete;

    CCommonUtil& printer;
    TimerHost& timers;

    // Runs the thread's event loop (the step timers fire in it) until Quit;
    // returns at once when Quit came before. When a stop is requested while
    // it runs, or was requested before, onStop is called once, in this
    // thread, between two events: between two steps of the run, where no
    // printer command is half sent. It decides whether the run stops there
    // (and then calls Quit) or goes on to its end. Without onStop the run
    // always goes on to its end.
    void RunLoop(const std::function<void()>& onStop = {});
    void Quit();
    // Whether a stop has been requested.
    bool StopRequested() const { return stop_ && stop_->Requested(); }
    // The printer's share of the progress bar, 0 to 100.
    void Progress(int percent) const;

private:
    friend class StopRequest;
    // Posts the stop to this thread's event loop (called from any thread).
    void Wake();
    void DeliverStop();

    QEventLoop& loop_;
    std::function<void(int)> progress_;
    StopRequest* stop_;
    std::function<void()> onStop_;
    bool stopDelivered_ = false;
    bool quit_ = false;
};

// The work of one command on one printer.
class PrinterJob {
public:
    virtual ~PrinterJob() = default;
    virtual JobResult Run(JobContext& context) = 0;
};

using JobFactory = std::function<std::unique_ptr<PrinterJob>()>;

// Runs one job per target, all at once: each on its own thread, with its own
// printer object and link, timer host and event loop, so that a silent or
// failing printer holds up none of the others. progress(index, percent) and
// ended(index, result) are called from the printer's thread. The calling
// thread runs its event loop meanwhile (its socket notifiers and timers
// work) and the printer threads block SIGINT and SIGTERM, so that those
// signals reach the calling thread alone. stop asks every job to stop.
// Returns when every job has ended.
void RunOnEveryPrinter(const std::vector<PrinterTarget>& targets, const JobFactory& makeJob,
                       const std::function<void(std::size_t, int)>& progress,
                       const std::function<void(std::size_t, const JobResult&)>& ended, StopRequest& stop);

// Serialises the use of the settings store from the printer threads: the
// store's connection may be used by one thread at a time. Held around every
// call that reads or writes the store (the registry copy of the settings
// record, the NV count of numbered printers, the COM name overrides).
std::mutex& StoreMutex();

// Whether opening this link consults the settings store (a COM name, which
// may be overridden there).
bool OpeningReadsStore(const CDev& link);

// Opens the link (CDev::Connect), holding StoreMutex when opening it reads
// the store.
int ConnectLink(CDev& link);

} // namespace cli
} // namespace tessaly
