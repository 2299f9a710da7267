// The tessaly program end to end over real loopback TCP against the
// tessaly-printer-sim program: settings files read, changed, written and
// compared; one file cloned onto several printers of which one fails; NV
// images in both command families; firmware; the wire trace; and the
// command lines and files that must be refused before any printer hears a
// byte.
#include "fakes/sim_process.h"
#include "fakes/temp_dir.h"
#include "shell/communication_setting.h"
#include "support/registry_store.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <sstream>

#ifndef TESSALY_PROGRAM
#error "TESSALY_PROGRAM must name the built program"
#endif
#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built printer program"
#endif

namespace tessaly {
namespace {

// Result of one program run: status is -1 when the program did not start, did not end in time
// (both texts then stay empty) or was ended by a signal.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// An empty part always counts as present.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Counts overlapping matches as well, since each search resumes one character after the last
// match: "aaa" holds "aa" twice.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Fixture giving every test its own folder, which holds the program's settings store, each printer
// program's log and the files the tests write.
class CliOverLoopback : public ::testing::Test {
protected:
    // Runs tessaly with its own settings store in the test's folder; its
    // standard error is a pipe, not a terminal.
    Outcome Tessaly(const std::vector<std::string>& args, const std::string& traceVariable = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Pointing XDG_CONFIG_HOME into the test folder keeps the real user's saved printer out of
        // the run; the store there is empty unless a test writes one, and the "no printer given"
        // case relies on that.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir.File("config")));
        // A TESSALY_TRACE left in the runner's environment would make the program trace; it is
        // removed so that only traceVariable can set it.
        environment.remove(QStringLiteral("TESSALY_TRACE"));
        if (!traceVariable.empty())
            environment.insert(QStringLiteral("TESSALY_TRACE"), QString::fromStdString(traceVariable));
        process.setProcessEnvironment(environment);
        QStringList arguments;
        for (const std::string& a : args)
            arguments << QString::fromStdString(a);
        process.start(QStringLiteral(TESSALY_PROGRAM), arguments);
        Outcome outcome;
        // Waits up to 240 seconds; a run still going then is killed and reported with status -1
        // and no output, so the checks fail instead of the test hanging.
        if (!process.waitForFinished(240000)) {
            process.kill();
            process.waitForFinished();
            return outcome;
        }
        // A crash or kill counts as -1, so it never matches an expected exit code.
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = process.readAllStandardOutput().toStdString();
        outcome.err = process.readAllStandardError().toStdString();
        return outcome;
    }

    // Runs tessaly as Tessaly does, but once ready() holds (polled while it
    // runs) sends it SIGINT, as Ctrl-C at a terminal does. SIGINT has its
    // default action in the program, as for a command in the foreground of
    // a shell, even when this test runs with it ignored.
    Outcome Interrupted(const std::vector<std::string>& args, const std::function<bool()>& ready)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir.File("config")));
        environment.remove(QStringLiteral("TESSALY_TRACE"));
        process.setProcessEnvironment(environment);
        // An ignored SIGINT stays ignored across exec, so the forked child resets it to the
        // default before the program starts; otherwise the interrupt would have no effect.
        process.setChildProcessModifier([] { ::signal(SIGINT, SIG_DFL); });
        QStringList arguments;
        for (const std::string& a : args)
            arguments << QString::fromStdString(a);
        process.start(QStringLiteral(TESSALY_PROGRAM), arguments);
        Outcome outcome;
        // A program that never started gets no SIGINT and gives status -1.
        if (!process.waitForStarted())
            return outcome;
        // waitForFinished(10) paces the loop at about 10 ms and returns early once the program
        // ends.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool wasReady = false;
        // The assignment in the condition records whether ready() held when the loop left, since
        // the loop also stops at the deadline or when the program exits.
        while (process.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline &&
               !(wasReady = ready()))
            process.waitForFinished(10);
        // SIGINT goes out whether or not ready() held, so a run that never got there still ends,
        // with the failed expectation saying why.
        EXPECT_TRUE(wasReady) << "the run ended or did not get there";
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        if (!process.waitForFinished(240000)) {
            process.kill();
            process.waitForFinished();
            return outcome;
        }
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = process.readAllStandardOutput().toStdString();
        outcome.err = process.readAllStandardError().toStdString();
        return outcome;
    }

    // A printer program; its log goes to <name>.log in the test's folder.
    std::unique_ptr<test::SimProcess> Printer(const std::string& name, std::vector<std::string> args = {})
    {
        // --log comes after the caller's arguments, so every printer writes <name>.log, which Log
        // reads back.
        args.insert(args.end(), {"--log", dir.File(name + ".log")});
        auto sim = std::make_unique<test::SimProcess>(TESSALY_PRINTER_SIM, args);
        // A port that is not positive fails the test, but the process is still returned.
        EXPECT_GT(sim->Port(), 0);
        return sim;
    }
    static std::string Address(const test::SimProcess& sim) { return "127.0.0.1:" + std::to_string(sim.Port()); }
    static std::string Label(const test::SimProcess& sim) { return "tcp:" + Address(sim); }
    std::string Log(const std::string& name) { return test::FileText(dir.File(name + ".log")); }

    // Text that is not a JSON object gives an empty object, so comparisons with it fail instead of
    // throwing.
    static QJsonObject Json(const std::string& text)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    }
    void Save(const std::string& path, const QJsonObject& document)
    {
        // Writes QJsonDocument's default indented JSON, in binary mode so no line endings are
        // translated.
        std::ofstream(path, std::ios::binary) << QJsonDocument(document).toJson().toStdString();
    }

    test::TempDir dir;
};

// ---- settings --------------------------------------------------------------------

