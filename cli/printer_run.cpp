#include "cli/printer_run.h"

#include "link/port_names.h"
#include "link/wire_trace.h"
#include "protocol/common_util.h"
#include "support/ui/timer_host.h"

#include <QEventLoop>
#include <QThread>

namespace tessaly::cli {

JobResult Succeeded(std::string detail)
{
    JobResult result;
    result.ok = true;
    result.detail = std::move(detail);
    return result;
}

JobResult Failed(std::string reason)
{
    JobResult result;
    result.detail = std::move(reason);
    return result;
}

JobContext::JobContext(CCommonUtil& printerObject, TimerHost& timerHost, QEventLoop& loop,
                       std::function<void(int)> progress)
    : printer(printerObject), timers(timerHost), loop_(loop), progress_(std::move(progress))
{
}

void JobContext::RunLoop()
{
    if (!quit_)
        loop_.exec();
    quit_ = false;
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
                       const std::function<void(std::size_t, const JobResult&)>& ended)
{
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        threads.emplace_back(QThread::create([&, i] {
            CCommonUtil printer;
            printer.ConnectionParams = targets[i].params;
            printer.ApplyConnectionParams();
            if (auto trace = WireTrace::ProcessTrace())
                printer.link.SetTrace(trace, targets[i].label);
            JobResult result;
            {
                QtTimerHost timers;
                QEventLoop loop;
                JobContext context(printer, timers, loop, [&, i](int percent) { progress(i, percent); });
                result = makeJob()->Run(context);
            }
            if (printer.link.connected)
                printer.link.Close();
            ended(i, result);
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
}

std::mutex& StoreMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool OpeningReadsStore(const CDev& link)
{
    return (link.portType == PortSerial || link.portType == PortBluetooth) && ComPortNumber(link.portName);
}

int ConnectLink(CDev& link)
{
    if (!OpeningReadsStore(link))
        return link.Connect();
    std::lock_guard lock(StoreMutex());
    return link.Connect();
}

} // namespace tessaly::cli
