#pragma once

#include "cli/printer_target.h"

#include <string>
#include <vector>

namespace tessaly::cli {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;        // every printer succeeded (and a diff found no difference)
inline constexpr int kExitFailed = 1;    // a printer failed, or a diff found a difference
inline constexpr int kExitUsage = 2;     // unknown command or option, missing or extra argument
inline constexpr int kExitBadInput = 3;  // a file given (settings, image, firmware) is unusable; nothing was sent
// Interrupted by a signal: this plus its number, as shells report a program
// that a signal ended (130 for SIGINT, Ctrl-C; 143 for SIGTERM).
inline constexpr int kExitInterruptedBase = 128;

enum class Command {
    None,
    Identify,
    Settings,      // "settings" without its subcommand (only with --help)
    SettingsRead,
    SettingsWrite,
    SettingsDiff,
    SettingsFactoryDefault,
    Nv,            // "nv" without its subcommand (only with --help)
    NvList,
    NvAdd,
    NvPrint,
    NvDelete,
    Firmware,
};

// What the command line asks for.
struct CliRequest {
    Command command = Command::None;
    bool help = false;
    bool version = false;
    std::vector<PrinterSpec> printers; // in the order given
    LineSettings line;
    std::string traceFile;
    bool json = false;              // identify
    std::string output;             // settings read -o
    std::vector<std::string> files; // settings write/diff, nv add, firmware
    int brightness = 0;             // nv add, 0 to 100
    std::string key;                // nv add --key, nv print/delete KEY
    bool autoKey = false;           // nv add --auto
    bool all = false;               // nv print/delete --all
};

// Reads the arguments (without the program name). On a usage error returns
// false with error set to a one-line English message; request.command then
// tells which command's usage to show.
bool ParseCommandLine(const std::vector<std::string>& args, CliRequest& request, std::string& error);

// The help text of a command (Command::None: the whole tool).
std::string HelpText(Command command);
// The short usage of a command, for usage errors.
std::string UsageText(Command command);

} // namespace tessaly::cli
