/*
 * Runs one command line from parsing to exit status. The request is parsed, its files are checked
 * before any printer is contacted, and the printers are resolved and checked for duplicates. Each
 * resolved printer then runs a job made by the same factory, while a ProgressBoard shows progress
 * and result lines. The ended callback is the one place a printer's result is finished: it writes
 * the file for settings read -o, stores the result under the target's index and prints its line.
 * Documents for standard output are built only after every printer has ended, and the exit status
 * comes last, with an interrupt outranking failures.
 */
#include "cli/cli_app.h"

#include "cli/command_line.h"
#include "cli/interrupt_watch.h"
#include "cli/printer_jobs.h"
#include "cli/printer_run.h"
#include "cli/printer_target.h"
#include "cli/progress_board.h"
#include "cli/settings_jobs.h"
#include "firmware/firmware_file.h"
#include "link/usb_discovery.h"
#include "link/wire_trace.h"
#include "link/cdev.h"
#include "nv/common_nv.h"
#include "protocol/settings_file.h"
#include "support/registry_store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <memory>

namespace tessaly::cli {

namespace {

// Prefix of every message this file writes to err: usage errors, input and trace errors, and the
// interrupt note.
constexpr const char* kProgram = "tessaly: ";

// What CheckInput has already read and FactoryFor hands on to the jobs; only settings write and
// diff fill it. The parsed file is held as a shared const object, so every printer's request
// refers to the one parsed copy.
struct Input {
    std::shared_ptr<const SettingsFile> settingsFile;
};

// Checks the files of the command before any printer is contacted. False
// with a message when one is unusable.
bool CheckInput(const CliRequest& r, Input& input, std::string& message)
{
    switch (r.command) {
    case Command::SettingsWrite:
    case Command::SettingsDiff: {
        // CheckArguments accepts exactly one FILE for these commands, so front() is that file.
        const std::string& path = r.files.front();
        QFile file(QString::fromLocal8Bit(path.c_str()));
        if (!file.open(QIODevice::ReadOnly)) {
            message = path + ": cannot be read (" + file.errorString().toStdString() + ")";
            return false;
        }
        // Parsed into a fresh object and moved into input only on success, so a failed parse
        // leaves input.settingsFile null.
        auto parsed = std::make_shared<SettingsFile>();
        std::string error;
        if (!ReadSettingsFile(file.readAll(), *parsed, error)) {
            message = path + ": " + error;
            return false;
        }
        input.settingsFile = std::move(parsed);
        return true;
    }
    case Command::NvAdd:
        // Each image is converted here with the real brightness only to prove that it can be. The
        // entry is then dropped and the error code is not read; the job gets only the paths and
        // the brightness.
        for (const std::string& path : r.files) {
            CCommonNv nv;
            int error = 0;
            if (!nv.CreateImageEntry(1, path, static_cast<std::uint32_t>(r.brightness), error)) {
                message = path + ": not an image file that can be read (BMP, PNG ...)";
                return false;
            }
        }
        return true;
    case Command::Firmware: {
        std::string bytes;
        // The bytes read are dropped and only the status counts here; the firmware job gets just
        // the path.
        switch (ReadFirmwareFile(r.files.front(), bytes)) {
        case FirmwareFileStatus::Read:
            return true;
        case FirmwareFileStatus::CannotOpen:
            message = r.files.front() + ": cannot be opened as a file";
            return false;
        case FirmwareFileStatus::Empty:
            message = r.files.front() + ": the file is empty";
            return false;
        case FirmwareFileStatus::TooLarge:
            message = r.files.front() + ": the file is too large to be a firmware image";
            return false;
        }
        return false;
    }
    default:
        return true;
    }
}

// Builds the factory that RunOnEveryPrinter calls for the printers. Each lambda captures its own
// copy of the request, so every call makes a fresh job from the same values. Any other command
// gets an empty JobFactory.
JobFactory FactoryFor(const CliRequest& r, const Input& input)
{
    switch (r.command) {
    case Command::Identify:
        return [] { return MakeIdentifyJob(); };
    case Command::SettingsRead:
    case Command::SettingsWrite:
    case Command::SettingsDiff:
    case Command::SettingsFactoryDefault: {
        // Maps the four settings commands onto SettingsRequest actions; the last branch can only
        // be SettingsFactoryDefault, the one case label left.
        SettingsRequest request;
        request.action = r.command == Command::SettingsRead    ? SettingsRequest::Read
                         : r.command == Command::SettingsWrite ? SettingsRequest::Write
                         : r.command == Command::SettingsDiff  ? SettingsRequest::Diff
                                                               : SettingsRequest::FactoryDefault;
        request.file = input.settingsFile;
        return [request] { return MakeSettingsJob(request); };
    }
    case Command::NvList:
    case Command::NvAdd:
    case Command::NvPrint:
    case Command::NvDelete: {
        NvRequest request;
        request.action = r.command == Command::NvList  ? NvRequest::List
                         : r.command == Command::NvAdd ? NvRequest::Add
                         : r.command == Command::NvPrint ? NvRequest::Print
                                                         : NvRequest::Delete;
        request.files = r.files;
        request.brightness = r.brightness;
        request.key = r.key;
        request.all = r.all;
        return [request] { return MakeNvJob(request); };
    }
    case Command::Firmware: {
        const std::string path = r.files.front();
        return [path] { return MakeFirmwareJob(path); };
    }
    default:
        return {};
    }
}

// Gives one line per note, then the status line. ok is tested before stopped, so a printer whose
// work was complete reads OK even after an interrupt; label "p1" with detail "done" gives "p1: OK
// done".
std::string ResultLine(const std::string& label, const JobResult& result)
{
    std::string text;
    for (const std::string& note : result.notes)
        text += label + ": " + note + "\n";
    return text + label + (result.ok ? ": OK " : result.stopped ? ": STOPPED " : ": FAILED ") + result.detail + "\n";
}

// QSaveFile writes to a temporary file and replaces the target only at commit, so a failed write
// leaves any earlier file at path as it was. A short write also counts as a failure.
bool WriteWholeFile(const std::string& path, const QByteArray& bytes, std::string& error)
{
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = "cannot write " + path + " (" + file.errorString().toStdString() + ")";
        return false;
    }
    return true;
}

} // namespace

