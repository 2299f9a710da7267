#include "cli/settings_jobs.h"

#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "protocol/settings_file.h"
#include "protocol/status_code.h"
#include "settings_ui/vmsm_read_start.h"
#include "settings_ui/vmsm_transfer_steps.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/string_table.h"

namespace tessaly::cli {

namespace {

constexpr int kPortOpenError = 181; // "Port open error!", as the read run says it

// One run of the settings runner's steps shown on a part of the printer's
// progress bar.
class TransferLoopView final : public TransferView {
public:
    TransferLoopView(JobContext& context, int from, int to) : context_(context), from_(from), to_(to) {}
    void ShowProgress(int progress, const std::string&) override
    {
        context_.Progress(from_ + progress * (to_ - from_) / StepRunner::kProgressMax);
    }
    void EndTransfer(bool ok) override
    {
        ok_ = ok;
        context_.Quit();
    }
    bool ok_ = false;

private:
    JobContext& context_;
    int from_;
    int to_;
};

// What the printer did, after the runner's own failure text.
std::string FailureCause(int status)
{
    switch (status) {
    case StatusNoReply:
        return " (no reply from the printer)";
    case StatusWriteFailed:
        return " (the printer did not take the command; the connection may be lost)";
    case StatusUnexpectedReply:
        return " (the printer's reply was not the expected one)";
    case StatusNotConnected:
        return " (the link was closed)";
    default:
        return "";
    }
}

enum class Transfer { Ok, Failed, Stopped };

// One run of the runner's steps. A stop ends it between two steps. The
// write and factory-default blocks are each one step, from the setting
// mode's begin to its end, so the printer is never left in its setting mode;
// once such a step has run only the finish is due, whose pause lets the
// printer take the settings: the run then goes on to its end.
Transfer RunTransfer(JobContext& c, CCommonVmsm& vmsm, int mode, int from, int to, std::string& message)
{
    TransferLoopView view(c, from, to);
    VmsmTransferSteps steps(vmsm, mode, c.timers, view);
    bool stopped = false;
    steps.Start();
    c.RunLoop([&] {
        if (steps.Ended() || c.timers.IsRunning(VmsmTransferSteps::TimerFinish))
            return;
        steps.Stop();
        stopped = true;
        c.Quit();
    });
    message = steps.Message() + FailureCause(steps.FailedStatus());
    return stopped ? Transfer::Stopped : view.ok_ ? Transfer::Ok : Transfer::Failed;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

class SettingsJob final : public PrinterJob {
public:
    explicit SettingsJob(SettingsRequest request) : request_(std::move(request)) {}

    JobResult Run(JobContext& c) override
    {
        CCommonUtil& p = c.printer;
        CCommonVmsm vmsm(&p);
        {
            std::lock_guard lock(StoreMutex());
            PrepareVmsmRead(RegistryStore::Default(), kTessalyKey, p, vmsm);
        }
        // The read run opens the link when it is closed; it is opened here
        // so that a COM name is looked up in the store under its lock.
        if (ConnectLink(p.link) != 1)
            return Failed(LoadStringText(kPortOpenError));
        const bool writes = request_.action == SettingsRequest::Write ||
                            request_.action == SettingsRequest::FactoryDefault;
        const int readEnd = writes ? 50 : 100;
        std::string message;
        switch (RunTransfer(c, vmsm, VmsmTransferSteps::ModeRead, 0, readEnd, message)) {
        case Transfer::Ok:
            break;
        case Transfer::Failed:
            return Failed(message);
        case Transfer::Stopped:
            return Stopped(writes ? std::string("while reading the printer; nothing was written")
                                  : std::string("while reading the settings"));
        }
        const SettingsFileOrigin origin{p.ModelName, p.FirmwareText, p.VersionNumber};

        switch (request_.action) {
        case SettingsRequest::Read: {
            JobResult result = Succeeded("read the settings of " + p.ModelName + " " + p.FirmwareText);
            result.document = WriteSettingsFile(vmsm.Settings(), origin);
            return result;
        }
        case SettingsRequest::Diff: {
            const auto differences = DiffSettingsFile(*request_.file, origin, vmsm.Settings());
            JobResult result = Succeeded(differences.empty() ? std::string("no setting differs")
                                         : std::to_string(differences.size()) +
                                               (differences.size() == 1 ? " setting differs" : " settings differ"));
            for (const SettingsDifference& d : differences)
                result.notes.push_back(d.name + ": file " + d.fileValue + ", printer " + d.printerValue);
            result.differs = !differences.empty();
            return result;
        }
        case SettingsRequest::Write: {
            std::vector<std::string> skipped;
            std::string error;
            if (!ApplySettingsFile(*request_.file, origin, vmsm.Settings(), skipped, error))
                return Failed(error + "; nothing was written");
            switch (RunTransfer(c, vmsm, VmsmTransferSteps::ModeWrite, readEnd, 100, message)) {
            case Transfer::Ok:
                break;
            case Transfer::Failed:
                return Failed(message);
            case Transfer::Stopped:
                return Stopped("before writing; nothing was written");
            }
            return Succeeded("written" + (skipped.empty() ? std::string()
                                          : "; skipped, this firmware cannot take them: " + Joined(skipped)));
        }
        case SettingsRequest::FactoryDefault:
            switch (RunTransfer(c, vmsm, VmsmTransferSteps::ModeFactoryDefault, readEnd, 100, message)) {
            case Transfer::Ok:
                return Succeeded("factory settings restored");
            case Transfer::Failed:
                return Failed(message);
            case Transfer::Stopped:
                break;
            }
            return Stopped("before the factory settings were restored; nothing was written");
        }
        return Failed("unknown settings operation");
    }

private:
    SettingsRequest request_;
};

} // namespace

std::unique_ptr<PrinterJob> MakeSettingsJob(SettingsRequest request)
{
    return std::make_unique<SettingsJob>(std::move(request));
}

} // namespace tessaly::cli
