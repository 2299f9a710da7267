/*
 * Turns the argument list into a CliRequest and holds the usage and help texts. ParseCommandLine
 * first sorts the arguments into options and words. FindCommand then reads the command from the
 * leading words, TakeOption applies each option in the order given, and CheckArguments checks the
 * remaining words against the command. The kCommands table drives command lookup, usage and help
 * alike, while kOptions and kCommandOptions decide which options exist and which commands take
 * them. Only the first error is reported, but the command is still set so that the caller can show
 * its usage.
 */
#include "cli/command_line.h"

#include "nv/nv_addresses.h"

#include <charconv>
#include <map>
#include <set>

namespace tessaly::cli {

namespace {

// ---- Texts -----------------------------------------------------------------

constexpr const char* kPrinterOptions =
    "Printer (repeat to work on several printers at once, each on its own link):\n"
    "  --tcp HOST[:PORT]     a printer on TCP/IP (IPv4 address, raw port, default 9100)\n"
    "  --serial NAME         a serial printer: a COM name (COM1 ...) or a device path\n"
    "  --bluetooth NAME      a Bluetooth printer: a COM name or an RFCOMM device path\n"
    "  --usb NAME            a USB printer: USB01, USB02 ... or a device path (/dev/usb/lp0)\n"
    "  Without one, the printer that tessaly-desk was last set to.\n"
    "Line settings of serial and Bluetooth printers:\n"
    "  --baud N              baud rate (default 115200)\n"
    "  --data-bits 7|8       (default 8)\n"
    "  --parity none|odd|even (default none)\n"
    "  --stop-bits 1|2       (default 1)\n"
    "  --flow none|hardware  flow control (default none)\n"
    "Other options:\n"
    "  --trace FILE          record every byte sent and received, one line each, in FILE\n"
    "                        (without it, the file that TESSALY_TRACE names, if set)\n"
    "  -h, --help            this help\n";

// Comes after kPrinterOptions and kOutputRules at the end of every HelpText result, general or per
// command.
constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  every printer succeeded (settings diff: and no setting differs)\n"
    "  1  a printer failed (settings diff: or a setting differs)\n"
    "  2  usage error: unknown command or option, missing or extra argument\n"
    "  3  a file given is unusable (settings file, image, firmware); nothing was sent\n"
    "  130  interrupted by Ctrl-C (SIGINT); 143: by SIGTERM. Each printer stops at its next\n"
    "       safe point, where no command is left half sent, and its line says where\n"
    "       (\"STOPPED ...\") or that its work was complete; a firmware transfer runs to its\n"
    "       end. A second interrupt ends the program at once.\n";

constexpr const char* kOutputRules =
    "Each printer ends with one result line on standard output, \"<printer>: OK ...\",\n"
    "\"<printer>: FAILED <reason>\" or, after an interrupt, \"<printer>: STOPPED <where>\";\n"
    "when standard output carries a document (settings read without -o, identify --json)\n"
    "the result lines go to standard error. A progress bar shows on standard error when it\n"
    "is a terminal.\n";

// One row of kCommands. group is the first command word and name the second. The rows for settings
// and nv with an empty name stand for a group given without its subcommand; identify and firmware
// also have an empty name, because they take no second word.
struct CommandInfo {
    Command command;
    const char* group;
    const char* name; // "" for group-only commands
    const char* usage;
    const char* description;
};

// Order matters: FindCommand returns the first row of a group without subcommands, and UsageText
// and HelpText list the rows in this order, leaving out the two group-only rows. Command::None has
// no row.
const CommandInfo kCommands[] = {
    {Command::Identify, "identify", "", "tessaly identify [--json] [PRINTER...]",
     "Shows the printer's model, firmware text, version number, manufacturer, double-byte font\n"
     "and MSR set value; --json writes them as a JSON document (an array for several printers).\n"},
    {Command::Settings, "settings", "", "tessaly settings read|write|diff|factory-default ...",
     "The printer's settings (the virtual memory switches, serial, MSR and Bluetooth items) as a\n"
     "JSON settings file. Subcommands:\n"
     "  read [-o FILE]      read the printer's settings into FILE (standard output without -o;\n"
     "                      with several printers FILE must hold %p, replaced by each printer's name)\n"
     "  write FILE          read the printer, take the file's values over its settings and write\n"
     "                      them; refuses a file of another model, skips (and names) settings that\n"
     "                      the printer's firmware cannot take\n"
     "  diff FILE           list each setting whose value differs from the file's\n"
     "  factory-default     restore the printer's factory settings\n"},
    {Command::SettingsRead, "settings", "read", "tessaly settings read [-o FILE] [PRINTER...]",
     "Reads the printer's settings and writes them as a JSON settings file to FILE, or to\n"
     "standard output. With several printers, FILE must hold %p, replaced by each printer's name.\n"},
    {Command::SettingsWrite, "settings", "write", "tessaly settings write FILE [PRINTER...]",
     "Reads the printer's settings, takes the values of the settings FILE over them and writes\n"
     "them to the printer. A file read from another model is refused; settings this printer's\n"
     "firmware cannot take are named and left out. A file that is not a valid settings file is\n"
     "refused before any printer is contacted.\n"},
    {Command::SettingsDiff, "settings", "diff", "tessaly settings diff FILE [PRINTER...]",
     "Reads the printer's settings and lists each setting whose value differs from the settings\n"
     "FILE's, in the file's names and units: \"<printer>: <name>: file <value>, printer <value>\".\n"
     "Exit status 0 when none differs, 1 when some do.\n"},
    {Command::SettingsFactoryDefault, "settings", "factory-default", "tessaly settings factory-default [PRINTER...]",
     "Reads the printer's settings (to check the printer), then restores its factory settings.\n"},
    {Command::Nv, "nv", "", "tessaly nv list|add|print|delete ...",
     "The printer's NV bit images (logos), in both NV command families: printers with key codes,\n"
     "and printers with numbered images. Subcommands:\n"
     "  list                                      list the images the printer holds\n"
     "  add FILE... [--brightness N] [--key XY | --auto]\n"
     "                                            convert the image files and download them\n"
     "  print KEY|--all                           print one stored image, or all\n"
     "  delete KEY|--all                          delete one stored image, or all\n"},
    {Command::NvList, "nv", "list", "tessaly nv list [PRINTER...]",
     "Lists the key codes of the images the printer holds. Printers with numbered images cannot\n"
     "list them: their list is the count of the last numbered download from this computer.\n"},
    {Command::NvAdd, "nv", "add", "tessaly nv add FILE... [--brightness N] [--key XY | --auto] [PRINTER...]",
     "Converts the image files (BMP, PNG ... scaled to the print width, dark dots print) exactly as\n"
     "the NV image manager does and downloads them.\n"
     "  --brightness N   0 to 100 (default 0): higher values print fewer dots\n"
     "  --key XY         the key code of the image (one FILE only): two printable characters\n"
     "  --auto           key codes 10, 11 ... passing over those the printer holds (the default)\n"
     "A printer with numbered images takes the files as its whole image list, numbered from 0;\n"
     "key codes do not apply to it.\n"},
    {Command::NvPrint, "nv", "print", "tessaly nv print KEY|--all [PRINTER...]",
     "Prints the stored image with key code KEY (numbered printers: its number), or all of them.\n"},
    {Command::NvDelete, "nv", "delete", "tessaly nv delete KEY|--all [PRINTER...]",
     "Deletes the stored image with key code KEY, or all of them. Printers with numbered images\n"
     "can only delete all.\n"},
    {Command::Firmware, "firmware", "", "tessaly firmware FILE [PRINTER...]",
     "Sends the firmware FILE to the printer unchanged, as the Firmware Manager does. The printer\n"
     "must be in its firmware download mode.\n"},
};

// Linear search; it returns nullptr for a command without a row, such as None, which makes
// UsageText and HelpText fall back to their general text.
const CommandInfo* InfoOf(Command command)
{
    for (const CommandInfo& info : kCommands)
        if (info.command == command)
            return &info;
    return nullptr;
}

// ---- Options ---------------------------------------------------------------

enum class Opt {
    Tcp, Serial, Bluetooth, Usb, Baud, DataBits, Parity, StopBits, Flow, Trace,
    Help, Version, Json, Output, Brightness, Key, Auto, All,
};

// takesValue decides whether ParseCommandLine reads a value, from "=VALUE" or from the next
// argument, or refuses one.
struct OptionInfo {
    const char* name;
    Opt opt;
    bool takesValue;
};

// Both spellings of help and of output map to the same Opt; error messages still quote the
// spelling given, which Given keeps.
const OptionInfo kOptions[] = {
    {"--tcp", Opt::Tcp, true},         {"--serial", Opt::Serial, true},   {"--bluetooth", Opt::Bluetooth, true},
    {"--usb", Opt::Usb, true},         {"--baud", Opt::Baud, true},       {"--data-bits", Opt::DataBits, true},
    {"--parity", Opt::Parity, true},   {"--stop-bits", Opt::StopBits, true}, {"--flow", Opt::Flow, true},
    {"--trace", Opt::Trace, true},     {"--help", Opt::Help, false},      {"-h", Opt::Help, false},
    {"--version", Opt::Version, false}, {"--json", Opt::Json, false},     {"--output", Opt::Output, true},
    {"-o", Opt::Output, true},         {"--brightness", Opt::Brightness, true}, {"--key", Opt::Key, true},
    {"--auto", Opt::Auto, false},      {"--all", Opt::All, false},
};

// Options that only some commands take.
const std::map<Opt, std::set<Command>> kCommandOptions = {
    {Opt::Json, {Command::Identify}},
    {Opt::Output, {Command::SettingsRead}},
    {Opt::Brightness, {Command::NvAdd}},
    {Opt::Key, {Command::NvAdd}},
    {Opt::Auto, {Command::NvAdd}},
    {Opt::All, {Command::NvPrint, Command::NvDelete}},
};

// Accepts only a whole decimal number inside [low, high]. from_chars takes no leading space or
// '+', trailing characters fail the end check, and a number too large for long long fails ec.
// Example with 1..4000000: "9600" passes; "9600 ", "+9600" and "0" do not.
bool ParseInt(const std::string& text, long long low, long long high, long long& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// One option as found on the command line; name keeps the spelling used, for messages, and value
// stays empty for options without one.
struct Given {
    Opt opt;
    std::string name;
    std::string value;
};

// Applies one option to the request. A repeated option overwrites its earlier value, except the
// printer options, which add one printer each time. bad writes an error that quotes the option and
// its value, and returns false.
bool TakeOption(const Given& g, CliRequest& r, std::string& error)
{
    long long n = 0;
    const auto bad = [&](const char* expected) {
        error = "option " + g.name + ": '" + g.value + "' is not " + expected;
        return false;
    };
    switch (g.opt) {
    case Opt::Tcp:
        // The CheckTcpSpec message gets the option name in front, so it reads "option --tcp: ...".
        if (!CheckTcpSpec(g.value, error)) {
            error = "option " + g.name + ": " + error;
            return false;
        }
        r.printers.push_back({PrinterKind::Tcp, g.value});
        break;
    case Opt::Serial:
    case Opt::Bluetooth:
    case Opt::Usb:
        // Only emptiness is checked here; the port name is resolved later, in RunTessaly.
        if (g.value.empty())
            return bad("a port name");
        r.printers.push_back({g.opt == Opt::Serial ? PrinterKind::Serial
                              : g.opt == Opt::Bluetooth ? PrinterKind::Bluetooth
                                                        : PrinterKind::Usb,
                              g.value});
        break;
    case Opt::Baud:
        // Any whole number from 1 to 4000000 is taken; it is not checked against a list of rates.
        if (!ParseInt(g.value, 1, 4000000, n))
            return bad("a baud rate");
        r.line.baudRate = static_cast<std::uint32_t>(n);
        break;
    case Opt::DataBits:
        if (!ParseInt(g.value, 7, 8, n))
            return bad("7 or 8");
        r.line.dataBits = static_cast<int>(n);
        break;
    case Opt::Parity:
        if (g.value == "none")
            r.line.parity = 0;
        else if (g.value == "odd")
            r.line.parity = 1;
        else if (g.value == "even")
            r.line.parity = 2;
        else
            return bad("none, odd or even");
        break;
    // Stored codes: 0 for one stop bit and 2 for two; this option never stores 1.
    case Opt::StopBits:
        if (g.value == "1")
            r.line.stopBits = 0;
        else if (g.value == "2")
            r.line.stopBits = 2;
        else
            return bad("1 or 2");
        break;
    case Opt::Flow:
        if (g.value == "none")
            r.line.flowControl = 0;
        else if (g.value == "hardware")
            r.line.flowControl = 1;
        else
            return bad("none or hardware");
        break;
    case Opt::Trace:
        if (g.value.empty())
            return bad("a file name");
        r.traceFile = g.value;
        break;
    case Opt::Help:
        r.help = true;
        break;
    case Opt::Version:
        r.version = true;
        break;
    case Opt::Json:
        r.json = true;
        break;
    case Opt::Output:
        if (g.value.empty())
            return bad("a file name");
        r.output = g.value;
        break;
    case Opt::Brightness:
        if (!ParseInt(g.value, 0, 100, n))
            return bad("a brightness from 0 to 100");
        r.brightness = static_cast<int>(n);
        break;
    // Stored unchecked here; CheckArguments tests it with IsNvAddress once every option has been
    // applied.
    case Opt::Key:
        r.key = g.value;
        break;
    case Opt::Auto:
        r.autoKey = true;
        break;
    case Opt::All:
        r.all = true;
        break;
    }
    return true;
}

// Reads the command from the first words and sets used to the number consumed: 0, 1 or 2. "nv add
// a.bmp" gives NvAdd with used 2. "identify x" gives Identify with used 1, leaving "x" for
// CheckArguments to refuse. "nv" alone gives Nv with no error, which CheckArguments reports as a
// missing subcommand.
Command FindCommand(const std::vector<std::string>& words, std::size_t& used, std::string& error)
{
    used = 0;
    if (words.empty())
        return Command::None;
    const std::string& group = words[0];
    bool groupKnown = false;
    for (const CommandInfo& info : kCommands)
        groupKnown = groupKnown || group == info.group;
    // An unknown first word returns None with used still 0.
    if (!groupKnown) {
        error = "unknown command '" + group + "'";
        return Command::None;
    }
    used = 1;
    const Command groupOnly = group == "settings" ? Command::Settings : group == "nv" ? Command::Nv : Command::None;
    // identify and firmware take no subcommand, so the first row of their group is the command.
    if (groupOnly == Command::None) {
        for (const CommandInfo& info : kCommands)
            if (group == info.group)
                return info.command;
    }
    if (words.size() < 2)
        return groupOnly;
    for (const CommandInfo& info : kCommands)
        if (group == info.group && words[1] == info.name) {
            used = 2;
            return info.command;
        }
    // An unknown subcommand still returns the group-only command, so the usage shown with the
    // error is the group's.
    error = "unknown " + group + " command '" + words[1] + "'";
    return groupOnly;
}

// Checks the words left after the command against what the command takes, and copies them into the
// request. count(low, high, what) names what is missing when there are too few words and quotes
// the first extra word when there are too many.
bool CheckArguments(CliRequest& r, const std::vector<std::string>& rest, std::string& error)
{
    const auto count = [&](std::size_t low, std::size_t high, const char* what) {
        if (rest.size() < low) {
            error = std::string("missing ") + what;
            return false;
        }
        if (rest.size() > high) {
            error = "unexpected argument '" + rest[high] + "'";
            return false;
        }
        return true;
    };
    switch (r.command) {
    // None, Settings and Nv can never run; they reach here when the command is missing or
    // incomplete.
    case Command::None:
        error = "no command given";
        return false;
    case Command::Settings:
        error = "missing settings command (read, write, diff or factory-default)";
        return false;
    case Command::Nv:
        error = "missing nv command (list, add, print or delete)";
        return false;
    case Command::Identify:
    case Command::SettingsRead:
    case Command::SettingsFactoryDefault:
    case Command::NvList:
        if (!count(0, 0, ""))
            return false;
        // Only printers given on the command line count here; with none, the saved printer is the
        // only target, so -o needs no %p.
        if (r.command == Command::SettingsRead && r.printers.size() > 1 && r.output.find("%p") == std::string::npos) {
            error = "several printers: give -o FILE with %p in it (each printer's name takes its place)";
            return false;
        }
        return true;
    case Command::SettingsWrite:
    case Command::SettingsDiff:
    case Command::Firmware:
        if (!count(1, 1, "FILE"))
            return false;
        r.files = rest;
        return true;
    case Command::NvAdd:
        // The upper bound is the largest size_t, so any number of files is accepted.
        if (!count(1, static_cast<std::size_t>(-1), "image FILE"))
            return false;
        r.files = rest;
        // These checks run in this order, so with both --key and --auto and several files the
        // conflict is the error reported.
        if (!r.key.empty() && r.autoKey) {
            error = "--key and --auto exclude each other";
            return false;
        }
        if (!r.key.empty() && !IsNvAddress(r.key)) {
            error = "--key '" + r.key + "' is not a key code: two printable ASCII characters";
            return false;
        }
        if (!r.key.empty() && r.files.size() != 1) {
            error = "--key names the key code of one FILE; use --auto for several";
            return false;
        }
        return true;
    case Command::NvPrint:
    case Command::NvDelete:
        // With --all no word is allowed, without it exactly one. That word becomes the key without
        // the IsNvAddress test, since for numbered printers it is a number.
        if (!count(r.all ? 0 : 1, r.all ? 0 : 1, "KEY or --all"))
            return false;
        if (!r.all)
            r.key = rest[0];
        return true;
    }
    return true;
}

} // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CliRequest& request, std::string& error)
{
    // Reset first, so nothing from an earlier use of request carries over.
    request = CliRequest{};
    std::vector<Given> given;
    std::vector<std::string> words;
    // The first mistake in the options; the command is still found, so that
    // its usage can be shown.
    std::string optionError;
    bool optionsEnded = false;
    // First pass: arguments are only sorted, not interpreted. A word is anything that does not
    // start with '-', a lone "-" or an empty argument, and everything after "--".
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A value may be joined at the first '=', so "--output=a=b" has name "--output" and value
        // "a=b".
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionInfo* option = nullptr;
        for (const OptionInfo& o : kOptions)
            if (name == o.name)
                option = &o;
        if (!option) {
            // Only the first option mistake is kept; the remaining arguments are still sorted, so
            // that the command can be found.
            if (optionError.empty())
                optionError = "unknown option '" + name + "'";
            continue;
        }
        Given g{option->opt, name, {}};
        if (option->takesValue) {
            if (equals != std::string::npos) {
                g.value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value as it stands, even when it starts with
                // '-'.
                g.value = args[++i];
            } else {
                if (optionError.empty())
                    optionError = "option " + name + " needs a value";
                continue;
            }
        } else if (equals != std::string::npos) {
            if (optionError.empty())
                optionError = "option " + name + " takes no value";
            continue;
        }
        given.push_back(std::move(g));
    }