TEST_F(CliOverLoopback, SettingsReadChangeTwoValuesWriteAndReadAgain)
{
    // The asserts below show the factory settings: density 100% and 15 minutes to power off.
    auto sim = Printer("printer", {"--factory"});
    const std::string first = dir.File("first.json");
    Outcome read = Tessaly({"settings", "read", "-o", first, "--tcp", Address(*sim)});
    ASSERT_EQ(read.status, 0) << read.out << read.err;
    EXPECT_EQ(read.out, Label(*sim) + ": OK read the settings of ZMP-T7 ZMP-T7 V1.20 090216 into " + first + "\n");
    EXPECT_EQ(read.err, ""); // no terminal: no progress bar

    QJsonObject document = Json(test::FileText(first));
    QJsonObject settings = document[QStringLiteral("settings")].toObject();
    // The starting values are checked so the diff below knows both sides of each change.
    ASSERT_EQ(settings[QStringLiteral("density")].toString(), QStringLiteral("100%"));
    ASSERT_EQ(settings[QStringLiteral("autoPowerOffMinutes")].toInt(), 15);
    settings[QStringLiteral("density")] = QStringLiteral("120%");
    settings[QStringLiteral("autoPowerOffMinutes")] = 30;
    document[QStringLiteral("settings")] = settings;
    const std::string changed = dir.File("changed.json");
    Save(changed, document);

    // The audit finds the two changes, in the file's names and units.
    Outcome diff = Tessaly({"settings", "diff", changed, "--tcp", Address(*sim)});
    // diff exits with 1 when some setting differs and 0 when none does, printing one line per
    // difference and then a count.
    EXPECT_EQ(diff.status, 1);
    EXPECT_EQ(diff.out, Label(*sim) + ": density: file 120%, printer 100%\n" + Label(*sim) +
                            ": autoPowerOffMinutes: file 30, printer 15\n" + Label(*sim) + ": OK 2 settings differ\n");

    Outcome write = Tessaly({"settings", "write", changed, "--tcp", Address(*sim)});
    ASSERT_EQ(write.status, 0) << write.out << write.err;
    EXPECT_EQ(write.out, Label(*sim) + ": OK written\n");

    // Read to standard output: the document there, the result line on
    // standard error.
    Outcome again = Tessaly({"settings", "read", "--tcp", Address(*sim)});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, Label(*sim) + ": OK read the settings of ZMP-T7 ZMP-T7 V1.20 090216\n");
    // The whole document read back equals the one written, origin included, so every field
    // survives a write and a read.
    EXPECT_EQ(Json(again.out), document);

    Outcome same = Tessaly({"settings", "diff", changed, "--tcp", Address(*sim)});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, Label(*sim) + ": OK no setting differs\n");

    // The factory settings come back.
    Outcome factory = Tessaly({"settings", "factory-default", "--tcp", Address(*sim)});
    EXPECT_EQ(factory.status, 0);
    EXPECT_EQ(factory.out, Label(*sim) + ": OK factory settings restored\n");
    // The first file holds the factory values, so after the reset it matches the printer again.
    Outcome restored = Tessaly({"settings", "diff", first, "--tcp", Address(*sim)});
    EXPECT_EQ(restored.status, 0) << restored.out;
}

TEST_F(CliOverLoopback, ReadingSeveralPrintersGivesEachItsOwnFile)
{
    auto first = Printer("first", {"--factory"});
    // Different presets make the version in each file show which printer it came from.
    auto second = Printer("second", {"--factory", "--preset", "t7-101001"});
    const Outcome o = Tessaly({"settings", "read", "-o", dir.File("shelf-%p.json"), "--tcp", Address(*first), "--tcp",
                               Address(*second)});
    ASSERT_EQ(o.status, 0) << o.out << o.err;
    // Each pair is a printer and the version its file's origin must hold.
    for (const auto& [sim, version] : {std::pair{first.get(), 160902}, std::pair{second.get(), 101001}}) {
        const std::string file = dir.File("shelf-tcp_127.0.0.1_" + std::to_string(sim->Port()) + ".json");
        EXPECT_TRUE(Has(o.out, Label(*sim) + ": OK read the settings of ZMP-T7 ")) << o.out;
        EXPECT_TRUE(Has(o.out, " into " + file + "\n")) << o.out;
        const QJsonObject origin = Json(test::FileText(file))[QStringLiteral("origin")].toObject();
        EXPECT_EQ(origin[QStringLiteral("version")].toInt(), version) << file;
    }
}

// One faulty printer: the printer program arguments that make it fail and text its FAILED line
// must contain.
struct FaultyPrinter {
    const char* name;
    std::vector<std::string> fault;
    const char* says; // part of its result line
};
// Lets googletest print a parameter by its name in failure messages.
void PrintTo(const FaultyPrinter& printer, std::ostream* out)
{
    *out << printer.name;
}

class CloneOntoThreePrinters : public CliOverLoopback, public ::testing::WithParamInterface<FaultyPrinter> {};

