// The NV operations against the virtual printer: in-process on the virtual
// clock (both families, several key-code blocks, faults), and once over real
// loopback TCP against the tessaly-printer-sim program.
#include "bmp_fixtures.h"
#include "fakes/temp_dir.h"
#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/posix_seam.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// A 10 x 3 picture: a black frame line, a checker row, a black dot.
//   row 0: ##########   FF C0
//   row 1: #.#.#.#.#.   AA 80
//   row 2: .........#   00 40
std::vector<std::uint32_t> Picture()
{
    std::vector<std::uint32_t> p(30, kWhite);
    for (int x = 0; x < 10; ++x)
        p[static_cast<std::size_t>(x)] = kBlack;
    for (int x = 0; x < 10; x += 2)
        p[static_cast<std::size_t>(10 + x)] = kBlack;
    p[29] = kBlack;
    return p;
}
const std::string kPictureData("\xFF\xC0\xAA\x80\x00\x40", 6);

class NvPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistryStore::ResetDefault(dir.File("registry.db"));
        test::WriteFile(dir.File("picture.bmp"), test::Bmp24Bytes(10, 3, Picture()));
        test::WriteSolidBmp24(dir.File("block.bmp"), 100, 50, kBlack);
        util.link.portType = PortUsb;
        util.link.portName = "/dev/usb/lp0";
        ASSERT_EQ(util.link.Connect(), 1);
        nv.Bind(util);
        int error = 0;
        for (const char* name : {"picture.bmp", "block.bmp"}) {
            auto entry = nv.CreateImageEntry(static_cast<int>(nv.images.size()) + 1, dir.File(name), 0, error);
            ASSERT_TRUE(entry);
            ASSERT_EQ(nv.AddImage(entry), 0);
        }
    }

    // What the manager does on "Download" in the key-code family, and what
    // the runner then sends.
    void DownloadUnderKeyCodes(const std::vector<std::string>& codes)
    {
        nv.DestroyDownloadItems();
        for (std::size_t i = 0; i < codes.size(); ++i)
            ASSERT_EQ(nv.BuildKeyCodeItem(*nv.images[i], codes[i]), 0);
        for (const auto& item : nv.downloadItems)
            ASSERT_EQ(nv.SendItem(*item), 0);
    }

    test::TempDir dir;
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonNv nv;
};

TEST_F(NvPrinterTest, KeyCodeFamilyDefineListPrintDelete)
{
    EXPECT_EQ(nv.ReadKeyCodeList(), 400); // a new printer holds nothing
    DownloadUnderKeyCodes({"10", "11"});
    ASSERT_NE(printer.ImageByKeyCode("10"), nullptr);
    EXPECT_EQ(printer.ImageByKeyCode("10")->width, 10);
    EXPECT_EQ(printer.ImageByKeyCode("10")->height, 3);
    EXPECT_EQ(printer.ImageByKeyCode("10")->data, kPictureData);
    ASSERT_NE(printer.ImageByKeyCode("11"), nullptr);
    EXPECT_EQ(printer.ImageByKeyCode("11")->data.size(), 650u);

    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "11"}));

    EXPECT_EQ(nv.PrintKeyCode("11"), 0);
    EXPECT_EQ(nv.PrintAllKeyCodes(), 0);
    ASSERT_EQ(printer.Printed().size(), 3u);
    const char* printedCodes[] = {"11", "10", "11"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(printer.Printed()[i].keyCode, printedCodes[i]);
        EXPECT_TRUE(printer.Printed()[i].found);
        EXPECT_EQ(printer.Printed()[i].scaleX, 1);
        EXPECT_EQ(printer.Printed()[i].scaleY, 1);
    }

    EXPECT_EQ(nv.DeleteKeyCode("10"), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"11"}));

    EXPECT_EQ(nv.DeleteAllImages(), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 400);
    EXPECT_TRUE(nv.keyCodes.empty());
    EXPECT_TRUE(printer.KeyCodeImages().empty());
    EXPECT_EQ(util.link.connected, 1);
}