std::string FileNamePart(const std::string& label)
{
    std::string part = label;
    for (char& c : part) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '-' || c == '_';
        if (!keep)
            c = '_';
    }
    return part;
}

int RunTessaly(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, bool errIsTerminal)
{
    CliRequest request;
    std::string error;
    if (!ParseCommandLine(args, request, error)) {
        // ParseCommandLine sets request.command even when it fails, so the usage shown is the
        // command's own whenever the command was recognised.
        std::fprintf(err, "%s%s\n%s", kProgram, error.c_str(), UsageText(request.command).c_str());
        return kExitUsage;
    }
    if (request.help) {
        std::fputs(HelpText(request.command).c_str(), out);
        return kExitOk;
    }
    if (request.version) {
        std::fprintf(out, "tessaly %s\n", TESSALY_VERSION);
        return kExitOk;
    }

    Input input;
    if (!CheckInput(request, input, error)) {
        std::fprintf(err, "%s%s\nNothing was sent to any printer.\n", kProgram, error.c_str());
        return kExitBadInput;
    }

    // The store is opened here, before any printer thread uses it.
    RegistryStore& store = RegistryStore::Default();
    std::vector<PrinterTarget> targets;
    std::vector<std::string> unresolved; // "" for a target that resolved
    // With no printer option, the one saved target is used; the empty reason pushed for it marks
    // it as resolved.
    if (request.printers.empty()) {
        PrinterTarget saved;
        if (!SavedTarget(store, saved)) {
            std::fprintf(err, "%sno printer given (--tcp, --serial, --bluetooth or --usb) and tessaly-desk has no "
                              "saved communication setting\n%s",
                         kProgram, UsageText(request.command).c_str());
            return kExitUsage;
        }
        targets.push_back(saved);
        unresolved.emplace_back();
    }
    for (const PrinterSpec& spec : request.printers) {
        PrinterTarget target;
        std::string why;
        // A target that cannot be resolved is still kept, with its reason, so it fails with its
        // own line later instead of ending the run.
        ResolveTarget(spec, request.line, UdevUsbPrinterEnumerator::Instance(), CDev::DefaultSeam(), target, why);
        targets.push_back(target);
        unresolved.push_back(why);
    }

    // Two links to one printer would mix their commands on its line.
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (targets[i].label == targets[j].label) {
                // Each pair is compared once (j < i), on the labels resolution produced.
                std::fprintf(err, "%sprinter %s is named twice\n%s", kProgram, targets[i].label.c_str(),
                             UsageText(request.command).c_str());
                return kExitUsage;
            }

    // An explicit --trace file that cannot be opened ends the run before anything is sent, unlike
    // the TESSALY_TRACE case below.
    if (!request.traceFile.empty()) {
        auto trace = WireTrace::Open(request.traceFile, error);
        if (!trace) {
            std::fprintf(err, "%s%s\nNothing was sent to any printer.\n", kProgram, error.c_str());
            return kExitBadInput;
        }
        WireTrace::InstallProcessTrace(trace);
    } else {
        // TESSALY_TRACE=FILE, as for the windows programs: a file that cannot
        // be opened leaves the run untraced.
        std::string message;
        WireTrace::InstallRequested(std::string(), message);
        if (!message.empty())
            std::fprintf(err, "%sTESSALY_TRACE: %s\n", kProgram, message.c_str());
    }

    // In these two cases out carries only the document, so the board writes the result lines to
    // err instead.
    const bool documentToStdout =
        (request.command == Command::SettingsRead && request.output.empty()) ||
        (request.command == Command::Identify && request.json);
    // The progress bar is shown only on a terminal and only for commands other than identify and
    // nv list.
    const bool longWork = request.command != Command::Identify && request.command != Command::NvList;
    ProgressBoard board(documentToStdout ? err : out, err, errIsTerminal && longWork, targets.size());

    std::vector<JobResult> results(targets.size());
    // Finishes one printer's result, indexed in targets. For settings read -o, every %p becomes
    // the printer's FileNamePart. The search resumes at the replaced spot, and because
    // FileNamePart turns '%' into '_' the new text cannot hold %p, so the loop ends. Example:
    // "s-%p.json" for label "a:1" becomes "s-a_1.json". A write that fails turns an OK result into
    // a failure.
    const auto ended = [&](std::size_t i, const JobResult& given) {
        JobResult result = given;
        if (result.ok && request.command == Command::SettingsRead && !request.output.empty()) {
            std::string path = request.output;
            for (std::size_t at = path.find("%p"); at != std::string::npos; at = path.find("%p", at))
                path.replace(at, 2, FileNamePart(targets[i].label));
            std::string why;
            if (WriteWholeFile(path, result.document, why))
                result.detail += " into " + path;
            else
                result = Failed(why);
        }
        results[i] = result;
        board.SetDone(i);
        board.WriteLines(ResultLine(targets[i].label, result));
    };

    // Printers that could not even be named fail at once; the rest run.
    std::vector<PrinterTarget> running;
    // runningIndex[k] is the targets index of running[k]; the callbacks below get k and map it
    // back, so results and board rows keep target order.
    std::vector<std::size_t> runningIndex;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (unresolved[i].empty()) {
            running.push_back(targets[i]);
            runningIndex.push_back(i);
        } else {
            ended(i, Failed(unresolved[i]));
        }
    }
    // Ctrl-C or SIGTERM: every printer stops where no command is left half
    // sent and still gets its line; a second one ends the program at once.
    StopRequest stop;
    int interrupted = 0;
    {
        // The watch lives only for this block. Its handler writes the note and requests a stop
        // through stop; it does not end the program itself.
        InterruptWatch interrupts([&](int) {
            board.WriteNote(std::string(kProgram) +
                            "interrupted: each printer stops at its next safe point, where no command is left half "
                            "sent (a firmware transfer runs to its end); interrupt again (Ctrl-C) to end at once\n");
            stop.Request();
        });
        RunOnEveryPrinter(
            running, FactoryFor(request, input),
            [&](std::size_t i, int percent) { board.SetProgress(runningIndex[i], percent); },
            [&](std::size_t i, const JobResult& result) { ended(runningIndex[i], result); }, stop);
        // Read before the watch is destroyed at the end of the block; any value other than 0 means
        // an interrupt arrived.
        interrupted = interrupts.Arrived();
    }
    board.Finish();
    // Uninstalls the process trace, whether it came from --trace or from TESSALY_TRACE.
    WireTrace::InstallProcessTrace(nullptr);

    if (documentToStdout) {
        QByteArray document;
        if (request.command == Command::SettingsRead) {
            // Settings read to standard output has exactly one target, because several given
            // printers require -o with %p and without printers only the saved one runs. A failed
            // read writes an empty document.
            document = results.front().ok ? results.front().document : QByteArray();
        } else {
            QJsonArray identities;
            for (std::size_t i = 0; i < results.size(); ++i) {
                // A failed printer still gets an object naming it, with ok false and its error,
                // and with stopped true when it was interrupted.
                QJsonObject identity = results[i].ok ? QJsonDocument::fromJson(results[i].document).object()
                                                     : QJsonObject();
                identity[QStringLiteral("printer")] = QString::fromStdString(targets[i].label);
                identity[QStringLiteral("ok")] = results[i].ok;
                if (results[i].stopped)
                    identity[QStringLiteral("stopped")] = true;
                if (!results[i].ok)
                    identity[QStringLiteral("error")] = QString::fromStdString(results[i].detail);
                identities.append(identity);
            }
            // One printer gives a bare object and several give an array, as the identify help text
            // states.
            document = identities.size() == 1 ? QJsonDocument(identities.first().toObject()).toJson()
                                              : QJsonDocument(identities).toJson();
        }
        std::fwrite(document.constData(), 1, static_cast<std::size_t>(document.size()), out);
        std::fflush(out);
    }

    bool failed = false;
    bool differs = false;
    for (const JobResult& result : results) {
        failed = failed || !result.ok;
        differs = differs || result.differs;
    }
    // An interrupt decides the exit status before any failure or difference is counted.
    if (interrupted != 0)
        return kExitInterruptedBase + interrupted;
    // A settings diff that finds a difference gives kExitFailed, even when every printer
    // succeeded.
    return failed || differs ? kExitFailed : kExitOk;
}

} // namespace tessaly::cli