TEST_P(CloneOntoThreePrinters, TwoSucceedAndTheFaultyOneFailsWithItsOwnLine)
{
    // The file is read from a separate printer and given 80% density, which differs from the
    // factory 100%, so every target has a change to take.
    auto source = Printer("source", {"--factory"});
    const std::string file = dir.File("shelf.json");
    ASSERT_EQ(Tessaly({"settings", "read", "-o", file, "--tcp", Address(*source)}).status, 0);
    QJsonObject document = Json(test::FileText(file));
    QJsonObject settings = document[QStringLiteral("settings")].toObject();
    settings[QStringLiteral("density")] = QStringLiteral("80%");
    document[QStringLiteral("settings")] = settings;
    Save(file, document);

    auto good1 = Printer("good1", {"--factory"});
    // The faulty printer gets only its fault arguments, without --factory.
    auto faulty = Printer("faulty", GetParam().fault);
    auto good2 = Printer("good2", {"--factory"});
    // The faulty printer sits between two good ones, so its failure must not stop the write to the
    // printer after it.
    const Outcome clone = Tessaly({"settings", "write", file, "--tcp", Address(*good1), "--tcp", Address(*faulty),
                                   "--tcp", Address(*good2)});
    // One failed printer makes the whole run exit with 1, while every printer still gets its
    // result line.
    EXPECT_EQ(clone.status, 1);
    EXPECT_EQ(clone.err, "");
    EXPECT_TRUE(Has(clone.out, Label(*good1) + ": OK written\n")) << clone.out;
    EXPECT_TRUE(Has(clone.out, Label(*good2) + ": OK written\n")) << clone.out;
    EXPECT_TRUE(Has(clone.out, Label(*faulty) + ": FAILED ")) << clone.out;
    EXPECT_TRUE(Has(clone.out, GetParam().says)) << clone.out;
    // Exactly three lines: one per printer and nothing else.
    EXPECT_EQ(Count(clone.out, "\n"), 3u) << clone.out;

    // Both good printers hold the file's settings.
    const Outcome audit = Tessaly({"settings", "diff", file, "--tcp", Address(*good1), "--tcp", Address(*good2)});
    // Both good printers match the file, so the failure between them did not cut their writes
    // short.
    EXPECT_EQ(audit.status, 0) << audit.out;
    EXPECT_EQ(Count(audit.out, ": OK no setting differs\n"), 2u) << audit.out;
}

// The read of a settings write sends 141 bytes to this printer and the
// write begins at byte 142: a drop after 200 comes in the middle of the
// memory switches being written.
INSTANTIATE_TEST_SUITE_P(Faults, CloneOntoThreePrinters,
                         ::testing::Values(FaultyPrinter{"Silent", {"--silent"}, "(no reply from the printer)"},
                                           FaultyPrinter{"DropsMidWrite", {"--drop-after", "200"},
                                                         "Failed to read MSW6 data! (the printer did not take"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliOverLoopback, AFileOfAnotherModelIsRefusedAndSettingsTheFirmwareCannotTakeAreNamed)
{
    auto newer = Printer("newer", {"--factory"});
    // The file is read from the default preset and written to this one, whose older firmware lacks
    // some settings.
    auto older = Printer("older", {"--factory", "--preset", "t7-101001"});
    const std::string file = dir.File("newer.json");
    ASSERT_EQ(Tessaly({"settings", "read", "-o", file, "--tcp", Address(*newer)}).status, 0);

    // The firmware of 2015 has no tear-off position.
    const Outcome skipped = Tessaly({"settings", "write", file, "--tcp", Address(*older)});
    // Settings the firmware cannot take are skipped and named, and the write still counts as a
    // success.
    EXPECT_EQ(skipped.status, 0) << skipped.out;
    // ".*" lets other skipped names come before tearOffPosition on the same line.
    EXPECT_TRUE(std::regex_search(skipped.out, std::regex(": OK written; skipped, this firmware cannot take them: "
                                                          ".*tearOffPosition")))
        << skipped.out;

    QJsonObject document = Json(test::FileText(file));
    QJsonObject origin = document[QStringLiteral("origin")].toObject();
    // Only the origin's model changes and the settings stay valid, so the refusal comes from the
    // model alone.
    origin[QStringLiteral("model")] = QStringLiteral("ZMP-T9");
    document[QStringLiteral("origin")] = origin;
    const std::string other = dir.File("other-model.json");
    Save(other, document);
    auto target = Printer("target", {"--factory"});
    const Outcome refused = Tessaly({"settings", "write", other, "--tcp", Address(*target)});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Has(refused.out, Label(*target) + ": FAILED ")) << refused.out;
    EXPECT_TRUE(Has(refused.out, "ZMP-T9")) << refused.out;
    // The log is read after the printer program stops; the printer never entered its setting mode
    // and had no memory switch written.
    target->Stop();
    EXPECT_FALSE(Has(Log("target"), "Begin setting mode"));
    EXPECT_FALSE(Has(Log("target"), "Write memory switch"));
}

// One malformed settings file and the word its error message must contain.
struct BadFile {
    const char* name;
    std::function<std::string(QJsonObject)> make; // the file's text from a good document
    const char* mentions;                          // the field the message names
};

// Takes the document by value, so the caller's copy stays intact; an undefined value removes the
// setting, any other value sets it.
QJsonObject WithSetting(QJsonObject document, const char* name, const QJsonValue& value)
{
    QJsonObject settings = document[QStringLiteral("settings")].toObject();
    if (value.isUndefined())
        settings.remove(QLatin1String(name));
    else
        settings[QLatin1String(name)] = value;
    document[QStringLiteral("settings")] = settings;
    return document;
}

std::string Text(const QJsonObject& document)
{
    return QJsonDocument(document).toJson().toStdString();
}

TEST_F(CliOverLoopback, BadSettingsFilesAreRefusedBeforeAnyPrinterHearsAByte)
{
    auto source = Printer("source", {"--factory"});
    const std::string good = dir.File("good.json");
    // Every bad case starts from a real file read from a printer, so it differs from a good file
    // in one way only.
    ASSERT_EQ(Tessaly({"settings", "read", "-o", good, "--tcp", Address(*source)}).status, 0);
    const QJsonObject document = Json(test::FileText(good));

    // Each case changes one thing in the good document; the cut-short case keeps the first half of
    // its text, which no longer parses.
    const BadFile cases[] = {
        {"not JSON", [](QJsonObject) { return std::string("density = 120%\n"); }, "JSON"},
        {"cut short", [](QJsonObject d) { const std::string t = Text(d); return t.substr(0, t.size() / 2); }, "JSON"},
        {"another format version",
         [](QJsonObject d) { d[QStringLiteral("format")] = 2; return Text(d); }, "format"},
        {"a missing setting",
         [](QJsonObject d) { return Text(WithSetting(d, "density", QJsonValue(QJsonValue::Undefined))); }, "density"},
        {"an unknown density", [](QJsonObject d) { return Text(WithSetting(d, "density", "999%")); }, "density"},
        {"a time out of range",
         [](QJsonObject d) { return Text(WithSetting(d, "autoPowerOffMinutes", 100000)); }, "autoPowerOffMinutes"},
        {"a number as text",
         [](QJsonObject d) { return Text(WithSetting(d, "tearOffPosition", "164")); }, "tearOffPosition"},
    };
    // One printer is the target of every case, and its log must stay empty through all of them.
    auto target = Printer("target", {"--factory"});
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("bad.json");
        // trunc rewrites the same path for each case, so no case sees the previous one's text.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.make(document);
        // write and diff must both check the file before any connection is opened.
        for (const char* command : {"write", "diff"}) {
            const Outcome o = Tessaly({"settings", command, path, "--tcp", Address(*target)});
            // Status 3 goes with every refusal that comes before any printer is contacted;
            // standard output stays empty because no printer got a result line.
            EXPECT_EQ(o.status, 3);
            EXPECT_EQ(o.out, "");
            // rfind(..., 0) == 0 means the message starts with "tessaly: " and the file's path.
            EXPECT_EQ(o.err.rfind("tessaly: " + path + ": ", 0), 0u) << o.err;
            EXPECT_TRUE(Has(o.err, c.mentions)) << o.err;
            EXPECT_TRUE(Has(o.err, "Nothing was sent to any printer.")) << o.err;
        }
    }
    const Outcome missing = Tessaly({"settings", "write", dir.File("none.json"), "--tcp", Address(*target)});
    EXPECT_EQ(missing.status, 3);
    EXPECT_TRUE(Has(missing.err, "none.json: cannot be read")) << missing.err;
    target->Stop();
    // Fifteen refused runs, seven cases by two commands plus the missing file, and the printer
    // logged nothing.
    EXPECT_EQ(Log("target"), "");
}