TEST_F(NvPrinterTest, KeyCodeListOverSeveralBlocks)
{
    printer.SetKeyCodesPerBlock(3);
    sim::NvImage dot{8, 1, std::string(1, '\x80')};
    const std::vector<std::string> codes = {"10", "11", "12", "13", "14", "15", "16"};
    for (const auto& code : codes)
        printer.DefineKeyCodeImage(code, dot);
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, codes);
    // Three blocks, each acknowledged.
    const std::string& received = printer.Received();
    EXPECT_EQ(std::count(received.begin(), received.end(), '\x06'), 3);
}

// The key-code list is bounded in size and in time, over TCP, where a Read
// waits up to 50 ms for data: a printer that drips a byte every 60 ms thus
// brings one with every Read. Each block may take 5 s and the whole list
// 30 s; a list that takes longer or holds more than 1024 codes is refused
// (CAN, link closed) and leaves no codes, not even the earlier list's.
TEST_F(NvPrinterTest, KeyCodeListIsBoundedInSizeAndTime)
{
    struct Case {
        const char* what;
        std::size_t perBlock;
        int codes;
        std::uint32_t dripMs; // one byte every dripMs (0: whole blocks)
        int status;
        std::uint64_t maxMs;
    } cases[] = {
        {"1024 codes", 500, 1024, 0, 0, 2000},
        {"1025 codes", 500, 1025, 0, 109, 2000},
        // One block of 1004 bytes, a minute long.
        {"a block dripping", 500, 500, 60, 109, 5000 + 300},
        // 50 blocks of 44 bytes, each under three seconds: more than two
        // minutes for the list.
        {"a list dripping", 20, 1000, 60, 109, 30000 + 300},
    };
    for (const Case& c : cases) {
        printer.SetState(sim::PrinterState::Factory());
        printer.SetKeyCodesPerBlock(c.perBlock);
        printer.faults.splitPieceBytes = c.dripMs > 0 ? 1 : 0;
        printer.faults.splitGapMs = c.dripMs;
        std::vector<std::string> codes;
        for (int i = 0; i < c.codes; ++i) {
            codes.push_back({static_cast<char>(0x21 + i / 94), static_cast<char>(0x21 + i % 94)});
            printer.DefineKeyCodeImage(codes.back(), sim::NvImage{8, 1, std::string(1, '\x80')});
        }
        util.link.Close();
        util.link.portType = PortTcpIp;
        util.link.portName = "NET127.0.0.1";
        util.link.baudRate = 9100;
        ASSERT_EQ(util.link.Connect(), 1);
        nv.keyCodes = {"ZZ"};
        const std::uint64_t start = clock.NowMs();
        EXPECT_EQ(nv.ReadKeyCodeList(), c.status) << c.what;
        EXPECT_LE(clock.NowMs() - start, c.maxMs) << c.what;
        if (c.status == 0) {
            EXPECT_EQ(nv.keyCodes, codes) << c.what;
            continue;
        }
        EXPECT_TRUE(nv.keyCodes.empty()) << c.what;
        EXPECT_EQ(util.link.connected, 0) << c.what;
        EXPECT_EQ(printer.Received().back(), '\x18') << c.what;
    }
}

// A printer on a slow link answers the list late, after the request has
// gone out again, and starts the list afresh for each copy; later blocks come
// late after their ACK too. Whatever the delay, the list is the printer's
// codes, each once, or the read fails and leaves no codes; never a block
// taken twice.
TEST_F(NvPrinterTest, LateBlocksAreNeverTakenTwice)
{
    printer.SetKeyCodesPerBlock(3);
    const std::vector<std::string> codes = {"10", "11", "12", "13", "14", "15", "16"};
    for (const auto& code : codes)
        printer.DefineKeyCodeImage(code, sim::NvImage{8, 1, std::string(1, '\x80')});
    for (std::uint32_t delay : {0u, 100u, 200u, 300u, 400u, 600u}) {
        printer.faults.replyDelayMs = delay;
        if (util.link.connected == 0) {
            ASSERT_EQ(util.link.Connect(), 1);
        }
        nv.keyCodes = {"ZZ"};
        const int status = nv.ReadKeyCodeList();
        if (status == 0)
            EXPECT_EQ(nv.keyCodes, codes) << delay << " ms";
        else
            EXPECT_TRUE(nv.keyCodes.empty()) << delay << " ms: " << status;
        if (delay <= 300) {
            EXPECT_EQ(status, 0) << delay << " ms";
        }
        clock.AdvanceMs(5000);
    }
}

