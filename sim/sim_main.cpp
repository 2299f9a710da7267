// tessaly-printer-sim: the virtual printer as a program, serving TCP.

#include "sim/png_writer.h"
#include "sim/presets.h"
#include "sim/safe_file.h"
#include "sim/tcp_server.h"
#include "sim/virtual_printer.h"
#include "support/clock.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

using namespace tessaly;
using namespace tessaly::sim;

// Set only by OnSignal and polled by the keepRunning lambda in Run. It is volatile sig_atomic_t so
// that the handler's store is seen by the main loop.
volatile std::sig_atomic_t g_stop = 0;

// Only raises the flag: the log flush and the saves run on the main thread once Serve returns.
void OnSignal(int)
{
    g_stop = 1;
}

// Printed by --help, after which ParseOptions returns 1 and main exits with 0 without listening.
const char* kHelp = R"(Usage: tessaly-printer-sim [options]

A virtual thermal printer for Tessaly. It serves the printer's raw TCP port,
answers identification, memory-switch, configuration and NV image commands as
a printer does, and keeps what it is told. Point Tessaly at it with the
interface TCP/IP, the address 127.0.0.1 and the port it prints.

Serving:
  --port N            TCP port (default 9100); 0 lets the system choose one.
                      The chosen port is printed on stdout, alone on the
                      first line, as soon as the printer listens.
  --address A         IPv4 address to listen on (default 127.0.0.1, loopback
                      only); give 0.0.0.0 to accept other machines.
  --max-seconds S     stop after S seconds (default: run until SIGINT or
                      SIGTERM).
  --idle-timeout S    close a client that sends nothing and takes no reply
                      for S seconds (default 30; 0: never), so that it cannot
                      keep the printer from others.

  One client is served at a time. A client that connects while another is
  served is accepted and reset at once (refused): its next read or write
  fails with "connection reset". A client that does not read its replies is
  not read from while more than 1 MiB of replies wait for it.

State and output:
  --state FILE        load the printer's state from FILE at start (when it
                      exists) and save it after every connection and at exit:
                      identity, memory switches, serial items, tear-off
                      position, sentinels, Bluetooth items and NV images.
                      Identity options below override the loaded identity.
                      FILE must be a regular file of at most 4 MiB, not a
                      symbolic link (the program refuses to start otherwise).
                      It is saved as a new file beside it, flushed to the
                      disk, then renamed over it.
  --factory           start from the factory configuration even when the
                      state file holds another.
  --log FILE          append the command log to FILE (it also goes to stderr
                      unless --quiet). Each line: time in ms, command name,
                      decoded fields, the bytes in hex, and the reply.
  --quiet             no command log on stderr.
  --png-dir DIR       write the stored NV images as PNG files into DIR after
                      every connection and at exit: keycode-XX.png for key
                      code XX (hex of its two characters), numbered-N.png.
  --firmware-mode     take every byte received as firmware (nothing is
                      parsed or answered), as a printer in its download mode.
  --firmware-out FILE write the firmware bytes received to FILE after every
                      connection and at exit.

Identity:
  --preset NAME       a ready identity (see --list-presets); default t7-160902.
  --list-presets      show the presets and exit.
  --model TEXT        model reply text (GS I C), e.g. _ZMP-T7
  --firmware-text TEXT firmware reply text (GS I A)
  --manufacturer TEXT manufacturer reply text (GS I B), e.g. _QUORVEL
  --font TEXT         font name reply text (GS I E)
  --msr-set-value C   MSR set value (ESC M I): one character, or 0xNN
  --key-codes-per-block N  key codes per block of the key-code list (40)

Faults (for trying out error handling):
  --silent            carry out commands but never answer
  --reply-delay MS    answer MS milliseconds late
  --split BYTES       send replies in pieces of BYTES bytes ...
  --split-gap MS      ... MS milliseconds apart (default 100)
  --garbage HEX       send these bytes before every reply, e.g. "20 FF"
  --wrong-header HEX  replace the first byte of every reply by this byte
  --drop-after N      close the connection after receiving N bytes
  --stall             stop reading: the client's writes pile up and block
                      (the idle time-out still closes the client)
  (The DSR-low fault exists only for the in-process serial line of tests.)

  --help              this text
)";