    std::size_t used = 0;
    std::string commandError;
    // The command is found before any error is reported, so a failing request still names it for
    // UsageText.
    request.command = FindCommand(words, used, commandError);
    for (const Given& g : given)
        if (g.opt == Opt::Help)
            request.help = true;
        else if (g.opt == Opt::Version)
            request.version = true;
    // A command error is reported in place of an option error.
    if (!commandError.empty() || !optionError.empty()) {
        error = commandError.empty() ? optionError : commandError;
        return false;
    }
    // Help skips the per-command option checks and the argument count, so "tessaly nv add --help"
    // succeeds without files. Version skips them only without a command; with one, the rest is
    // still checked.
    if (request.help || (request.version && request.command == Command::None))
        return true;

    for (const Given& g : given) {
        const auto only = kCommandOptions.find(g.opt);
        // Options missing from kCommandOptions apply to every command.
        if (only != kCommandOptions.end() && !only->second.count(request.command)) {
            error = "option " + g.name + " does not apply to this command";
            return false;
        }
        if (!TakeOption(g, request, error))
            return false;
    }
    // rest is every word after the ones FindCommand used.
    const std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
    return CheckArguments(request, rest, error);
}

// For a command with a row: its usage line and a hint naming it, with the subcommand only when the
// row has a name, as in "Try 'tessaly nv add --help'.". Otherwise: the usage of every row except
// the group-only ones.
std::string UsageText(Command command)
{
    if (const CommandInfo* info = InfoOf(command))
        return std::string("Usage: ") + info->usage + "\nTry 'tessaly " + info->group +
               (*info->name ? std::string(" ") + info->name : std::string()) + " --help'.\n";
    std::string text = "Usage: tessaly COMMAND [OPTIONS] [PRINTER...]\nCommands:\n";
    for (const CommandInfo& info : kCommands)
        if (info.command != Command::Settings && info.command != Command::Nv)
            text += std::string("  ") + info.usage + "\n";
    return text + "Try 'tessaly --help'.\n";
}

// Per command: usage, description, then the shared printer options, output rules and exit
// statuses. The general text lists the same usages and adds --version after the printer options.
std::string HelpText(Command command)
{
    if (const CommandInfo* info = InfoOf(command))
        return std::string("Usage: ") + info->usage + "\n\n" + info->description + "\n" + kPrinterOptions + "\n" +
               kOutputRules + "\n" + kExitStatuses;
    std::string text =
        "Usage: tessaly COMMAND [OPTIONS] [PRINTER...]\n\n"
        "Configures portable thermal printers from scripts and over SSH: identification, settings\n"
        "files, NV images and firmware, on one printer or on several at once.\n\nCommands:\n";
    for (const CommandInfo& info : kCommands)
        if (info.command != Command::Settings && info.command != Command::Nv)
            text += std::string("  ") + info.usage + "\n";
    text += "'tessaly COMMAND --help' describes a command.\n\n";
    return text + kPrinterOptions + "  --version             the program's version\n\n" + kOutputRules + "\n" +
           kExitStatuses;
}

} // namespace tessaly::cli