// Ctrl-C during a settings write: the printer is never left in its setting
// mode. An interrupt while the printer is read stops the run before anything
// is written; one after the setting mode has begun lets the write block end
// (the printer then holds the file's settings). Either way the printer has
// its line and the exit status is 130.
TEST_F(CliOverLoopback, AnInterruptedSettingsWriteNeverLeavesThePrinterInItsSettingMode)
{
    auto source = Printer("source", {"--factory"});
    const std::string file = dir.File("golden.json");
    ASSERT_EQ(Tessaly({"settings", "read", "-o", file, "--tcp", Address(*source)}).status, 0);
    // Density 120% differs from the factory 100%, so the write has something to write.
    Save(file, WithSetting(Json(test::FileText(file)), "density", "120%"));

    struct Case {
        const char* name;
        const char* interruptAt; // the printer's log line after which Ctrl-C comes
        const char* line;        // the printer's result line after its name
        bool written;
    };
    // The first case interrupts while memory switches are being read, the second once the printer
    // has logged the start of its setting mode.
    const Case cases[] = {
        {"reading", "Read memory switch", ": STOPPED before writing; nothing was written\n", false},
        {"setting", "Begin setting mode", ": OK written\n", true},
    };
    // Each case gets a fresh printer under its own name, so its log holds that run only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every reply comes late: the run lasts long enough to be interrupted.
        auto slow = Printer(c.name, {"--factory", "--reply-delay", "200"});
        const Outcome o = Interrupted({"settings", "write", file, "--tcp", Address(*slow)},
                                      [&] { return Has(Log(c.name), c.interruptAt); });
        // 130 in both cases, with the printer's line as the only line on standard output.
        EXPECT_EQ(o.status, 130) << o.out << o.err;
        EXPECT_EQ(o.out, Label(*slow) + c.line);
        // The first interrupt is only announced on standard error; a second would end the run at
        // once.
        EXPECT_TRUE(Has(o.err, "tessaly: interrupted: ")) << o.err;
        EXPECT_TRUE(Has(o.err, "interrupt again (Ctrl-C) to end at once")) << o.err;
        slow->Stop();
        const std::string log = Log(c.name);
        // The begin and write lines appear only in the case interrupted after the setting mode had
        // begun.
        EXPECT_EQ(Has(log, "Begin setting mode"), c.written) << log;
        EXPECT_EQ(Has(log, "Write memory switch"), c.written) << log;
        // The setting mode, once begun, was ended.
        EXPECT_GE(log.rfind("End setting mode"), log.rfind("Begin setting mode") == std::string::npos
                                                     ? 0
                                                     : log.rfind("Begin setting mode")) << log;
    }
}

// ---- usage -------------------------------------------------------------------------