// Spaces and commas are skipped, and any other non-hex character fails. An odd digit count also
// fails. out is cleared only after these checks, so on failure it keeps its old bytes. Example:
// "20 FF" becomes the digits "20FF", then the two bytes 0x20 and 0xFF. An empty text gives an
// empty out and true.
bool ParseHex(const std::string& text, std::string& out)
{
    std::string digits;
    for (char c : text) {
        if (c == ' ' || c == ',')
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        digits += c;
    }
    if (digits.size() % 2 != 0)
        return false;
    out.clear();
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return true;
}

bool ParseNumber(const std::string& text, unsigned long long max, unsigned long long& out)
{
    // Only decimal digits are accepted (no sign or spaces), and at most 12 of them, so stoull
    // cannot overflow 64 bits. The bound is checked afterwards: "65536" with max 65535 fails. out
    // is written even when the result is false.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12)
        return false;
    out = std::stoull(text);
    return out <= max;
}

std::string HexName(const std::string& code)
{
    // Removes the character at index 2 from HexText's text, which therefore must hold at least
    // three characters or erase throws.
    return HexText(code).erase(2, 1);
}

// Holds the values of the help text's defaults. The optional members are applied in Setup only
// when their option was given, so anything not given leaves the loaded identity alone.
struct Options {
    std::string address = "127.0.0.1";
    unsigned long long port = 9100;
    std::optional<unsigned long long> maxSeconds;
    // The server's default is in milliseconds; it is kept here in seconds, and Run multiplies it
    // by 1000 again.
    unsigned long long idleTimeoutSeconds = TcpServer::kDefaultIdleTimeoutMs / 1000;
    std::string stateFile;
    bool factory = false;
    std::string logFile;
    bool quiet = false;
    std::string pngDir;
    bool firmwareMode = false;
    std::string firmwareOut;
    std::string preset = "t7-160902";
    // Separates a named preset from the default name: only a named one replaces the identity a
    // state file brought.
    bool presetGiven = false;
    std::optional<std::string> model, firmwareText, manufacturer, font;
    std::optional<std::uint8_t> msr;
    unsigned long long keyCodesPerBlock = VirtualPrinter::kDefaultKeyCodesPerBlock;
    Faults faults;
};

