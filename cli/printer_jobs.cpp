#include "cli/printer_jobs.h"

#include "firmware/firmware_send_loop.h"
#include "nv/common_nv.h"
#include "nv/nv_download_build.h"
#include "nv/nv_operation_steps.h"
#include "protocol/common_util.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/string_table.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tessaly::cli {

namespace {

constexpr int kPortOpenError = 181;   // "Port open error!"
constexpr int kModelNotMatched = 183; // "Printer model is not matched!"
constexpr int kNoVersion = 185;       // "Failed to get printer version!"
constexpr int kNoMsrMode = 199;       // "Failed to get MSR mode!"

std::string Text(int id)
{
    return LoadStringText(id);
}

// Connects and reads the model and the firmware version (which decides the
// command families). A printer that is no ZMP-T7 fails the model check; its
// firmware text is then read in the forms of the other families, as a
// printer object reads it before it has asked for the model. False with
// failure set when the printer cannot be identified.
bool ConnectAndIdentify(CCommonUtil& p, std::string& failure)
{
    if (ConnectLink(p.link) != 1) {
        failure = Text(kPortOpenError);
        return false;
    }
    const int model = p.CheckPrinter(IdStepModel);
    if (model == StatusMismatch) {
        p.ModelCode = ModelT5;
        if (ConnectLink(p.link) != 1) {
            failure = Text(kPortOpenError);
            return false;
        }
    } else if (model == StatusNoReply) {
        failure = "no reply from the printer";
        return false;
    } else if (model != StatusOk) {
        failure = Text(kModelNotMatched);
        return false;
    }
    if (p.CheckPrinter(IdStepVersion) != StatusOk) {
        failure = Text(kNoVersion);
        return false;
    }
    return true;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

// ---- identify ----------------------------------------------------------------

class IdentifyJob final : public PrinterJob {
public:
    JobResult Run(JobContext& c) override
    {
        CCommonUtil& p = c.printer;
        std::string failure;
        if (!ConnectAndIdentify(p, failure))
            return Failed(failure);
        // Each query is whole by itself: a stop is taken between them.
        const JobResult stopped = Stopped("while identifying the printer");
        if (c.StopRequested())
            return stopped;
        c.Progress(50);
        const int manufacturer = p.CheckPrinter(IdStepManufacturer);
        if (manufacturer != StatusOk)
            return Failed(manufacturer == StatusMismatch ? "the manufacturer is not QUORVEL"
                                                         : "no answer to the manufacturer query");
        if (c.StopRequested())
            return stopped;
        c.Progress(70);
        if (p.CheckPrinter(IdStepFontName) != StatusOk)
            return Failed("the double-byte font query could not be sent");
        if (c.StopRequested())
            return stopped;
        c.Progress(85);
        if (p.CheckPrinter(IdStepMsrSetValue) != StatusOk)
            return Failed(Text(kNoMsrMode));
        c.Progress(100);

        // The font reply keeps its header byte; a printer without a font
        // stays silent and leaves it empty.
        const std::string font = p.FontName.size() > 1 ? PrintableText(p.FontName.substr(1)) : std::string();
        char msr[8];
        std::snprintf(msr, sizeof msr, "0x%02X", p.MsrSetValue);
        // The model text is kept only when it is a ZMP-T7's.
        const std::string model = p.ModelName.empty() ? std::string("other than ZMP-T7") : PrintableText(p.ModelName);
        JobResult result = Succeeded("model " + model + ", firmware " +
                                     PrintableText(p.FirmwareText) + ", version " +
                                     std::to_string(p.VersionNumber) + ", manufacturer QUORVEL, font " +
                                     (font.empty() ? std::string("none") : font) + ", MSR set value " + msr);
        QJsonObject identity;
        identity[QStringLiteral("model")] = QString::fromStdString(PrintableText(p.ModelName));
        identity[QStringLiteral("zmpT7")] = p.ModelCode == ModelT7;
        identity[QStringLiteral("firmware")] = QString::fromStdString(PrintableText(p.FirmwareText));
        identity[QStringLiteral("version")] = p.VersionNumber;
        identity[QStringLiteral("manufacturer")] = QStringLiteral("QUORVEL");
        identity[QStringLiteral("font")] = QString::fromStdString(font);
        identity[QStringLiteral("msrSetValue")] = p.MsrSetValue;
        result.document = QJsonDocument(identity).toJson(QJsonDocument::Compact);
        return result;
    }
};

// ---- nv ------------------------------------------------------------------------

class NvLoopView final : public NvRunView {
public:
    explicit NvLoopView(JobContext& context) : context_(context) {}
    void ShowProgress(int progress) override { context_.Progress(progress); }
    void ShowStatus(const std::string&) override {}
    void EndRun(bool ok) override
    {
        ok_ = ok;
        context_.Quit();
    }
    bool ok_ = false;

private:
    JobContext& context_;
};

class NvJob final : public PrinterJob {
public:
    explicit NvJob(NvRequest request) : request_(std::move(request)) {}

    JobResult Run(JobContext& c) override
    {
        CCommonUtil& p = c.printer;
        nv_.Bind(p);
        nv_.printerChecked = 0;
        // The firmware version decides the command family.
        std::string failure;
        if (!ConnectAndIdentify(p, failure))
            return Failed(failure);
        numbered_ = UsesNumberedNvCommands(p.VersionNumber);

        std::string message;
        if (!RunOperation(c, NvReadKeyCodes, message))
            return stopped_ ? Stopped("before the image list was read") : Failed(message);
        switch (request_.action) {
        case NvRequest::List:
            return Succeeded(ListText());
        case NvRequest::Add:
            return Add(c);
        case NvRequest::Print:
            return Print(c);
        case NvRequest::Delete:
            return Delete(c);
        }
        return Failed("unknown NV operation");
    }

private:
    // Runs one operation of the NV steps; false when it failed or a stop
    // ended it (stopped_ then tells). A stop is taken through the steps'
    // cancel: before the operation's own step it ends the run there; a
    // download stops between two items, or, while a command is half sent,
    // only when the command is complete (itemsSent_ tells how many items the
    // printer got). Once the operation's own step has run, only reading the
    // list again and the finish are left, and the run goes on to its end so
    // that the line says what the printer holds. When stoppable is false
    // (the list read after a download) the run always goes on to its end.
    bool RunOperation(JobContext& c, int operation, std::string& message, const std::string& keyCode = {},
                      int index = 0, std::vector<const NvDownloadItem*> items = {}, bool stoppable = true)
    {
        NvLoopView view(c);
        NvOperationSteps steps(nv_, operation, c.timers, view);
        steps.keyCode = keyCode;
        steps.selectedIndex = index;
        steps.downloadList = std::move(items);
        // The list of a numbered printer is the count kept in the store.
        std::unique_lock<std::mutex> store(StoreMutex(), std::defer_lock);
        if (numbered_ && (operation == NvReadKeyCodes || operation == NvDeleteOne || operation == NvDeleteAll))
            store.lock();
        stopped_ = false;
        steps.Start();
        const auto onStop = [&] {
            const bool before = c.timers.IsRunning(NvOperationSteps::TimerStart) || c.timers.IsRunning(operation);
            if (steps.Ended() || (operation != NvDownload && !before))
                return;
            if (steps.RequestCancel()) {
                stopped_ = true;
                c.Quit();
            }
            // Otherwise a command is half sent: the steps end by themselves
            // once it is complete.
        };
        c.RunLoop(stoppable ? std::function<void()>(onStop) : std::function<void()>());
        if (steps.CancelPending() && !view.ok_)
            stopped_ = true;
        itemsSent_ = steps.ItemsSent();
        message = steps.Message();
        return view.ok_ && !stopped_;
    }

    std::string ListText() const
    {
        if (nv_.keyCodes.empty())
            return "no images";
        const std::size_t n = nv_.keyCodes.size();
        return std::to_string(n) + (numbered_ ? " numbered" : "") + (n == 1 ? " image: " : " images: ") +
               Joined(nv_.keyCodes, " ");
    }

    JobResult Add(JobContext& c)
    {
        if (numbered_ && !request_.key.empty())
            return Failed("this printer numbers its images; it takes no key code (--key)");
        if (!request_.key.empty() &&
            std::find(nv_.keyCodes.begin(), nv_.keyCodes.end(), request_.key) != nv_.keyCodes.end())
            return Failed("the printer already holds an image with key code " + request_.key);
        for (const std::string& file : request_.files) {
            int error = 0;
            auto entry = nv_.CreateImageEntry(static_cast<int>(nv_.images.size()) + 1, file,
                                              static_cast<std::uint32_t>(request_.brightness), error);
            if (!entry)
                return Failed(file + ": the file does not load as an image");
            if (nv_.AddImage(entry) != StatusOk)
                return Failed(file + ": " + NvBuildFailureText(StatusCapacityExceeded));
        }
        NvCodeQuestion givenKey;
        if (!request_.key.empty())
            givenKey = [this](const NvImageEntry&, const std::vector<std::string>&) {
                return std::optional<std::string>(request_.key);
            };
        NvBuildResult built = BuildNvDownload(nv_, numbered_, givenKey);
        if (built.stop != NvBuildStop::None) {
            nv_.DestroyDownloadItems();
            if (built.stop == NvBuildStop::NoFreeCode)
                return Failed(built.image->path + ": no free key code is left");
            return Failed(built.image->path + ": " + NvBuildFailureText(built.status));
        }
        std::vector<std::string>& codes = built.codes;
        std::vector<const NvDownloadItem*> items;
        for (const auto& item : nv_.downloadItems)
            items.push_back(item.get());
        nv_.printerChecked = 0;
        std::string message;
        const bool sent = RunOperation(c, NvDownload, message, {}, 0, items);
        nv_.DestroyDownloadItems();
        if (stopped_) {
            const std::size_t got = itemsSent_;
            if (got == 0)
                return Stopped("before any image was sent; nothing was downloaded");
            if (got == items.size())
                return Stopped("after all " + std::to_string(got) + " images were sent; the list was not read again");
            codes.resize(std::min(codes.size(), got));
            return Stopped("after " + std::to_string(got) + " of " + std::to_string(items.size()) + " images" +
                           (codes.empty() ? "" : " (" + Joined(codes, " ") + ")") +
                           "; each image sent is whole, the others were not sent");
        }
        if (!sent)
            return Failed(message);
        if (numbered_) {
            // The printer cannot list numbered images: the count of this
            // download is kept for the next list, as the manager keeps it.
            nv_.imageCount = static_cast<std::int32_t>(items.size());
            std::lock_guard lock(StoreMutex());
            RegWriteDword(RegistryStore::Default(), kNvKey, kNvCountValue,
                          static_cast<std::uint32_t>(nv_.imageCount));
        }
        nv_.printer->GetClock().SleepMs(NvOperationSteps::kAfterDownloadMs);
        nv_.keyCodes.clear();
        if (!RunOperation(c, NvReadKeyCodes, message, {}, 0, {}, false))
            return Failed("downloaded, but the list could not be read again: " + message);
        const std::string what = std::to_string(items.size()) + (items.size() == 1 ? " image" : " images");
        return Succeeded("downloaded " + what + (codes.empty() ? "" : " as " + Joined(codes, " ")) + "; " +
                         ListText());
    }

    // The position of the image KEY in the printer's list; -1 when absent.
    int Position(const std::string& key) const
    {
        if (numbered_) {
            int number = -1;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
            if (ec != std::errc() || end != key.data() + key.size() || number < 0 ||
                number >= static_cast<int>(nv_.keyCodes.size()))
                return -1;
            return number;
        }
        const auto it = std::find(nv_.keyCodes.begin(), nv_.keyCodes.end(), key);
        return it == nv_.keyCodes.end() ? -1 : static_cast<int>(it - nv_.keyCodes.begin());
    }

    JobResult Print(JobContext& c)
    {
        std::string message;
        if (request_.all) {
            nv_.imageCount = static_cast<std::int32_t>(nv_.keyCodes.size());
            if (!RunOperation(c, NvPrintAll, message))
                return stopped_ ? Stopped("before printing; nothing was printed") : Failed(message);
            return Succeeded("printed " + std::to_string(nv_.keyCodes.size()) +
                             (nv_.keyCodes.size() == 1 ? " image" : " images"));
        }
        const int position = Position(request_.key);
        if (position < 0)
            return Failed("the printer holds no image " + request_.key);
        if (!RunOperation(c, NvPrintOne, message, request_.key, position))
            return stopped_ ? Stopped("before printing; nothing was printed") : Failed(message);
        return Succeeded("printed " + request_.key);
    }

    JobResult Delete(JobContext& c)
    {
        std::string message;
        if (request_.all) {
            if (!RunOperation(c, NvDeleteAll, message))
                return stopped_ ? Stopped("before deleting; nothing was deleted") : Failed(message);
            if (numbered_) {
                // The printer holds none now; the kept count says so.
                std::lock_guard lock(StoreMutex());
                RegWriteDword(RegistryStore::Default(), kNvKey, kNvCountValue, 0);
                nv_.keyCodes.clear();
            }
            return Succeeded("deleted all images; " + ListText());
        }
        if (numbered_)
            return Failed(NvRunTextOf(NvRunText::NotSupported).substr(1) + " (numbered images: delete --all)");
        if (Position(request_.key) < 0)
            return Failed("the printer holds no image " + request_.key);
        if (!RunOperation(c, NvDeleteOne, message, request_.key))
            return stopped_ ? Stopped("before deleting; nothing was deleted") : Failed(message);
        return Succeeded("deleted " + request_.key + "; " + ListText());
    }

    NvRequest request_;
    CCommonNv nv_;
    bool numbered_ = false;
    bool stopped_ = false;      // the last operation was ended by a stop
    std::size_t itemsSent_ = 0; // items the last download sent whole
};

// ---- firmware ------------------------------------------------------------------

class FirmwareLoopView final : public FirmwareSendView {
public:
    explicit FirmwareLoopView(JobContext& context) : context_(context) {}
    void SendBegins() override {}
    void ShowProgress(int percent, std::size_t sent) override
    {
        context_.Progress(percent);
        sent_ = sent;
    }
    void SendEnded(FirmwareSendResult result) override
    {
        result_ = result;
        context_.Quit();
    }
    FirmwareSendResult result_ = FirmwareSendResult::PortOpenError;
    std::size_t sent_ = 0;

private:
    JobContext& context_;
};

std::string FirmwareFailure(FirmwareSendResult result)
{
    switch (result) {
    case FirmwareSendResult::Sent:
        return {};
    case FirmwareSendResult::FileOpenError:
        return "the firmware file cannot be opened";
    case FirmwareSendResult::FileEmpty:
        return "the firmware file is empty";
    case FirmwareSendResult::FileTooLarge:
        return "the firmware file is too large to be a firmware image";
    case FirmwareSendResult::PortOpenError:
        return Text(kPortOpenError);
    case FirmwareSendResult::PieceFailed:
    case FirmwareSendResult::LastPieceFailed:
        return "the printer did not take the firmware completely";
    }
    return "unknown result";
}

class FirmwareJob final : public PrinterJob {
public:
    explicit FirmwareJob(std::string path) : path_(std::move(path)) {}
    // A firmware transfer is not stopped once it has begun: the printer
    // takes the bytes as its new firmware image, and a half-sent image can
    // leave it without a working firmware, which is worse than the wait for
    // the rest. A stop before the start sends nothing.
    JobResult Run(JobContext& c) override
    {
        if (c.StopRequested())
            return Stopped("before the firmware was sent; nothing was sent");
        FirmwareLoopView view(c);
        FirmwareSendLoop loop(c.printer.link, c.timers, view);
        bool started = false;
        {
            // The loop opens the link itself.
            std::unique_lock<std::mutex> store(StoreMutex(), std::defer_lock);
            if (OpeningReadsStore(c.printer.link))
                store.lock();
            started = loop.Start(path_);
        }
        if (started)
            c.RunLoop();
        if (view.result_ != FirmwareSendResult::Sent)
            return Failed(FirmwareFailure(view.result_) +
                          (view.sent_ ? " (" + std::to_string(view.sent_) + " bytes sent)" : std::string()));
        return Succeeded("sent " + std::to_string(view.sent_) + " bytes");
    }

private:
    std::string path_;
};

} // namespace

std::string PrintableText(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            text += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            text += hex;
        }
    }
    return text;
}

std::unique_ptr<PrinterJob> MakeIdentifyJob()
{
    return std::make_unique<IdentifyJob>();
}

std::unique_ptr<PrinterJob> MakeNvJob(NvRequest request)
{
    return std::make_unique<NvJob>(std::move(request));
}

std::unique_ptr<PrinterJob> MakeFirmwareJob(std::string path)
{
    return std::make_unique<FirmwareJob>(std::move(path));
}

} // namespace tessaly::cli