TEST_F(NvPrinterTest, KeyCodeListThroughLateSplitAndPrefixedReplies)
{
    printer.DefineKeyCodeImage("AB", sim::NvImage{8, 1, std::string(1, '\x01')});
    printer.faults.leadingGarbage = std::string("\x20\xFF", 2);
    printer.faults.splitPieceBytes = 2;
    printer.faults.splitGapMs = 5;
    // Due from 165 ms on: the first read (at 160) finds nothing, the next
    // ones bring two pieces each, which are put together.
    printer.faults.replyDelayMs = 155;
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"AB"}));
}

TEST_F(NvPrinterTest, SilentOrWrongPrinterIsRejected)
{
    printer.faults.silent = true;
    EXPECT_EQ(nv.ReadKeyCodeList(), 109);
    EXPECT_EQ(util.link.connected, 0);

    printer.faults.silent = false;
    printer.faults.wrongHeaderByte = 0x36;
    ASSERT_EQ(util.link.Connect(), 1);
    EXPECT_EQ(nv.ReadKeyCodeList(), 109);
    EXPECT_EQ(util.link.connected, 0);
}

TEST_F(NvPrinterTest, ConnectionDroppedDuringADownload)
{
    nv.BuildKeyCodeItem(*nv.images[1], "11");
    printer.faults.dropAfterBytes = 5000;
    EXPECT_EQ(nv.SendItem(*nv.downloadItems[0]), 0); // 666 bytes
    nv.DestroyDownloadItems();
    test::WriteSolidBmp24(dir.File("large.bmp"), 832, 60, kBlack); // 6256 bytes
    int error = 0;
    auto large = nv.CreateImageEntry(3, dir.File("large.bmp"), 0, error);
    ASSERT_EQ(nv.BuildKeyCodeItem(*large, "12"), 0);
    EXPECT_EQ(nv.SendItem(*nv.downloadItems[0]), 300);
    EXPECT_EQ(util.link.connected, 0);
    EXPECT_EQ(printer.ImageByKeyCode("12"), nullptr);
}

TEST_F(NvPrinterTest, NumberedFamilyDownloadPrintDelete)
{
    for (const auto& entry : nv.images)
        ASSERT_EQ(nv.BuildNumberedItem(*entry), 0);
    std::uint32_t total = 0;
    for (const auto& item : nv.downloadItems)
        total += item->Length();
    EXPECT_EQ(total, (6u + 6u) + (6u + 650u));
    ASSERT_EQ(nv.BeginNumberedDownload(static_cast<std::uint32_t>(nv.downloadItems.size()), total), 0);
    for (const auto& item : nv.downloadItems)
        ASSERT_EQ(nv.SendItem(*item), 0);
    ASSERT_EQ(printer.NumberedImages().size(), 2u);
    EXPECT_EQ(printer.NumberedImages()[0].width, 10);
    EXPECT_EQ(printer.NumberedImages()[0].data, kPictureData);
    EXPECT_EQ(printer.NumberedImages()[1].width, 100);
    EXPECT_EQ(printer.NumberedImages()[1].height, 50);

    // The manager then stores the count; the next opening reads it back.
    nv.imageCount = 2;
    ASSERT_EQ(RegWriteDword(kNvKey, kNvCountValue, 2), 1);
    EXPECT_EQ(nv.ReadStoredCount(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"00", "01"}));

    EXPECT_EQ(nv.PrintNumber(1), 0);
    EXPECT_EQ(nv.PrintAllNumbers(), 0);
    ASSERT_EQ(printer.Printed().size(), 3u);
    EXPECT_EQ(printer.Printed()[0].number, 1);
    EXPECT_EQ(printer.Printed()[1].number, 0);
    EXPECT_EQ(printer.Printed()[2].number, 1);
    for (const auto& record : printer.Printed()) {
        EXPECT_TRUE(record.numbered);
        EXPECT_TRUE(record.found);
    }

    EXPECT_EQ(nv.DeleteAllNumbered(), 0);
    EXPECT_TRUE(printer.NumberedImages().empty());
    EXPECT_EQ(nv.ReadStoredCount(), 400);
}