// 0: go on, 1: stop with success (help), 2: usage error.
int ParseOptions(int argc, char** argv, Options& o)
{
    // Records an explicit --split-gap, so that the 100 ms default below applies only when the gap
    // was not given. An explicit 0 is kept.
    bool gapGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and advances i, so the loop does not read it again
        // as an option. It fails with a message when the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << "tessaly-printer-sim: " << arg << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // The message names the bound, so "--port 70000" reports "not a number up to 65535".
        auto number = [&](unsigned long long max, unsigned long long& out) {
            std::string text;
            if (!value(text))
                return false;
            if (!ParseNumber(text, max, out)) {
                std::cerr << "tessaly-printer-sim: " << arg << ": not a number up to " << max << ": " << text << "\n";
                return false;
            }
            return true;
        };
        std::string text;
        unsigned long long n = 0;
        // Returns at once, so options after --help are neither checked nor used.
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 1;
        } else if (arg == "--list-presets") {
            for (const Preset& p : Presets::All())
                std::cout << p.name << "  (" << p.version << ")  " << p.description << "\n    model "
                          << p.identity.model << ", firmware " << p.identity.firmware << ", MSR set value '"
                          << char(p.identity.msrSetValue) << "'\n";
            return 1;
        } else if (arg == "--port") {
            // Port 0 passes here: Listen then binds a port the system chooses, and Run prints it.
            if (!number(65535, o.port))
                return 2;
        } else if (arg == "--address") {
            if (!value(o.address))
                return 2;
        } else if (arg == "--max-seconds") {
            // The bound keeps the later product, seconds times 1000, far within 64 bits.
            if (!number(1000000000ull, n))
                return 2;
            o.maxSeconds = n;
        } else if (arg == "--idle-timeout") {
            // Run multiplies this by 1000 for the server's milliseconds. Zero passes and means the
            // idle time-out never fires.
            if (!number(1000000ull, o.idleTimeoutSeconds))
                return 2;
        } else if (arg == "--state") {
            if (!value(o.stateFile))
                return 2;
        } else if (arg == "--factory") {
            o.factory = true;
        } else if (arg == "--log") {
            if (!value(o.logFile))
                return 2;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--png-dir") {
            if (!value(o.pngDir))
                return 2;
        } else if (arg == "--firmware-mode") {
            o.firmwareMode = true;
        } else if (arg == "--firmware-out") {
            if (!value(o.firmwareOut))
                return 2;
        } else if (arg == "--preset") {
            if (!value(o.preset))
                return 2;
            // Looked up here only so that a mistyped name is a usage error before anything starts.
            // The found preset is dropped, and Setup looks it up again.
            o.presetGiven = true;
            Preset p;
            if (!Presets::Find(o.preset, p)) {
                std::cerr << "tessaly-printer-sim: no preset " << o.preset << " (see --list-presets)\n";
                return 2;
            }
        } else if (arg == "--model" || arg == "--firmware-text" || arg == "--manufacturer" || arg == "--font") {
            // The nested conditional below picks the optional member that matches arg and assigns
            // to it. A repeated option keeps its last value.
            if (!value(text))
                return 2;
            (arg == "--model" ? o.model : arg == "--firmware-text" ? o.firmwareText
                                      : arg == "--manufacturer"    ? o.manufacturer
                                                                   : o.font) = text;
        } else if (arg == "--msr-set-value") {
            if (!value(text))
                return 2;
            std::string byte;
            // One character is taken as its own byte. Otherwise the value must be exactly "0x"
            // plus two hex digits: "0x41" gives 0x41, while "0x4" and "0x123" are rejected.
            if (text.size() == 1)
                o.msr = static_cast<std::uint8_t>(text[0]);
            else if (text.size() == 4 && text.rfind("0x", 0) == 0 && ParseHex(text.substr(2), byte))
                o.msr = static_cast<std::uint8_t>(byte[0]);
            else {
                std::cerr << "tessaly-printer-sim: --msr-set-value takes one character or 0xNN\n";
                return 2;
            }
        } else if (arg == "--key-codes-per-block") {
            // The range is 1 to 1000; zero also returns a usage error.
            if (!number(1000, o.keyCodesPerBlock) || o.keyCodesPerBlock == 0)
                return 2;
        } else if (arg == "--silent") {
            o.faults.silent = true;
        } else if (arg == "--reply-delay") {
            if (!number(600000, n))
                return 2;
            // The 600000 bound keeps the value within std::uint32_t before the cast.
            o.faults.replyDelayMs = static_cast<std::uint32_t>(n);
        } else if (arg == "--split") {
            if (!number(1000000, n))
                return 2;
            o.faults.splitPieceBytes = n;
        } else if (arg == "--split-gap") {
            if (!number(600000, n))
                return 2;
            o.faults.splitGapMs = static_cast<std::uint32_t>(n);
            gapGiven = true;
        } else if (arg == "--garbage" || arg == "--wrong-header") {
            if (!value(text))
                return 2;
            std::string bytes;
            // --wrong-header needs exactly one byte, while --garbage takes any count. An empty
            // --garbage text gives no leading bytes.
            if (!ParseHex(text, bytes) || (arg == "--wrong-header" && bytes.size() != 1)) {
                std::cerr << "tessaly-printer-sim: " << arg << ": bad hex bytes: " << text << "\n";
                return 2;
            }
            if (arg == "--garbage")
                o.faults.leadingGarbage = bytes;
            else
                o.faults.wrongHeaderByte = static_cast<std::uint8_t>(bytes[0]);
        } else if (arg == "--drop-after") {
            // Bounded at 2^40 bytes before it is narrowed to std::size_t.
            if (!number(1ull << 40, n))
                return 2;
            o.faults.dropAfterBytes = static_cast<std::size_t>(n);
        } else if (arg == "--stall") {
            o.faults.stalledReader = true;
        } else {
            std::cerr << "tessaly-printer-sim: unknown option " << arg << " (see --help)\n";
            return 2;
        }
    }
    // Runs after the loop, so the order of options does not matter. "--split 8" alone sends 8-byte
    // pieces 100 ms apart; "--split 8 --split-gap 0" keeps 0.
    if (o.faults.splitPieceBytes > 0 && !gapGiven)
        o.faults.splitGapMs = 100;
    return 0;
}

