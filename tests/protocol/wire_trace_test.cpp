// The wire trace: one readable line per Write and Read of a link, for the
// exchanges of real protocol steps against the virtual printer, shared by
// links on several threads, and installed from a program's command line or
// environment.
#include "link/wire_trace.h"
#include "sim_printer.h"

#include <cstdlib>
#include <regex>
#include <sstream>
#include <thread>

using namespace tessaly;
using namespace tessaly::test;

namespace {

// Reads the whole file through FileText and splits it at each newline. A final newline adds no
// empty entry, and an empty file gives an empty vector, which the tests take to mean nothing was
// recorded.
std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream text(FileText(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// A trace line taken apart: "<time> <label> <-|-> <hex>  |<text>|".
struct TraceLine {
    std::string label;
    // True for "->", the bytes the link wrote; false for "<-", the bytes it read.
    bool sent = false;
    // The hex column turned back into raw bytes, so tests can compare whole exchanges as strings.
    std::string bytes;
    std::string text;
};

// Returns false without touching parsed when the line does not match the whole form. The hex part
// needs at least one pair, so a zero-byte record can never parse. Example: "<time> usb:lp0 -> 1D
// 49  |.I|" gives label "usb:lp0", sent true, bytes 0x1D 0x49 and text ".I".
bool Parse(const std::string& line, TraceLine& parsed)
{
    // Static, so the pattern is compiled once and reused by every call.
    static const std::regex form(
        R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (\S+) (->|<-) ((?:[0-9A-F]{2})(?: [0-9A-F]{2})*)  \|(.*)\|$)");
    std::smatch m;
    if (!std::regex_match(line, m, form))
        return false;
    parsed.label = m[1];
    parsed.sent = m[2] == "->";
    // Cleared so that a reused TraceLine does not keep the bytes of an earlier line.
    parsed.bytes.clear();
    std::istringstream hex(m[3]);
    for (std::string pair; hex >> pair;)
        parsed.bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    // The text group is greedy and the last bar must end the line, so text that itself holds '|'
    // is kept whole.
    parsed.text = m[4];
    return true;
}

class WireTraceOverPrinter : public SimPrinter {
protected:
    // Opens trace.log in the fixture's folder. A failed open is reported as a non-fatal failure,
    // and the null trace is still returned.
    std::shared_ptr<WireTrace> OpenTrace()
    {
        std::string error;
        auto trace = WireTrace::Open(dir.File("trace.log"), error);
        EXPECT_TRUE(trace) << error;
        return trace;
    }
};

} // namespace

TEST(WireTraceFormat, HexAndPrintableTextOfEveryByte)
{
    // The length is given because the literal holds a NUL. The bytes cover a control byte, NUL,
    // space, '~', 0x7F and 0xFF.
    const std::string bytes("\x1D\x49\x43\x00 ~\x7F\xFF", 8);
    // Only 0x20 to 0x7E show as themselves, so 1D 49 43 00 20 7E 7F FF becomes ".IC. ~..". The
    // first argument stands where the time goes.
    EXPECT_EQ(WireTrace::FormatLine("T", "usb:lp0", true, bytes.data(), bytes.size()),
              "T usb:lp0 -> 1D 49 43 00 20 7E 7F FF  |.IC. ~..|");
    EXPECT_EQ(WireTrace::FormatLine("T", "tcp:10.0.0.5:9100", false, "_A", 2), "T tcp:10.0.0.5:9100 <- 5F 41  |_A|");
}

TEST_F(WireTraceOverPrinter, RecordsTheIdentificationExchangeByteForByte)
{
    // With an empty label, every line is expected to name the link's own port.
    util.link.SetTrace(OpenTrace(), "");
    Connect();
    ASSERT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    util.link.Close();

    // The command, then the reply in the pieces the link read it in; every
    // line names the USB device node.
    std::string sent;
    std::string received;
    const auto lines = Lines(dir.File("trace.log"));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        TraceLine parsed;
        ASSERT_TRUE(Parse(line, parsed)) << line;
        EXPECT_EQ(parsed.label, "usb:/dev/usb/lp0") << line;
        (parsed.sent ? sent : received) += parsed.bytes;
    }
    EXPECT_EQ(sent, std::string("\x1D\x49\x43", 3));
    // The explicit length keeps the trailing NUL of the 8-byte reply.
    EXPECT_EQ(received, std::string("_ZMP-T7\0", 8));
    // The time "YYYY-MM-DDTHH:MM:SS.mmmZ" is 24 characters, and one space follows it, so the line
    // from offset 25 starts at the label.
    EXPECT_EQ(lines.front().substr(25), "usb:/dev/usb/lp0 -> 1D 49 43  |.IC|");
}

// The traced link is built while the process trace is installed, and the untraced one after it is
// removed. Both then write the same 3 bytes, and exactly one line is expected, so a link keeps
// what it took at construction.
TEST_F(WireTraceOverPrinter, ALinkTakesTheProcessTraceAtItsStartAndOnlyThen)
{
    auto trace = OpenTrace();
    WireTrace::InstallProcessTrace(trace);
    CDev traced(clock, seam);
    WireTrace::InstallProcessTrace(nullptr);
    CDev untraced(clock, seam);
    for (CDev* link : {&traced, &untraced}) {
        link->portType = PortUsb;
        link->portName = "/dev/usb/lp0";
        ASSERT_EQ(link->Connect(), 1);
        ASSERT_EQ(link->Write("\x1D\x49\x43", 3), 3);
        link->Close();
    }
    // Drops the test's own reference before the file is read.
    trace.reset();
    const auto lines = Lines(dir.File("trace.log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" usb:/dev/usb/lp0 -> 1D 49 43  |.IC|"), std::string::npos) << lines[0];
}

TEST_F(WireTraceOverPrinter, NothingIsRecordedWhenNoByteWentOrCame)
{
    util.link.SetTrace(OpenTrace(), "printer");
    Connect();
    char buffer[16];
    // A Read with nothing requested returns 0 bytes, and a zero-byte exchange must leave no line.
    EXPECT_EQ(util.link.Read(buffer, sizeof buffer), 0); // nothing asked, nothing came
    util.link.Close();
    EXPECT_EQ(util.link.Write("\x1D\x49\x43", 3), 0); // closed: nothing left
    EXPECT_TRUE(Lines(dir.File("trace.log")).empty());
}

// Two links, each on its own thread with its own printer, share one trace:
// every line stays whole and each link's lines hold exactly its exchange.
TEST(WireTraceThreads, LinksOnTwoThreadsWriteWholeLines)
{
    TempDir dir;
    std::string error;
    auto trace = WireTrace::Open(dir.File("trace.log"), error);
    ASSERT_TRUE(trace) << error;
    // Many rounds per thread, so the two links' writes get many chances to interleave.
    constexpr int kRounds = 200;
    // Each thread builds its own clock, printer, seam and util; only the trace is shared.
    const auto run = [&trace](const std::string& label) {
        VirtualClock clock;
        sim::VirtualPrinter printer{clock};
        sim::SimSeam seam{clock, printer};
        CCommonUtil util{clock, seam};
        util.ConnectionParams.portType = PortUsb;
        util.ConnectionParams.portName = "/dev/usb/lp0";
        util.ApplyConnectionParams();
        util.link.SetTrace(trace, label);
        // A failed connect leaves that label with no sent bytes, and the comparison below then
        // fails.
        if (util.link.Connect() != 1)
            return;
        for (int i = 0; i < kRounds; ++i)
            util.CheckPrinter(IdStepModel);
        util.link.Close();
    };
    std::thread first(run, "first");
    std::thread second(run, "second");
    first.join();
    second.join();
    trace.reset();

    std::map<std::string, std::string> sent;
    for (const std::string& line : Lines(dir.File("trace.log"))) {
        TraceLine parsed;
        // A torn or merged line does not match the form and fails here.
        ASSERT_TRUE(Parse(line, parsed)) << line;
        // Only the sent side is checked; each round sends the same 3 bytes, so each label should
        // total 600 bytes in order.
        if (parsed.sent)
            sent[parsed.label] += parsed.bytes;
    }
    std::string commands;
    for (int i = 0; i < kRounds; ++i)
        commands += "\x1D\x49\x43";
    EXPECT_EQ(sent["first"], commands);
    EXPECT_EQ(sent["second"], commands);
}

TEST(WireTraceInstall, CommandLineFileBeforeEnvironmentAndUntracedOnFailure)
{
    TempDir dir;
    const std::string option = dir.File("option.log");
    const std::string variable = dir.File("variable.log");
    const std::string missing = dir.File("no such folder/trace.log");
    // One row per way of asking for a trace: option path, environment value, and the expected
    // result, file and message.
    const struct {
        const char* name;
        std::string optionPath;
        const char* environment; // nullptr: unset
        bool installed;
        std::string file;    // the file that receives the line
        std::string message; // part of the message, "" for none
    } cases[] = {
        {"nothing asked", "", nullptr, false, "", ""},
        {"empty variable", "", "", false, "", ""},
        {"variable", "", variable.c_str(), true, variable, ""},
        {"option", option, nullptr, true, option, ""},
        {"option before variable", option, variable.c_str(), true, option, ""},
        {"unopenable option", missing, variable.c_str(), false, "", "'" + missing + "'"},
        {"unopenable variable", "", missing.c_str(), false, "", "running without a trace"},
    };
    for (const auto& c : cases) {
        // Each case starts with neither file present, so a line left by an earlier case cannot
        // pass the file check.
        std::remove(option.c_str());
        std::remove(variable.c_str());
        if (c.environment)
            ::setenv(kTraceEnvironmentVariable, c.environment, 1);
        else
            ::unsetenv(kTraceEnvironmentVariable);
        // Clears any earlier process trace, so ProcessTrace reflects only this case.
        WireTrace::InstallProcessTrace(nullptr);
        // Seeded so the cases that expect no message show that the call clears it.
        std::string message = "stale";
        EXPECT_EQ(WireTrace::InstallRequested(c.optionPath, message), c.installed) << c.name;
        if (c.message.empty())
            EXPECT_EQ(message, "") << c.name;
        else
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(WireTrace::ProcessTrace() != nullptr, c.installed) << c.name;
        if (auto trace = WireTrace::ProcessTrace())
            trace->Record("x", true, "A", 1);
        WireTrace::InstallProcessTrace(nullptr);
        // Only the installed cases name a file, and they look for the record's line in it.
        if (!c.file.empty()) {
            EXPECT_NE(FileText(c.file).find(" x -> 41  |A|"), std::string::npos) << c.name;
        }
    }
    ::unsetenv(kTraceEnvironmentVariable);
}
