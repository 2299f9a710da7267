// The firmware window on the in-process printer in its download mode, on
// virtual time: the pieces and the bar, the end messages and status lines,
// files that cannot be sent, and links that fail on the way.
#include "firmware/cfirmwaredn_dlg.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "firmware/firmware_file.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tessaly {
namespace {

using test::ScriptedMessageBoxes;

const QString kSelect = QStringLiteral("Select Firmware File(*.fls). ");
const QString kReady = QStringLiteral("Ready firmware download.");
const QString kDownloading = QStringLiteral("Firmware is downloading...Don't turn off the printer!!!");
const QString kFinished = QStringLiteral("Finished to download firmware and Reset the printer!");
const QString kSuccess = QStringLiteral("Success to download firmware!");
const QString kFileOpenError = QStringLiteral("Error : File Open Error!");
const QString kOpenPort = QStringLiteral("Error : OpenPort! Please check printer");
const QString kSendFailed = QStringLiteral("Error : Send Failed!");

// A file of n bytes whose every byte differs from its neighbours.
std::string Image(std::size_t n)
{
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

class FirmwareWindow : public ::testing::Test {
protected:
    FirmwareWindow()
    {
        printer.SetFirmwareMode(true);
        ConnectionParams params;
        params.portName = "/dev/usb/lp0";
        params.portType = PortUsb;
        dlg.SetPortValues(params);
        QObject::connect(dlg.Bar(), &QProgressBar::valueChanged, [this](int v) { bar.push_back(v); });
        dlg.show();
        QCoreApplication::processEvents();
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The user chooses path in the file dialog and the transfer runs to
    // its end.
    void Download(const std::string& path)
    {
        boxes.fileSelections.push_back({QString::fromStdString(path)});
        dlg.StartButton()->click();
        timers.RunUntilIdle();
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& m : boxes.shown)
            texts << m.text;
        return texts;
    }
    QString Status() const { return dlg.StatusLine()->text(); }
    // Where the bar went, leaving out its return to 0 at a new download.
    std::vector<int> Moves() const
    {
        std::vector<int> moves;
        for (int v : bar)
            if (v != 0)
                moves.push_back(v);
        return moves;
    }

    test::TempDir dir;
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    test::VirtualTimerHost timers{clock};
    ScriptedMessageBoxes boxes;
    CFirmwarednDlg dlg{clock, seam, nullptr, &timers};
    std::vector<int> bar;
};

TEST_F(FirmwareWindow, OpensWithItsTemplateAndTheCallersPort)
{
    EXPECT_EQ(dlg.windowTitle(), "Firmware Download Manager");
    EXPECT_EQ(Status(), kSelect);
    EXPECT_EQ(dlg.Bar()->minimum(), 0);
    EXPECT_EQ(dlg.Bar()->maximum(), 100);
    EXPECT_EQ(dlg.Bar()->value(), 0);
    EXPECT_EQ(dlg.StartButton()->text(), "Start Download");
    EXPECT_EQ(dlg.ExitButton()->text(), "Exit");
    EXPECT_TRUE(dlg.ExitButton()->isEnabled());
    EXPECT_EQ(dlg.link.portName, "/dev/usb/lp0");
    EXPECT_EQ(dlg.link.portType, PortUsb);
    EXPECT_EQ(dlg.link.connected, 0);
    EXPECT_EQ(dlg.StartButton()->property("controlId").toInt(), IdcStartDownload);
    EXPECT_EQ(dlg.StatusLine()->property("controlId").toInt(), IdcFirmwareStatus);
    EXPECT_EQ(dlg.Bar()->property("controlId").toInt(), IdcFirmwareProgress);
}

// Whole pieces of 4096 bytes back to back, the rest last; the bar after each
// piece is the part sent, cut to a whole percent.
TEST_F(FirmwareWindow, SendsTheFileUnchangedInPiecesWithTheBarAfterEach)
{
    const struct {
        std::size_t size;
        std::vector<int> bar;
    } cases[] = {
        {8192, {50, 100}}, {5000, {81, 100}}, {4096, {100}}, {1, {100}}, {4097, {99, 100}}, {12289, {33, 66, 99, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        printer.ClearFirmwareBytes();
        boxes.shown.clear();
        bar.clear();
        const std::string image = Image(c.size);
        Download(Write("image.fls", image));
        EXPECT_EQ(printer.FirmwareBytes(), image);
        EXPECT_EQ(Moves(), c.bar);
        EXPECT_EQ(Messages(), QStringList{kSuccess});
        EXPECT_EQ(boxes.shown.back().caption, "Tessaly");
        EXPECT_EQ(Status(), kFinished);
        EXPECT_TRUE(dlg.ExitButton()->isEnabled());
        EXPECT_EQ(dlg.link.connected, 0);
    }
}

TEST_F(FirmwareWindow, DuringTheTransferExitEscapeAndTheCloseBoxAreRefused)
{
    const std::string path = Write("image.fls", Image(3 * 4096));
    boxes.fileSelections.push_back({QString::fromStdString(path)});
    dlg.StartButton()->click();
    ASSERT_TRUE(dlg.Sending());
    EXPECT_EQ(Status(), kDownloading);
    EXPECT_FALSE(dlg.ExitButton()->isEnabled());
    EXPECT_FALSE(dlg.StartButton()->isEnabled());
    EXPECT_EQ(dlg.link.connected, 1);

    // One piece; the window is free between pieces.
    ASSERT_TRUE(timers.RunNext());
    EXPECT_EQ(dlg.Bar()->value(), 33);
    EXPECT_EQ(printer.FirmwareBytes().size(), 4096u);
    EXPECT_FALSE(dlg.close());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.Sending());

    timers.RunUntilIdle();
    EXPECT_FALSE(dlg.Sending());
    EXPECT_EQ(printer.FirmwareBytes().size(), 3u * 4096);
    EXPECT_TRUE(dlg.ExitButton()->isEnabled());
    dlg.ExitButton()->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(FirmwareWindow, CancellingTheFileDialogChangesNothing)
{
    dlg.StartButton()->click();
    EXPECT_EQ(boxes.fileDialogs, 1);
    EXPECT_EQ(boxes.fileFilter, "Firmware File(*.fls)");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Status(), kSelect);
    EXPECT_EQ(seam.OpenCount(), 0);
    EXPECT_TRUE(dlg.filePath.empty());
}

TEST_F(FirmwareWindow, TheChosenPathOpensTheNextFileDialog)
{
    const std::string path = Write("first.fls", Image(100));
    Download(path);
    EXPECT_EQ(dlg.filePath, path);
    dlg.StartButton()->click();
    EXPECT_EQ(boxes.fileDirectory, QString::fromStdString(path));
    EXPECT_EQ(dlg.filePath, path); // cancelled: kept
}

// A read-only file is sent: it is only ever read. Root writes to any file
// whatever its mode, so a kernel file that not even root may open for
// writing stands in for a file on a read-only medium.
TEST_F(FirmwareWindow, AReadOnlyFileIsSent)
{
    const std::string image = Image(5000);
    const std::string path = Write("vendor.fls", image);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Download(path);
    EXPECT_EQ(printer.FirmwareBytes(), image);
    EXPECT_EQ(Messages(), QStringList{kSuccess});

    const char* readOnly = "/sys/kernel/notes";
    const int writable = ::open(readOnly, O_RDWR);
    if (writable >= 0)
        ::close(writable);
    if (::access(readOnly, R_OK) != 0 || writable >= 0)
        GTEST_SKIP() << readOnly << " is not a readable file that cannot be written here";
    std::ifstream in(readOnly, std::ios::binary);
    const std::string kernelNotes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(kernelNotes.empty());
    printer.ClearFirmwareBytes();
    boxes.shown.clear();
    Download(readOnly);
    EXPECT_EQ(Messages(), QStringList{kSuccess});
    EXPECT_EQ(printer.FirmwareBytes(), kernelNotes);
}

// Files that cannot be sent: a clear message, nothing sent, the link never
// opened, no descriptor left open.
TEST_F(FirmwareWindow, FilesThatCannotBeSentAreRefusedWithAMessage)
{
    const QString empty = QStringLiteral("Error : The firmware file is empty. Nothing was sent.");
    const QString tooLarge =
        QStringLiteral("Error : The file is larger than 64 MiB and cannot be a firmware image. Nothing was sent.");
    const struct {
        const char* what;
        std::string (*make)(const test::TempDir&);
        QString message;
    } cases[] = {
        {"missing", [](const test::TempDir& d) { return d.File("missing.fls"); }, kFileOpenError},
        {"folder",
         [](const test::TempDir& d) {
             ::mkdir(d.File("folder.fls").c_str(), 0755);
             return d.File("folder.fls");
         },
         kFileOpenError},
        {"FIFO without a writer",
         [](const test::TempDir& d) {
             ::mkfifo(d.File("pipe.fls").c_str(), 0644);
             return d.File("pipe.fls");
         },
         kFileOpenError},
        {"empty",
         [](const test::TempDir& d) {
             std::ofstream(d.File("empty.fls"));
             return d.File("empty.fls");
         },
         empty},
        {"larger than any firmware",
         [](const test::TempDir& d) {
             const std::string path = d.File("huge.fls");
             std::ofstream(path).close();
             // A sparse file: nothing of it is ever read.
             if (::truncate(path.c_str(), static_cast<off_t>(kMaxFirmwareBytes) + 1) != 0)
                 ADD_FAILURE() << "truncate";
             return path;
         },
         tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        const int descriptors = test::OpenDescriptorCount();
        Download(c.make(dir));
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(boxes.shown.back().caption, "Tessaly");
        EXPECT_EQ(seam.OpenCount(), 0);
        EXPECT_TRUE(printer.Received().empty());
        EXPECT_EQ(Status(), kReady);
        EXPECT_TRUE(dlg.ExitButton()->isEnabled());
        EXPECT_TRUE(dlg.StartButton()->isEnabled());
        EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
    }
}

TEST_F(FirmwareWindow, ALinkThatCannotBeOpenedSendsNothing)
{
    seam.refuseOpen = true;
    Download(Write("image.fls", Image(5000)));
    EXPECT_EQ(Messages(), QStringList{kOpenPort});
    EXPECT_EQ(boxes.shown.back().caption, "Tessaly");
    EXPECT_TRUE(printer.Received().empty());
    EXPECT_EQ(Status(), kDownloading);
    EXPECT_TRUE(dlg.ExitButton()->isEnabled());
    EXPECT_EQ(dlg.Bar()->value(), 0);
}

// A printer that stops reading or drops the connection: "Send Failed!", the
// link closed, the bar where the last whole piece left it. A full piece that
// fails leaves the status saying the firmware is being sent; the last piece
// failing ends with the finished status and no success message.
TEST_F(FirmwareWindow, APrinterThatStallsOrDropsEndsTheTransferWithSendFailed)
{
    const struct {
        const char* what;
        std::size_t size;
        std::optional<std::size_t> dropAfter;
        bool stall;
        int bar;
        QString status;
        std::size_t received;
    } cases[] = {
        {"stalls at once", 8192, std::nullopt, true, 0, kDownloading, 0},
        {"drops in the second full piece", 12288, 6000, false, 33, kDownloading, 6000},
        {"drops in the last piece", 5000, 4500, false, 81, kFinished, 4500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        printer.ClearFirmwareBytes();
        printer.faults.stalledReader = c.stall;
        printer.faults.dropAfterBytes = c.dropAfter;
        boxes.shown.clear();
        const std::uint64_t start = clock.NowMs();
        Download(Write("image.fls", Image(c.size)));
        EXPECT_EQ(Messages(), QStringList{kSendFailed});
        EXPECT_EQ(dlg.Bar()->value(), c.bar);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(printer.FirmwareBytes().size(), c.received);
        EXPECT_EQ(dlg.link.connected, 0);
        EXPECT_TRUE(dlg.ExitButton()->isEnabled());
        EXPECT_FALSE(dlg.Sending());
        // A stalled printer is given up on after the link's write bound.
        EXPECT_LE(clock.NowMs() - start, 3u * kWriteStallTimeoutMs);
    }
}

} // namespace
} // namespace tessaly