// ---- Real loopback TCP ----------------------------------------------------------

class SimProgram {
public:
    explicit SimProgram(const QStringList& args)
    {
        process_.setProgram(QStringLiteral(TESSALY_PRINTER_SIM));
        process_.setArguments(QStringList{"--port", "0", "--quiet"} + args);
        process_.start();
        if (!process_.waitForStarted(10000))
            return;
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        port_ = process_.readLine().trimmed().toUShort();
    }
    ~SimProgram() { Stop(); }
    void Stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    std::uint16_t Port() const { return port_; }

private:
    QProcess process_;
    std::uint16_t port_ = 0;
};

TEST(NvOverTcp, DefineListPrintDeleteAgainstTheSimulatorProgram)
{
    int argc = 1;
    char name[] = "nv_printer_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    test::TempDir dir;
    RegistryStore::ResetDefault(dir.File("registry.db"));
    test::WriteFile(dir.File("picture.bmp"), test::Bmp24Bytes(10, 3, Picture()));
    SimProgram sim({"--png-dir", QString::fromStdString(dir.File("png"))});
    ASSERT_NE(sim.Port(), 0);

    CCommonUtil util(RealClock::Instance(), PosixSeam::Instance());
    util.link.portType = PortTcpIp;
    util.link.portName = "NET127.0.0.1";
    util.link.baudRate = sim.Port();
    ASSERT_EQ(util.link.Connect(), 1);
    CCommonNv nv;
    nv.Bind(util);

    ASSERT_EQ(util.CheckPrinter(IdStepManufacturer), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 400);
    int error = 0;
    auto entry = nv.CreateImageEntry(1, dir.File("picture.bmp"), 0, error);
    ASSERT_TRUE(entry);
    ASSERT_EQ(nv.BuildKeyCodeItem(*entry, "10"), 0);
    ASSERT_EQ(nv.BuildKeyCodeItem(*entry, "20"), 0);
    for (const auto& item : nv.downloadItems)
        ASSERT_EQ(nv.SendItem(*item), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(nv.PrintKeyCode("10"), 0);
    EXPECT_EQ(nv.DeleteKeyCode("20"), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10"}));

    // The numbered family on the same connection: one image, printed.
    nv.DestroyDownloadItems();
    ASSERT_EQ(nv.BuildNumberedItem(*entry), 0);
    ASSERT_EQ(nv.BeginNumberedDownload(1, nv.downloadItems[0]->Length()), 0);
    ASSERT_EQ(nv.SendItem(*nv.downloadItems[0]), 0);
    nv.imageCount = 1;
    EXPECT_EQ(nv.PrintAllNumbers(), 0);
    util.link.Close();

    // The printer keeps the picture; it writes it as a PNG after the
    // connection: the dots must be the picture's.
    sim.Stop();
    const QImage png(QString::fromStdString(dir.File("png/keycode-3130.png")));
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.size(), QSize(10, 3));
    const std::vector<std::uint32_t> picture = Picture();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool black = picture[static_cast<std::size_t>(y * 10 + x)] == kBlack;
            EXPECT_EQ(qGray(png.pixel(x, y)) < 128, black) << x << "," << y;
        }
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("png/keycode-3230.png"))));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.File("png/numbered-0.png"))));

    // A second connection deletes everything the first one left.
    SimProgram again({"--png-dir", QString::fromStdString(dir.File("png2"))});
    ASSERT_NE(again.Port(), 0);
    util.link.baudRate = again.Port();
    ASSERT_EQ(util.link.Connect(), 1);
    ASSERT_EQ(nv.BuildKeyCodeItem(*entry, "30"), 0);
    ASSERT_EQ(nv.SendItem(*nv.downloadItems.back()), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"30"}));
    EXPECT_EQ(nv.DeleteAllImages(), 0);
    EXPECT_EQ(nv.ReadKeyCodeList(), 400);
    EXPECT_TRUE(nv.keyCodes.empty());
    util.link.Close();
}

} // namespace
} // namespace tessaly