// Writes a file the program keeps (state, firmware); a line on stderr when
// it cannot.
void SaveFile(const std::string& path, const std::string& bytes)
{
    // A failed save is reported but does not stop the program. ReplaceFile leaves the old file in
    // place.
    std::string error;
    if (!ReplaceFile(path, bytes, error))
        std::cerr << "tessaly-printer-sim: cannot save " << path << ": " << error << "\n";
}

// Owns the options, the printer and the log stream. Run calls Setup, listens, then hands control
// to TcpServer::Serve, which calls back into Persist after each connection and into FlushLog after
// fed bytes. Run saves once more at the end.
class Program {
public:
    explicit Program(const Options& o) : o_(o), printer_(RealClock::Instance()) {}

    int Run()
    {
        // Setup failures exit with 2, like usage errors. A failure to listen exits with 1.
        if (!Setup())
            return 2;
        TcpServer server(printer_, RealClock::Instance());
        // Zero seconds stays zero milliseconds, which turns the idle time-out off.
        server.SetIdleTimeoutMs(o_.idleTimeoutSeconds * 1000);
        server.SetNotice([this](const std::string& text) { Notice(text); });
        std::string error;
        if (!server.Listen(o_.address, static_cast<std::uint16_t>(o_.port), error)) {
            std::cerr << "tessaly-printer-sim: " << error << "\n";
            return 1;
        }
        // std::endl flushes stdout, so a process reading the first line learns the port (needed
        // with --port 0) as soon as the socket listens.
        std::cout << server.Port() << std::endl;
        std::cerr << "tessaly-printer-sim: listening on " << o_.address << ":" << server.Port() << "\n";
        const std::uint64_t start = RealClock::Instance().NowMs();
        // Serve calls this in every poll slice. With --max-seconds 5 it turns false once 5000 ms
        // have passed since start, or at once after a signal.
        const auto keepRunning = [&] {
            if (g_stop)
                return false;
            return !o_.maxSeconds || RealClock::Instance().NowMs() - start < *o_.maxSeconds * 1000;
        };
        // After Serve returns, a last flush and save keep what the final connection did. The
        // server has already fed the bytes that arrived before the stop.
        server.Serve(keepRunning, [&] { Persist(); }, [&] { FlushLog(); });
        FlushLog();
        Persist();
        std::cerr << "tessaly-printer-sim: stopped\n";
        return 0;
    }

private:
    // The order matters. The preset identity is set first, then a loaded state replaces the state,
    // then --factory resets it, and only then are the identity options applied on top of whatever
    // identity resulted.
    bool Setup()
    {
        Preset preset;
        // The result is not checked; ParseOptions has already rejected an unknown named preset.
        Presets::Find(o_.preset, preset);
        printer_.SetIdentity(preset.identity);
        if (!o_.stateFile.empty()) {
            std::string text;
            std::string error;
            // Missing means a first start: the printer keeps the preset and the file is created at
            // the first save. Refused and unparsable text both stop start-up.
            const ReadOutcome read = ReadRegularFile(o_.stateFile, kMaxStateFileBytes, text, error);
            if (read == ReadOutcome::Refused) {
                std::cerr << "tessaly-printer-sim: cannot use " << o_.stateFile << " as the state file: " << error
                          << "\n";
                return false;
            }
            if (read == ReadOutcome::Read) {
                // Starts from the printer's current state, which LoadStateText then fills from the
                // text.
                PrinterState state = printer_.State();
                if (!LoadStateText(text, state)) {
                    std::cerr << "tessaly-printer-sim: " << o_.stateFile << " is not a saved printer state\n";
                    return false;
                }
                printer_.SetState(state);
            }
        }
        if (o_.factory)
            printer_.RestoreFactoryState();
        // Read only after loading and the factory reset, so that it starts from the identity those
        // left.
        Identity id = printer_.GetIdentity();
        // A loaded state keeps its identity unless a preset is named.
        if (o_.presetGiven)
            id = preset.identity;
        if (o_.model)
            id.model = *o_.model;
        if (o_.firmwareText)
            id.firmware = *o_.firmwareText;
        if (o_.manufacturer)
            id.manufacturer = *o_.manufacturer;
        if (o_.font)
            id.fontName = *o_.font;
        if (o_.msr)
            id.msrSetValue = *o_.msr;
        printer_.SetIdentity(id);
        printer_.SetKeyCodesPerBlock(o_.keyCodesPerBlock);
        printer_.SetFirmwareMode(o_.firmwareMode);
        // The whole fault set is copied; the printer keeps no fault from before.
        printer_.faults = o_.faults;
        if (!o_.logFile.empty()) {
            // Opened in append mode, so lines from earlier runs stay. A file that cannot be opened
            // stops start-up.
            log_.open(o_.logFile, std::ios::app);
            if (!log_) {
                std::cerr << "tessaly-printer-sim: cannot write " << o_.logFile << "\n";
                return false;
            }
        }
        if (!o_.pngDir.empty())
            ::mkdir(o_.pngDir.c_str(), 0777);
        return true;
    }

