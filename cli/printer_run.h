#pragma once

#include "cli/printer_target.h"

#include <QByteArray>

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
    std::string detail;             // the result line's text after "OK " or "FAILED "
    std::vector<std::string> notes; // lines before the result line (each gets the printer's name)
    bool differs = false;           // settings diff: a setting differs
    QByteArray document;            // what the command hands over (settings file, identity)
};

JobResult Succeeded(std::string detail);
JobResult Failed(std::string reason);

// What a job has while it runs on its printer's own thread: the printer
// object with its link, the thread's timer host and its event loop.
class JobContext {
public:
    JobContext(CCommonUtil& printer, TimerHost& timers, QEventLoop& loop, std::function<void(int)> progress);

    CCommonUtil& printer;
    TimerHost& timers;

    // Runs the thread's event loop (the step timers fire in it) until Quit;
    // returns at once when Quit came before.
    void RunLoop();
    void Quit();
    // The printer's share of the progress bar, 0 to 100.
    void Progress(int percent) const;

private:
    QEventLoop& loop_;
    std::function<void(int)> progress_;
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
// ended(index, result) are called from the printer's thread. Returns when
// every job has ended.
void RunOnEveryPrinter(const std::vector<PrinterTarget>& targets, const JobFactory& makeJob,
                       const std::function<void(std::size_t, int)>& progress,
                       const std::function<void(std::size_t, const JobResult&)>& ended);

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