TEST_F(CliOverLoopback, MistakesOnTheCommandLineShowTheUsageAndExitWithTwo)
{
    // Each list is one command-line mistake; the list also covers nv add with both --key and
    // --auto, firmware with two files, and an address that cannot be parsed.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"identify", "--bogus"},
        {"settings"},
        {"settings", "write"},
        {"nv", "add", "a.bmp", "--key", "10", "--auto"},
        {"firmware", "a.fls", "b.fls"},
        {"identify", "--tcp", "not-an-address"},
        {"identify", "--tcp", "127.0.0.1", "--tcp", "127.0.0.1:9100"}, // one printer named twice
    };
    for (const auto& args : cases) {
        const Outcome o = Tessaly(args);
        // Status 2, nothing on standard output, and a message that begins with "tessaly: " and
        // includes the usage.
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("tessaly: ", 0), 0u) << o.err;
        EXPECT_TRUE(Has(o.err, "Usage: tessaly")) << o.err;
    }
    // No printer named and none saved by the desktop program.
    const Outcome none = Tessaly({"identify"});
    // The config folder holds no saved printer, so without --tcp the run has no printer and exits
    // with 2.
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(Has(none.err, "no printer given")) << none.err;

    // Every command and subcommand accepts --help, and settings read also accepts -h.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"identify", "--help"}, {"settings", "--help"}, {"settings", "read", "-h"},
          {"settings", "write", "--help"}, {"settings", "diff", "--help"}, {"settings", "factory-default", "--help"},
          {"nv", "--help"}, {"nv", "list", "--help"}, {"nv", "add", "--help"}, {"nv", "print", "--help"},
          {"nv", "delete", "--help"}, {"firmware", "--help"}}) {
        const Outcome o = Tessaly(args);
        // A help request succeeds: the usage from the first byte of standard output, its exit
        // status section included, and nothing on standard error.
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out.rfind("Usage: tessaly", 0), 0u) << o.out;
        EXPECT_TRUE(Has(o.out, "Exit status:"));
        EXPECT_EQ(o.err, "");
    }
}

// ---- identify and trace -------------------------------------------------------------

TEST_F(CliOverLoopback, IdentifyTwoPrintersWithTheTraceHoldingBothExchanges)
{
    auto first = Printer("first");
    // Different presets, so the two JSON entries differ in version.
    auto second = Printer("second", {"--preset", "t7-101001"});
    const std::string trace = dir.File("trace.txt");
    const Outcome o = Tessaly({"identify", "--json", "--trace", trace, "--tcp", Address(*first), "--tcp",
                               Address(*second)});
    ASSERT_EQ(o.status, 0) << o.err;
    // --json puts one array on standard output, with one object per printer in the order of the
    // --tcp options.
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(o.out));
    ASSERT_TRUE(json.isArray()) << o.out;
    ASSERT_EQ(json.array().size(), 2);
    const QJsonObject a = json.array()[0].toObject();
    EXPECT_EQ(a[QStringLiteral("printer")].toString().toStdString(), Label(*first));
    EXPECT_EQ(a[QStringLiteral("model")].toString(), QStringLiteral("ZMP-T7"));
    EXPECT_EQ(a[QStringLiteral("firmware")].toString(), QStringLiteral("ZMP-T7 V1.20 090216"));
    EXPECT_EQ(a[QStringLiteral("version")].toInt(), 160902);
    EXPECT_EQ(a[QStringLiteral("manufacturer")].toString(), QStringLiteral("QUORVEL"));
    EXPECT_EQ(json.array()[1].toObject()[QStringLiteral("version")].toInt(), 101001);
    // With a document on standard output the result lines go to standard error.
    EXPECT_TRUE(Has(o.err, Label(*first) + ": OK model ZMP-T7, firmware ZMP-T7 V1.20 090216, version 160902, "
                                           "manufacturer QUORVEL"))
        << o.err;

    // Each printer's exchanges are in the trace under its own label, one arrow for each direction.
    const std::string lines = test::FileText(trace);
    for (const auto* sim : {first.get(), second.get()}) {
        EXPECT_TRUE(Has(lines, Label(*sim) + " -> 1D 49 43  |.IC|")) << lines;
        EXPECT_TRUE(Has(lines, Label(*sim) + " <- 5F 5A 4D 50 2D 54 37 00  |_ZMP-T7.|")) << lines;
        EXPECT_TRUE(Has(lines, Label(*sim) + " -> 1D 49 42  |.IB|")) << lines;
    }
    // Each line starts with its time.
    std::istringstream in(lines);
    // Every trace line must begin with a date and time in year-month-day, T, hours:minutes:seconds
    // form.
    for (std::string line; std::getline(in, line);)
        EXPECT_TRUE(std::regex_search(line, std::regex("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d"))) << line;
}

TEST_F(CliOverLoopback, TheTraceVariableWorksAsForTheWindowsAndAnUnusableTraceFileStopsTheRun)
{
    auto sim = Printer("printer");
    const std::string trace = dir.File("env-trace.txt");
    // The second argument sets TESSALY_TRACE, so the trace comes from the variable alone, with no
    // --trace option.
    const Outcome traced = Tessaly({"nv", "list", "--tcp", Address(*sim)}, trace);
    EXPECT_EQ(traced.status, 0) << traced.out;
    const std::string lines = test::FileText(trace);
    EXPECT_TRUE(Has(lines, Label(*sim) + " -> 1D 28 4C 04 00 30 40 4B 43  |.(L..0@KC|")) << lines;

    // The folder does not exist, so the file cannot be made.
    const std::string unusable = dir.File("no-such-folder/trace.txt");
    const Outcome refused = Tessaly({"identify", "--trace", unusable, "--tcp", Address(*sim)});
    // An unusable --trace file ends the run with status 3 before any printer is contacted.
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(Has(refused.err, "no-such-folder/trace.txt")) << refused.err;
    EXPECT_TRUE(Has(refused.err, "Nothing was sent to any printer.")) << refused.err;
    sim->Stop();
    EXPECT_EQ(Count(Log("printer"), "Model (GS I C)"), 1u) << Log("printer"); // nv list's, not identify's

    // The variable names a file that cannot be made: the run goes on untraced.
    auto second = Printer("second");
    // The same unusable path, now given through the variable instead.
    const Outcome untraced = Tessaly({"identify", "--tcp", Address(*second)}, unusable);
    EXPECT_EQ(untraced.status, 0);
    // The variable only earns a warning on standard error, and the identify still succeeds.
    EXPECT_TRUE(Has(untraced.err, "tessaly: TESSALY_TRACE: ")) << untraced.err;
    EXPECT_TRUE(Has(untraced.out, Label(*second) + ": OK model ZMP-T7")) << untraced.out;
}