    // The command log holds a run of recent entries plus a total of all ever added; logged_ is the
    // total already written. Example: total 120, logged_ 100, 50 entries gives fresh 20 and writes
    // entries 30 to 49. With fresh 80, only the 50 held entries can be written.
    void FlushLog()
    {
        const CommandLog& log = printer_.Log();
        const std::size_t fresh = log.TotalAdded() - logged_;
        const auto& entries = log.Entries();
        const std::size_t from = entries.size() - std::min(fresh, entries.size());
        for (std::size_t i = from; i < entries.size(); ++i) {
            const std::string line = CommandLog::Line(entries[i]);
            if (!o_.quiet)
                std::cerr << line << "\n";
            if (log_.is_open())
                log_ << line << "\n";
        }
        if (log_.is_open())
            log_.flush();
        // Set to the total even when some fresh entries were no longer held, so they are not
        // looked for again.
        logged_ = log.TotalAdded();
    }

    // A line about the connections, on stderr and in the log file.
    void Notice(const std::string& text)
    {
        std::cerr << "tessaly-printer-sim: " << text << "\n";
        if (log_.is_open()) {
            char time[32];
            // The clock's milliseconds are right-aligned in at least 10 columns, then "-- " sets
            // connection notices apart from command lines.
            std::snprintf(time, sizeof time, "%10llu ms  ",
                          static_cast<unsigned long long>(RealClock::Instance().NowMs()));
            log_ << time << "-- " << text << "\n";
            log_.flush();
        }
    }

    void Persist()
    {
        // The log is flushed first, so it shows the commands behind what is saved next.
        FlushLog();
        if (!o_.stateFile.empty()) {
            const std::string text = SaveStateText(printer_.State());
            // Checked against the same limit the loader uses, so a state saved here can be read
            // back at the next start.
            if (text.size() > kMaxStateFileBytes)
                std::cerr << "tessaly-printer-sim: cannot save " << o_.stateFile << ": the state is larger than "
                          << kMaxStateFileBytes << " bytes\n";
            else
                SaveFile(o_.stateFile, text);
        }
        if (!o_.pngDir.empty()) {
            for (const KeyCodeImage& k : printer_.KeyCodeImages())
                WritePngFile(o_.pngDir + "/keycode-" + HexName(k.keyCode) + ".png", k.image);
            const auto& numbered = printer_.NumberedImages();
            // Numbered images are named by their position, from 0.
            for (std::size_t i = 0; i < numbered.size(); ++i)
                WritePngFile(o_.pngDir + "/numbered-" + std::to_string(i) + ".png", numbered[i]);
        }
        if (!o_.firmwareOut.empty())
            SaveFile(o_.firmwareOut, printer_.FirmwareBytes());
    }

    Options o_;
    VirtualPrinter printer_;
    std::ofstream log_;
    // How many log entries, counted by the log's running total, have already gone to stderr and
    // the log file.
    std::size_t logged_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    const int parsed = ParseOptions(argc, argv, options);
    // 1 is --help or --list-presets: success without serving.
    if (parsed == 1)
        return 0;
    if (parsed == 2)
        return 2;
    // Zero-initialised, so sa_flags is 0. The handlers are installed before Program runs, so a
    // signal at any point ends the serve loop.
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A write to a closed pipe, such as stdout whose reader has left, then fails with an error
    // instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Program program(options);
    return program.Run();
}
