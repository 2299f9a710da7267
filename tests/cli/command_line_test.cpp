// The tool's command line: what each command line asks for, and every kind
// of mistake, which must end as a usage error naming what is wrong.
#include "cli/cli_app.h"
#include "cli/command_line.h"
#include "cli/printer_target.h"
#include "link/cdev.h"
#include "link/usb_fake_printers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tessaly::cli {
namespace {

// Splits a command line on whitespace into the argument list ParseCommandLine takes. Quotes are
// not treated specially, so every line in these tests uses plain words only.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

TEST(CommandLine, ReadsWhatEachCommandAsksFor)
{
    CliRequest r;
    std::string error;
    // --tcp is accepted both as a separate word and in the --tcp=value form, and an address may
    // carry a :PORT suffix. The printers keep the order in which they were given.
    ASSERT_TRUE(ParseCommandLine(Words("identify --json --tcp 10.0.0.5 --tcp=10.0.0.6:9101"), r, error)) << error;
    EXPECT_EQ(r.command, Command::Identify);
    EXPECT_TRUE(r.json);
    ASSERT_EQ(r.printers.size(), 2u);
    EXPECT_EQ(r.printers[0].text, "10.0.0.5");
    EXPECT_EQ(r.printers[1].text, "10.0.0.6:9101");

    // With two printers the output name carries %p. The mistakes table shows that an -o without
    // %p, or no -o at all, is refused once more than one printer is named.
    ASSERT_TRUE(ParseCommandLine(Words("settings read -o shelf-%p.json --tcp 10.0.0.5 --tcp 10.0.0.6"), r, error))
        << error;
    EXPECT_EQ(r.command, Command::SettingsRead);
    EXPECT_EQ(r.output, "shelf-%p.json");

    // The serial line options land in r.line, and the expectations show the words turned into
    // numbers: parity "even" becomes 2 and flow "hardware" becomes 1.
    ASSERT_TRUE(ParseCommandLine(Words("nv add a.bmp b.png --brightness 40 --auto --serial COM3 --baud 9600 "
                                       "--parity even --stop-bits 2 --data-bits 7 --flow hardware"),
                                 r, error))
        << error;
    EXPECT_EQ(r.command, Command::NvAdd);
    EXPECT_EQ(r.files, (std::vector<std::string>{"a.bmp", "b.png"}));
    EXPECT_EQ(r.brightness, 40);
    EXPECT_TRUE(r.autoKey);
    EXPECT_EQ(r.line.baudRate, 9600u);
    EXPECT_EQ(r.line.parity, 2);
    EXPECT_EQ(r.line.stopBits, 2);
    EXPECT_EQ(r.line.dataBits, 7);
    EXPECT_EQ(r.line.flowControl, 1);

    // A key given as a plain word, with no --all, leaves all false.
    ASSERT_TRUE(ParseCommandLine(Words("nv delete AB --usb USB01"), r, error)) << error;
    EXPECT_EQ(r.command, Command::NvDelete);
    EXPECT_EQ(r.key, "AB");
    EXPECT_FALSE(r.all);

    // The firmware image is a positional word, and --bluetooth gives the printer the kind
    // PrinterKind::Bluetooth.
    ASSERT_TRUE(ParseCommandLine(Words("firmware printer.fls --trace t.txt --bluetooth /dev/rfcomm0"), r, error));
    EXPECT_EQ(r.command, Command::Firmware);
    EXPECT_EQ(r.traceFile, "t.txt");
    EXPECT_EQ(r.printers.at(0).kind, PrinterKind::Bluetooth);

    // --help wins over whatever else is missing.
    ASSERT_TRUE(ParseCommandLine(Words("settings write --help"), r, error));
    // The parse succeeds even though settings write is missing its FILE, and command still records
    // SettingsWrite rather than the bare Settings group.
    EXPECT_TRUE(r.help);
    EXPECT_EQ(r.command, Command::SettingsWrite);
}

// One row of the mistakes table: a command line that must be refused, the command the parser had
// reached when it refused, and a piece of the expected error text.
struct UsageCase {
    const char* line;
    Command command;       // whose usage is shown
    const char* mentions;  // part of the message
};

class CommandLineMistakes : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineMistakes, AreUsageErrorsThatSayWhatIsWrong)
{
    CliRequest r;
    std::string error;
    // Each row must fail, and r.command must show how far the parse got. For example, "settings
    // copy a.json" stops at Command::Settings, because 'copy' is not a settings subcommand.
    EXPECT_FALSE(ParseCommandLine(Words(GetParam().line), r, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    EXPECT_EQ(r.command, GetParam().command);
}

// A port of 70000 gets the same "not an IPv4 address" text as a host name. --key with --auto,
// --key with two files, brightness 101 and the one-character key "1" are each refused by a
// different rule.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineMistakes,
    ::testing::Values(
        UsageCase{"", Command::None, "no command"},
        UsageCase{"print", Command::None, "unknown command 'print'"},
        UsageCase{"settings", Command::Settings, "missing settings command"},
        UsageCase{"settings copy a.json", Command::Settings, "unknown settings command 'copy'"},
        UsageCase{"nv", Command::Nv, "missing nv command"},
        UsageCase{"identify --verbose", Command::Identify, "unknown option '--verbose'"},
        UsageCase{"identify --tcp", Command::Identify, "--tcp needs a value"},
        UsageCase{"identify --tcp printer.local", Command::Identify, "not an IPv4 address"},
        UsageCase{"identify --tcp 10.0.0.5:70000", Command::Identify, "not an IPv4 address"},
        UsageCase{"identify --json=yes", Command::Identify, "takes no value"},
        UsageCase{"identify extra", Command::Identify, "unexpected argument 'extra'"},
        UsageCase{"nv list --json", Command::NvList, "--json does not apply"},
        UsageCase{"settings write", Command::SettingsWrite, "missing FILE"},
        UsageCase{"settings diff a.json b.json", Command::SettingsDiff, "unexpected argument 'b.json'"},
        UsageCase{"settings read --tcp 10.0.0.5 --tcp 10.0.0.6", Command::SettingsRead, "%p"},
        UsageCase{"settings read -o one.json --tcp 10.0.0.5 --tcp 10.0.0.6", Command::SettingsRead, "%p"},
        UsageCase{"nv add", Command::NvAdd, "missing image FILE"},
        UsageCase{"nv add a.bmp --key 10 --auto", Command::NvAdd, "exclude each other"},
        UsageCase{"nv add a.bmp b.bmp --key 10", Command::NvAdd, "one FILE"},
        UsageCase{"nv add a.bmp --brightness 101", Command::NvAdd, "0 to 100"},
        UsageCase{"nv add a.bmp --key 1", Command::NvAdd, "two printable"},
        UsageCase{"nv print", Command::NvPrint, "missing KEY or --all"},
        UsageCase{"nv delete 10 --all", Command::NvDelete, "unexpected argument '10'"},
        UsageCase{"firmware", Command::Firmware, "missing FILE"},
        UsageCase{"firmware a.fls --parity mark", Command::Firmware, "none, odd or even"},
        UsageCase{"firmware a.fls --stop-bits 3", Command::Firmware, "1 or 2"},
        UsageCase{"firmware a.fls --data-bits 6", Command::Firmware, "7 or 8"},
        UsageCase{"firmware a.fls --flow xon", Command::Firmware, "none or hardware"}));

TEST(CommandLine, EveryCommandHasHelpWithTheExitStatuses)
{
    // The list holds None, the two group commands Settings and Nv, and each of their subcommands.
    // Each help text must start with the usage prefix, list the exit statuses and show the --tcp
    // HOST[:PORT] form.
    for (const Command c : {Command::None, Command::Identify, Command::Settings, Command::SettingsRead,
                            Command::SettingsWrite, Command::SettingsDiff, Command::SettingsFactoryDefault,
                            Command::Nv, Command::NvList, Command::NvAdd, Command::NvPrint, Command::NvDelete,
                            Command::Firmware}) {
        const std::string help = HelpText(c);
        // rfind with a start position of 0 can only match at position 0, so comparing the result
        // with 0 is a prefix check.
        EXPECT_EQ(help.rfind("Usage: tessaly ", 0), 0u) << help;
        EXPECT_NE(help.find("Exit status:"), std::string::npos);
        EXPECT_NE(help.find("--tcp HOST[:PORT]"), std::string::npos);
        EXPECT_EQ(UsageText(c).rfind("Usage: tessaly", 0), 0u);
    }
}

TEST(PrinterTargets, NameTheLinkTheyOpen)
{
    struct Case {
        PrinterSpec spec;
        const char* label;
        const char* portName;
        std::uint32_t rate;
        int portType;
    };
    // A TCP address without a port gets 9100, and one with a port keeps it; the port name is "NET"
    // followed by the address alone. Serial, Bluetooth and USB paths are used as the port name
    // unchanged.
    const Case cases[] = {
        {{PrinterKind::Tcp, "192.168.1.20"}, "tcp:192.168.1.20:9100", "NET192.168.1.20", 9100, PortTcpIp},
        {{PrinterKind::Tcp, "127.0.0.1:9101"}, "tcp:127.0.0.1:9101", "NET127.0.0.1", 9101, PortTcpIp},
        {{PrinterKind::Serial, "COM3"}, "serial:COM3", "COM3", 19200, PortSerial},
        {{PrinterKind::Bluetooth, "/dev/rfcomm0"}, "bluetooth:/dev/rfcomm0", "/dev/rfcomm0", 19200, PortBluetooth},
        {{PrinterKind::Usb, "/dev/usb/lp1"}, "usb:/dev/usb/lp1", "/dev/usb/lp1", 19200, PortUsb},
    };
    // The line asks for 19200 baud and parity 1. The TCP rows expect 9100 and 9101 in baudRate
    // instead, so for TCP the port takes that field, while parity 1 reaches every kind.
    LineSettings line;
    line.baudRate = 19200;
    line.parity = 1;
    // With no fake USB printers, the USB device path in the table still resolves; a USB number
    // does not, as the next test shows.
    test::FakeUsbPrinters none;
    for (const Case& c : cases) {
        PrinterTarget target;
        std::string error;
        ASSERT_TRUE(ResolveTarget(c.spec, line, none, CDev::DefaultSeam(), target, error))
            << c.label;
        EXPECT_EQ(target.label, c.label);
        EXPECT_EQ(target.params.portName, c.portName);
        EXPECT_EQ(target.params.baudRate, c.rate);
        EXPECT_EQ(target.params.portType, c.portType);
        EXPECT_EQ(target.params.parity, 1);
    }
}

TEST(PrinterTargets, AUsbNumberWithoutSuchAPrinterFailsThatPrinter)
{
    test::FakeUsbPrinters none;
    PrinterTarget target;
    std::string error;
    // With no printers the error reports the count found, 0, and the label is filled in even
    // though resolving failed.
    EXPECT_FALSE(ResolveTarget({PrinterKind::Usb, "USB02"}, LineSettings{}, none, CDev::DefaultSeam(), target, error));
    EXPECT_EQ(error, "no USB printer USB02 (0 found)");
    EXPECT_EQ(target.label, "usb:USB02");
}

TEST(PrinterTargets, ANameBecomesAFileNamePartWithoutSeparators)
{
    // Colons and slashes each become one underscore, so ":/" in the USB label gives two
    // underscores in a row, while dots stay as they are.
    EXPECT_EQ(FileNamePart("tcp:192.168.1.20:9100"), "tcp_192.168.1.20_9100");
    EXPECT_EQ(FileNamePart("usb:/dev/usb/lp0"), "usb__dev_usb_lp0");
    EXPECT_EQ(FileNamePart("serial:COM1"), "serial_COM1");
}

} // namespace
} // namespace tessaly::cli