TEST_F(CliOverLoopback, WithoutAPrinterOptionThePrinterTessalyDeskWasSetToIsUsed)
{
    auto sim = Printer("printer");
    {
        // What tessaly-desk saves on Exit, in the store the program reads.
        RegistryStore store(dir.File("config/tessaly/registry.db"));
        // The store object is destroyed at the end of this block, before the program opens the
        // same file under the config folder that Tessaly points XDG_CONFIG_HOME at.
        CommunicationSetting setting;
        setting.interface = PortTcpIp;
        // The address goes in the port name after NET, and the TCP port goes in the rate field.
        setting.portName = "NET127.0.0.1";
        setting.rate = static_cast<std::uint32_t>(sim->Port());
        ASSERT_TRUE(WriteCommunicationSetting(store, setting));
    }
    // No --tcp, so the program must take the printer from the saved setting.
    const Outcome o = Tessaly({"identify"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind(Label(*sim) + ": OK model ZMP-T7, firmware ZMP-T7 V1.20 090216, version 160902", 0), 0u)
        << o.out;
}

// ---- NV images -----------------------------------------------------------------------

class NvOverLoopback : public CliOverLoopback {
protected:
    // A small picture: a black frame row, a checker row and one dot (white
    // rows below them up to height).
    std::string Image(const std::string& name, int width, int height = 3)
    {
        // RGB32 holds no transparency; 0xFF000000 is opaque black on the white fill.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        // For width 10, row 0 is all black, row 1 is black at 0, 2, 4, 6 and 8, and row 2 is black
        // only at 9.
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, 0, 0xFF000000);
            if (x % 2 == 0)
                image.setPixel(x, 1, 0xFF000000);
        }
        image.setPixel(width - 1, 2, 0xFF000000);
        // QImage picks the file format from the name's extension, so .bmp and .png names give
        // different files.
        const std::string path = dir.File(name);
        // A failed save fails the test but still returns the path.
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }
    // Reads a picture the printer program wrote into the png folder given by --png-dir.
    QImage Stored(const std::string& name) { return QImage(QString::fromStdString(dir.File("png/" + name))); }
    std::unique_ptr<test::SimProcess> NvPrinter(std::vector<std::string> args = {})
    {
        args.insert(args.end(), {"--factory", "--png-dir", dir.File("png")});
        return Printer("printer", args);
    }
};

