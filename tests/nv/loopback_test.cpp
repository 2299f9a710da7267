// The NV image manager end to end: the main window's "NV Image Manager"
// over real loopback TCP against the tessaly-printer-sim program, on real
// time and Qt's own timers. The manager is driven as a user drives it; the
// printer's stored images are read from the PNG files the program writes
// after each connection, its commands from its log.
#include "nv/common_nv.h"
#include "nv/nv_manager_start.h"
#include "shell/address_fields.h"
#include "shell/vell_utility_dlg.h"

#include "bmp_fixtures.h"
#include "fakes/scripted_message_boxes.h"
#include "fakes/sim_process.h"
#include "fakes/temp_dir.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "link/usb_fake_printers.h"
#include "settings_ui/find_control.h"
#include "shell/loopback_window.h"
#include "support/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

namespace tessaly {
namespace {

using test::ByLabel;

// Pixel values in the 0xRRGGBB form test::Bmp24Bytes takes, listed row by row as the tests below
// index them.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The default settings store in a folder of the test's own while it lives:
// the NV object keeps "Count" there.
struct DefaultStoreIn {
    explicit DefaultStoreIn(const std::string& path) { RegistryStore::ResetDefault(path); }
    ~DefaultStoreIn() { RegistryStore::ResetDefault(RegistryStore::DefaultPath()); }
};

class NvOverLoopback : public ::testing::Test {
protected:
    // The explicit resets destroy the window before the tool; left to member order, the tool would
    // be destroyed first.
    ~NvOverLoopback() override
    {
        window.reset();
        tool.reset();
    }

    // Starts the printer program with its factory settings and sends its key-code PNGs and its
    // command log into the temp folder. It must run before OpenMainWindow, which points the window
    // at sim->Port().
    void StartPrinter()
    {
        sim = std::make_unique<test::SimProcess>(
            TESSALY_PRINTER_SIM,
            std::vector<std::string>{"--factory", "--png-dir", dir.File("png"), "--log", dir.File("printer.log")});
        ASSERT_GT(sim->Port(), 0);
    }
    void OpenMainWindow()
    {
        window = std::make_unique<CVellUtilityDlg>(
            DeskServices{RegistryStore::Default(), RealClock::Instance(), CDev::DefaultSeam(), usb, resolver});
        tool = std::make_unique<NvManagerTool>(window->Printer(), &RegistryStore::Default());
        // Every dialog the tool opens comes through here. The manager is shown without a modal
        // loop and the `user` script runs against it. Exit is clicked if the script left it open,
        // and its result is returned. Any other dialog, such as the runner, gets a real exec() on
        // Qt's timers.
        tool->seams.exec = [this](QDialog& dialog) {
            if (auto* manager = qobject_cast<CNVDlg*>(&dialog)) {
                manager->show();
                if (user)
                    user(*manager);
                if (manager->isVisible())
                    ByLabel<QPushButton>(manager, QStringLiteral("Exit"))->click();
                return manager->result();
            }
            return dialog.exec(); // the runner, on Qt's timers
        };
        // The main window's button starts the tool through this hook, and the tool in turn reaches
        // the exec seam above.
        window->toolStarts.nvImageManager = [this](CVellUtilityDlg&) { tool->Run(window.get()); };
        test::ShowPointedAtLoopback(*window, sim->Port());
    }
    void PressNvButton()
    {
        // Returns only once the whole manager session is over, since the exec seam runs the script
        // and clicks Exit within this one click.
        QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("NV Image Manager")), Qt::LeftButton);
    }
    static void Click(CNVDlg& manager, const QString& group, const QString& label)
    {
        // Every group box with that title gets the click, so two groups sharing a title would both
        // be pressed.
        for (QGroupBox* g : manager.findChildren<QGroupBox*>())
            if (g->title() == group)
                ByLabel<QPushButton>(g, label)->click();
    }
    // The image the printer program wrote for a key code, once it is there.
    QImage StoredPng(const char* hexName)
    {
        // The program names each file by the hex of the key code's two characters: "3130" is code
        // "10", "3131" code "11".
        const QString path = QString::fromStdString(dir.File(std::string("png/keycode-") + hexName + ".png"));
        // Polls up to 100 x 50 ms, about five seconds. If the file never appears the image is
        // null, and ExpectSameDots fails on it.
        for (int i = 0; i < 100 && !QFile::exists(path); ++i)
            QThread::msleep(50);
        QThread::msleep(100); // let the program finish the file
        return QImage(path);
    }
    std::string PrinterLog()
    {
        // The test reads the log only after sim->Stop().
        std::ifstream in(dir.File("printer.log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The dots the printer must hold for a file: the conversion's own
    // raster, taken from the item it builds.
    static std::vector<std::vector<bool>> ExpectedDots(const std::string& path)
    {
        CCommonNv nv;
        int error = 0;
        auto entry = nv.CreateImageEntry(1, path, 0, error);
        EXPECT_TRUE(entry);
        // Builds the key-code item for this one file with the same conversion a download uses,
        // then reads the raster back out of its bytes.
        EXPECT_EQ(nv.BuildKeyCodeItem(*entry, "00"), 0);
        const auto& bytes = nv.downloadItems.at(0)->bytes;
        // Width sits at bytes 11-12 and height at 13-14, low byte first; the dots start at byte
        // 16.
        const int width = bytes[11] | bytes[12] << 8;
        const int height = bytes[13] | bytes[14] << 8;
        // Rows are padded to whole bytes, eight dots a byte with the leftmost in the top bit. For
        // width 10, rowBytes is 2, and x = 9 reads byte 1 with mask 0x80 >> 1 = 0x40.
        const int rowBytes = (width + 7) / 8;
        std::vector<std::vector<bool>> dots(static_cast<std::size_t>(height), std::vector<bool>(static_cast<std::size_t>(width)));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                dots[y][x] = bytes[16 + static_cast<std::size_t>(y * rowBytes + x / 8)] & (0x80 >> (x % 8));
        return dots;
    }
    static void ExpectSameDots(const QImage& png, const std::vector<std::vector<bool>>& dots)
    {
        ASSERT_FALSE(png.isNull());
        ASSERT_EQ(png.height(), static_cast<int>(dots.size()));
        ASSERT_EQ(png.width(), static_cast<int>(dots[0].size()));
        // A stored pixel counts as black when its grey level is below 128, so the PNG need not be
        // pure black and white.
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                EXPECT_EQ(qGray(png.pixel(x, y)) < 128, bool(dots[y][x])) << x << "," << y;
    }

    test::TempDir dir;
    // Declared after dir, so the registry file sits in the temp folder. It is destroyed before
    // dir, which resets the default store before the folder goes.
    DefaultStoreIn store{dir.File("registry.db")};
    test::FakeUsbPrinters usb;
    test::FakeLister lister;
    // Built after store, so it takes the test's registry as the default.
    ComPortResolver resolver{&RegistryStore::Default(), lister};
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<test::SimProcess> sim;
    std::unique_ptr<CVellUtilityDlg> window;
    std::unique_ptr<NvManagerTool> tool;
    // The script run against the open manager inside the exec seam; left empty, the session only
    // presses Exit.
    std::function<void(CNVDlg&)> user;
};

TEST_F(NvOverLoopback, DownloadTwoImagesThenPrintAndRemoveThemThroughTheMainWindow)
{
    // A BMP with a frame line, a checker row and a dot; a PNG whose clear
    // pixels print white.
    std::vector<std::uint32_t> picture(30, kWhite);
    // Row 0 is all black, row 1 is black at every even x, and the last pixel (x 9, row 2) is
    // black; a pixel's index is row * 10 + x.
    for (int x = 0; x < 10; ++x)
        picture[static_cast<std::size_t>(x)] = kBlack;
    for (int x = 0; x < 10; x += 2)
        picture[static_cast<std::size_t>(10 + x)] = kBlack;
    picture[29] = kBlack;
    const std::string bmp = dir.File("logo.bmp");
    test::WriteFile(bmp, test::Bmp24Bytes(10, 3, picture));
    // Black stripes running down and to the right: row y is black at x = y, y + 4 and y + 8. The
    // rest stays transparent and must print white.
    QImage clear(12, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = y; x < 12; x += 4)
            clear.setPixel(x, y, 0xFF000000);
    const std::string png = dir.File("stamp.png");
    ASSERT_TRUE(clear.save(QString::fromStdString(png)));

    StartPrinter();
    OpenMainWindow();
    user = [&](CNVDlg& manager) {
        // One file-dialog answer carries both files, so a single Add Image adds them in this
        // order, BMP first.
        boxes.fileSelections.push_back({QString::fromStdString(bmp), QString::fromStdString(png)});
        Click(manager, QStringLiteral("Function"), QStringLiteral("Add Image"));
        // On an empty printer, automatic addressing hands out "10" first, as the two codes checked
        // below show.
        ByLabel<QCheckBox>(&manager, QStringLiteral("Auto Addressing"))->setChecked(true);
        Click(manager, QStringLiteral("Function"), QStringLiteral("Download"));
        ASSERT_EQ(manager.KeyCodeList()->count(), 2);
        EXPECT_EQ(manager.KeyCodeList()->item(0)->text(), QStringLiteral("10"));
        EXPECT_EQ(manager.KeyCodeList()->item(1)->text(), QStringLiteral("11"));
        // 14 bytes: the 10 x 3 BMP takes 2 bytes a row x 3 rows = 6, and the 12 x 4 PNG takes 2 x
        // 4 = 8. "2/2" is two listed images and two codes on the printer.
        EXPECT_EQ(manager.MemoryLine(), QStringLiteral("<Images: 2/2 - Memory: 14/262144 (Byte)>"));
    };
    PressNvButton();
    // gtest evaluates the streamed message only on failure, so front() is reached only when a box
    // was shown.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    // The tool leaves the link closed once the manager has exited.
    EXPECT_EQ(window->Printer().link.connected, 0);
    // Compares what the printer stored under "10" and "11" with the conversion's own raster for
    // each file.
    ExpectSameDots(StoredPng("3130"), ExpectedDots(bmp));
    ExpectSameDots(StoredPng("3131"), ExpectedDots(png));

    // The next opening lists what the printer holds and reloads the list;
    // print one, remove it, remove all.
    user = [&](CNVDlg& manager) {
        // Two rows, because the image list was kept in the store at the first closing and read
        // back at this opening.
        EXPECT_EQ(manager.ImageList()->rowCount(), 2);
        ASSERT_EQ(manager.KeyCodeList()->count(), 2);
        // Row 1 is code "11", the PNG; Print and Remove act on the current row.
        manager.KeyCodeList()->setCurrentRow(1);
        Click(manager, QStringLiteral("NV Image List"), QStringLiteral("Print"));
        Click(manager, QStringLiteral("NV Image List"), QStringLiteral("Remove"));
        ASSERT_EQ(manager.KeyCodeList()->count(), 1);
        EXPECT_EQ(manager.KeyCodeList()->item(0)->text(), QStringLiteral("10"));
        Click(manager, QStringLiteral("NV Image List"), QStringLiteral("Remove All"));
        EXPECT_EQ(manager.KeyCodeList()->count(), 0);
    };
    PressNvButton();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    EXPECT_EQ(window->Printer().link.connected, 0);
    // The program is stopped before its log is read.
    sim->Stop();
    const std::string log = PrinterLog();
    EXPECT_NE(log.find("Print NV image"), std::string::npos) << log;
    EXPECT_NE(log.find("Delete NV image"), std::string::npos);
    EXPECT_NE(log.find("Delete all NV images"), std::string::npos);
    std::string image1;
    // Remove All on the printer leaves the stored image list alone: the PNG is still image002,
    // with brightness 000.
    EXPECT_EQ(RegReadString(kNvKey, "image002", image1), 1);
    EXPECT_EQ(image1, png + ",000");
}

TEST_F(NvOverLoopback, APrinterThatIsNotThereEndsTheStartWithTheRunnersMessage)
{
    StartPrinter();
    const int port = sim->Port();
    sim->Stop(); // nothing listens on its port now
    OpenMainWindow();
    // Sets the port field to the dead port the window must try.
    window->findChild<QLineEdit*>(QStringLiteral("tcpPortEdit"))->setText(QString::number(port));
    bool opened = false;
    // The flag is set only if the manager opens, which the failed connection must prevent.
    user = [&](CNVDlg&) { opened = true; };
    PressNvButton();
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Port open error!"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
    // The printer check never ran, so a new tool's flag stays at 0.
    EXPECT_EQ(tool->nv.printerChecked, 0u);
}

} // namespace
} // namespace tessaly