TEST_F(NvOverLoopback, KeyCodePrinterAddListPrintDelete)
{
    auto sim = NvPrinter();
    const std::string logo = Image("logo.bmp", 10);
    const std::string stamp = Image("stamp.png", 12);
    const std::string at = Address(*sim);
    const std::string label = Label(*sim);

    Outcome o = Tessaly({"nv", "list", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK no images\n");
    // --auto gives the two images the key codes 10 and 11, in the order the files came.
    o = Tessaly({"nv", "add", logo, stamp, "--auto", "--tcp", at});
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, label + ": OK downloaded 2 images as 10 11; 2 images: 10 11\n");
    // An explicit key code AB adds a third image, and the result line lists all three.
    o = Tessaly({"nv", "add", logo, "--key", "AB", "--brightness", "50", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK downloaded 1 image as AB; 3 images: 10 11 AB\n");
    // Adding again under a key code already held fails with status 1.
    o = Tessaly({"nv", "add", logo, "--key", "AB", "--tcp", at});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, label + ": FAILED the printer already holds an image with key code AB\n");

    // The printer holds the pictures' dots ("10" is 31 30, "11" 31 31).
    const QImage first = Stored("keycode-3130.png");
    // The stored pictures keep their sources' sizes: 10 by 3 for the logo and 12 by 3 for the
    // stamp.
    ASSERT_EQ(first.size(), QSize(10, 3));
    EXPECT_EQ(Stored("keycode-3131.png").size(), QSize(12, 3));
    // Gray below 128 counts as a black dot; each row must match the pattern Image drew.
    for (int x = 0; x < 10; ++x) {
        EXPECT_LT(qGray(first.pixel(x, 0)), 128);
        EXPECT_EQ(qGray(first.pixel(x, 1)) < 128, x % 2 == 0);
        EXPECT_EQ(qGray(first.pixel(x, 2)) < 128, x == 9);
    }

    o = Tessaly({"nv", "list", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK 3 images: 10 11 AB\n");
    o = Tessaly({"nv", "print", "11", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK printed 11\n");
    o = Tessaly({"nv", "print", "--all", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK printed 3 images\n");
    o = Tessaly({"nv", "delete", "10", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK deleted 10; 2 images: 11 AB\n");
    o = Tessaly({"nv", "delete", "10", "--tcp", at});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, label + ": FAILED the printer holds no image 10\n");
    o = Tessaly({"nv", "delete", "--all", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK deleted all images; no images\n");

    sim->Stop();
    const std::string log = Log("printer");
    // "11" was printed alone and again by --all, hence 2; "10" and "AB" were printed only by
    // --all, hence 1 each.
    EXPECT_EQ(Count(log, "Print NV image: key code \"11\""), 2u) << log;
    EXPECT_EQ(Count(log, "Print NV image: key code \"10\""), 1u);
    EXPECT_EQ(Count(log, "Print NV image: key code \"AB\""), 1u);

    // A file that is no image is refused before anything is sent.
    std::ofstream(dir.File("notes.bmp")) << "not a picture";
    // The extension does not make the file an image: status 3 and a message naming the file.
    o = Tessaly({"nv", "add", dir.File("notes.bmp"), "--tcp", at});
    EXPECT_EQ(o.status, 3);
    EXPECT_TRUE(Has(o.err, "notes.bmp: not an image file")) << o.err;
}

TEST_F(NvOverLoopback, NumberedPrinterAddListPrintDelete)
{
    // This preset numbers its images itself and takes no key codes.
    auto sim = NvPrinter({"--preset", "legacy-41051"});
    const std::string logo = Image("logo.bmp", 10);
    const std::string at = Address(*sim);
    const std::string label = Label(*sim);

    // The same file twice makes two images, numbered 00 and 01 by the printer.
    Outcome o = Tessaly({"nv", "add", logo, logo, "--tcp", at});
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, label + ": OK downloaded 2 images; 2 numbered images: 00 01\n");
    o = Tessaly({"nv", "add", logo, "--key", "10", "--tcp", at});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, label + ": FAILED this printer numbers its images; it takes no key code (--key)\n");
    o = Tessaly({"nv", "list", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK 2 numbered images: 00 01\n");
    o = Tessaly({"nv", "print", "1", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK printed 1\n");
    // Deleting one numbered image is refused, and the message points to delete --all, which does
    // work.
    o = Tessaly({"nv", "delete", "1", "--tcp", at});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, label + ": FAILED Not supported operation! (numbered images: delete --all)\n");
    o = Tessaly({"nv", "delete", "--all", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK deleted all images; no images\n");
    o = Tessaly({"nv", "list", "--tcp", at});
    EXPECT_EQ(o.out, label + ": OK no images\n");

    sim->Stop();
    const std::string log = Log("printer");
    EXPECT_TRUE(Has(log, "[08 5E 4C 04 00 45 01 01 01]")) << log; // print number 1
}

// Ctrl-C during NV downloads on a key-code printer and a numbered one at
// once. The key-code printer stops between two images, each of which it got
// whole (one define command each); the numbered printer's download command
// announces the length of all images, so it goes on until the printer has
// them all. Each printer has its line and the exit status is 130.
TEST_F(NvOverLoopback, AnInterruptedDownloadLeavesNoCommandHalfSent)
{
    // 100 bytes a row, 600 rows: 60000 bytes, 15 pieces, an image.
    std::vector<std::string> files;
    // Three such images leave the key-code printer gaps between images in which to stop.
    for (const char* name : {"one.png", "two.png", "three.png"})
        files.push_back(Image(name, 800, 600));
    auto keyCode = Printer("keycode", {"--factory", "--png-dir", dir.File("png")});
    auto numbered = Printer("numbered", {"--factory", "--preset", "legacy-41051"});
    const std::string trace = dir.File("trace.txt");
    std::vector<std::string> args{"nv", "add"};
    args.insert(args.end(), files.begin(), files.end());
    // Both printers are named in one run, so the interrupt reaches both downloads at once.
    args.insert(args.end(), {"--trace", trace, "--tcp", Address(*keyCode), "--tcp", Address(*numbered)});

    // Ctrl-C once the key-code printer holds its first image and the
    // numbered download command has been sent.
    const Outcome o = Interrupted(args, [&] {
        // Ready once the key-code printer has logged one image and the numbered download command
        // has gone out.
        return Has(Log("keycode"), "Define NV image") &&
               Has(test::FileText(trace), Label(*numbered) + " -> 08 5E 37 ");
    });
    EXPECT_EQ(o.status, 130) << o.out << o.err;
    EXPECT_EQ(Count(o.out, "\n"), 2u) << o.out;
    std::smatch stopped;
    // The key-code printer stops after 1 or 2 images, depending on timing, listing their key
    // codes; the capture keeps the count for the log check below.
    ASSERT_TRUE(std::regex_search(o.out, stopped,
                                  std::regex(Label(*keyCode) + ": STOPPED after ([12]) of 3 images \\((10|10 11)\\); "
                                                               "each image sent is whole, the others were not sent\n")))
        << o.out;
    // The numbered printer took all three images, numbered 00 to 02.
    EXPECT_TRUE(Has(o.out, Label(*numbered) + ": OK downloaded 3 images; 3 numbered images: 00 01 02\n")) << o.out;

    keyCode->Stop();
    numbered->Stop();
    // The key-code printer took exactly the images the line names, each
    // whole; the numbered printer the whole announced download.
    EXPECT_EQ(Count(Log("keycode"), "Define NV image"), static_cast<std::size_t>(std::stoi(stopped[1].str())))
        << Log("keycode");
    // 3 images of 60000 bytes make the 180000 data bytes that the download command announced.
    EXPECT_TRUE(Has(Log("numbered"), "Define numbered images: 3 images, 180000 data bytes  [08 5E 37 "))
        << Log("numbered");
    EXPECT_FALSE(Has(Log("numbered"), "refused")) << Log("numbered");
}

// ---- firmware ----------------------------------------------------------------------------

// A firmware image arrives whole even when Ctrl-C comes during the transfer:
// half an image could leave the printer without a working firmware, so a
// transfer that has begun runs to its end.
TEST_F(CliOverLoopback, FirmwareArrivesByteForByteEvenWhenInterrupted)
{
    // A fixed seed makes the random firmware the same on every run.
    std::mt19937 random(20261213);
    const auto randomImage = [&](std::size_t size) {
        std::string image(size, '\0');
        for (char& c : image)
            c = static_cast<char>(random() & 0xFF);
        return image;
    };
    const std::string received = dir.File("received.bin");
    // In firmware mode the printer program writes every firmware byte it gets into received.
    auto sim = Printer("printer", {"--firmware-mode", "--firmware-out", received});
    // At 4096 bytes a piece, as the 256 pieces of 1 MiB below imply, 5*4096+321 = 20801 bytes end
    // in a short piece of 321.
    const std::string image = randomImage(5 * 4096 + 321);
    const std::string path = dir.File("printer.fls");
    std::ofstream(path, std::ios::binary) << image;

    const Outcome o = Tessaly({"firmware", path, "--tcp", Address(*sim)});
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, Label(*sim) + ": OK sent " + std::to_string(image.size()) + " bytes\n");
    EXPECT_EQ(o.err, "");
    // The printer program must end with 0 before its file is read.
    ASSERT_EQ(sim->Stop(), 0);
    const std::string got = test::FileText(received);
    EXPECT_EQ(got.size(), image.size());
    // The comparison sits in EXPECT_TRUE, so a mismatch does not print both byte strings.
    EXPECT_TRUE(got == image);

    // 256 pieces; Ctrl-C once the printer has some of them.
    const std::string large = randomImage(1u << 20);
    // 1 << 20 is 1048576 bytes.
    const std::string largePath = dir.File("large.fls");
    std::ofstream(largePath, std::ios::binary) << large;
    const std::string receivedLarge = dir.File("received-large.bin");
    auto interrupted = Printer("interrupted", {"--firmware-mode", "--firmware-out", receivedLarge});
    const Outcome i = Interrupted({"firmware", largePath, "--tcp", Address(*interrupted)},
                                  [&] { return Has(Log("interrupted"), "Firmware bytes"); });
    EXPECT_EQ(i.status, 130) << i.out << i.err;
    // Interrupted, hence 130, yet the result line reports every byte sent.
    EXPECT_EQ(i.out, Label(*interrupted) + ": OK sent 1048576 bytes\n");
    EXPECT_TRUE(Has(i.err, "a firmware transfer runs to its end")) << i.err;
    ASSERT_EQ(interrupted->Stop(), 0);
    // The printer received the whole image byte for byte.
    EXPECT_TRUE(test::FileText(receivedLarge) == large);

    // A missing firmware file is refused with status 3; this printer program has already been
    // stopped, and the refusal comes before any connection.
    const Outcome empty = Tessaly({"firmware", dir.File("none.fls"), "--tcp", Address(*sim)});
    EXPECT_EQ(empty.status, 3);
    EXPECT_TRUE(Has(empty.err, "none.fls: cannot be opened")) << empty.err;
}

// ---- progress bar -------------------------------------------------------------------

// Runs tessaly with its standard error on a pseudo-terminal, as a user at a
// terminal or over SSH sees it; standard output goes to outPath. Returns what
// the terminal received; status is the exit status (-1 when it did not end).
std::string OnTerminal(const std::vector<std::string>& args, const std::string& configHome,
                       const std::string& outPath, int& status)
{
    status = -1;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // A failure in any of the three calls returns no text with status -1.
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return {};
    // ptsname returns a static buffer, so the name is copied before fork.
    const std::string slaveName = ::ptsname(master);
    // argv[0] is the program's path, which execv also takes as the file to run.
    std::vector<std::string> argv{TESSALY_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        // O_NOCTTY keeps the terminal from becoming the child's controlling terminal.
        const int slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // 127 means the child could not open its files; _exit skips the parent's exit handlers and
        // stream buffers.
        if (slave < 0 || out < 0)
            ::_exit(127);
        ::dup2(slave, STDERR_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        // Pointers into argv's strings, which stay alive until execv replaces the process.
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        // execv needs the list to end with a null pointer.
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    // The terminal reads end (with an error) once the program has closed
    // its side, i.e. has ended.
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits up to 100 ms for output; a timeout or a poll error only loops again.
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    int wstatus = 0;
    pid_t ended = 0;
    // Reaps the child without blocking, checking every 20 ms until the same deadline.
    while (std::chrono::steady_clock::now() < deadline && (ended = ::waitpid(pid, &wstatus, WNOHANG)) == 0)
        ::usleep(20 * 1000);
    // A child still running at the deadline is killed and reaped, and status stays -1.
    if (ended == pid) {
        // Only a normal exit gives a status; a child ended by a signal gives -1.
        status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    } else {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(master);
    return received;
}

TEST_F(CliOverLoopback, OnATerminalAProgressBarShowsOnStandardErrorAndIsClearedAtTheEnd)
{
    auto sim = Printer("printer", {"--firmware-mode", "--firmware-out", dir.File("received.bin")});
    const std::string path = dir.File("printer.fls");
    // 8 pieces of 4096 bytes, so each piece moves the bar by an eighth.
    std::ofstream(path, std::ios::binary) << std::string(8 * 4096, '\x5A');
    int status = -1;
    const std::string terminal =
        OnTerminal({"firmware", path, "--tcp", Address(*sim)}, dir.File("config"), dir.File("out.txt"), status);
    EXPECT_EQ(status, 0) << terminal;
    // "\r\033[K" returns to the start of the line and erases it before each redraw; at 50% the bar
    // has 15 of its 30 cells filled.
    EXPECT_TRUE(Has(terminal, "\r\033[K[###############               ]  50%")) << terminal;
    EXPECT_TRUE(Has(terminal, "\r\033[K[##############################] 100%")) << terminal;
    // The bar is taken away before the result line and at the end.
    EXPECT_EQ(terminal.substr(terminal.size() - 4), "\r\033[K") << terminal;
    // Standard output holds only the result line: 8 times 4096 is 32768 bytes.
    EXPECT_EQ(test::FileText(dir.File("out.txt")), Label(*sim) + ": OK sent 32768 bytes\n");
}

} // namespace
} // namespace tessaly
