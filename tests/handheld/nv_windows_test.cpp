// The handheld's NV windows offscreen against the in-process virtual printer
// on virtual time: the address dialog's checks, the image list in the
// handheld's store (a comma in a path), the capacity counted at the width
// each item is built with, downloads in both families with their faults, and
// the start from the main window.
#include "handheld/chand_main_dlg.h"
#include "handheld/chand_nv_addr_dlg.h"
#include "handheld/chand_nv_dlg.h"
#include "handheld/chand_nv_pro_dlg.h"
#include "nv/common_nv.h"
#include "nv/stored_image.h"

#include "../nv/bmp_fixtures.h"
#include "fakes/recording_seam.h"
#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "protocol/common_util.h"
#include "settings_ui/find_control.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>

namespace tessaly {
namespace {

using test::ByLabel;
using test::Hex;

constexpr std::uint32_t kBlack = 0x000000;
const QString kUtility = QStringLiteral("NV Manager Utility");

// ---- The address dialog -------------------------------------------------------

TEST(HandNvAddress, TakesExactlyTwoCharactersFrom0x20To0x7EAndComparesTheBytesSent)
{
    struct Case {
        const char* name;
        QString typed;
        const char* message; // nullptr: accepted
        const char* address;
    };
    const QString invalid = QStringLiteral("Invalid address!\r\nAn address is two characters, each a letter, digit, "
                                           "space or other ASCII sign (0x20~0x7E).");
    const Case cases[] = {
        {"the first free address", QStringLiteral("00"), nullptr, "00"},
        {"the widest characters", QStringLiteral("~ "), nullptr, "~ "},
        {"empty", QString(), "invalid", ""},
        {"one character", QStringLiteral("7"), "invalid", ""},
        // U+0141 has the low byte 41 ('A'): it must not pass as itself and
        // reach the printer as "A1", an image the printer holds.
        {"a character whose low byte is 'A'", QStringLiteral("\u01411"), "invalid", ""},
        {"a Latin-1 letter", QStringLiteral("\u00E91"), "invalid", ""},
        {"a control character", QStringLiteral("\x1F" "1"), "invalid", ""},
        {"held by the printer", QStringLiteral("A1"), "Exists address!", ""},
        {"chosen earlier in this download", QStringLiteral("20"), "Exists address!", ""},
    };
    test::ScriptedMessageBoxes boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHandNvAddrDlg dlg({"A1", "10", "20"});
        dlg.show();
        EXPECT_EQ(dlg.AddressEdit()->text(), QStringLiteral("00"));
        dlg.AddressEdit()->setText(c.typed);
        boxes.shown.clear();
        QTest::mouseClick(ByLabel<QPushButton>(&dlg, QStringLiteral("OK")), Qt::LeftButton);
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text,
                      QString::fromLatin1(c.message) == QLatin1String("invalid") ? invalid
                                                                                 : QString::fromLatin1(c.message));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_NE(dlg.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_EQ(dlg.Address(), c.address);
        }
    }
}

// ---- The manager ------------------------------------------------------------------

// The main window's objects after the first progress dialog: the handheld
// NV object bound to the virtual printer over a serial port, the port open
// and the printer identified.
class HandNvWindow : public ::testing::Test {
public:
    HandNvWindow()
    {
        RegistryStore::ResetDefault(dir.File("registry-hand.db"));
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        util.link.HandheldPort = 1;
        util.ConnectionParams.portType = PortSerial;
        util.ConnectionParams.portName = "/dev/ttyS-printer";
        util.ApplyConnectionParams();
        util.VersionNumber = 160902;
        nv.Bind(util);
        EXPECT_EQ(util.link.Connect(), 1);
        nv.printerChecked = 1;
        seams.timers = &timers;
        seams.exec = [this](QDialog& dialog) { return Exec(dialog); };
    }
    ~HandNvWindow() override
    {
        window.reset(); // it saves its list on the way
        RegistryStore::ResetDefault(RegistryStore::DefaultPath());
    }

    // The handheld identifies only ZMP-T7 printers; one whose firmware is
    // dated 2005-01-01 has the version 50101, in the numbered family.
    void UseNumbered()
    {
        printer.SetFirmwareText("_ZMP-T7 V1.00 010105");
        util.VersionNumber = 50101;
    }
    // Progress dialogs run on the virtual timers; the address dialog takes
    // the scripted answers until one is accepted ("" or none left: Cancel).
    int Exec(QDialog& dialog)
    {
        if (auto* ask = qobject_cast<CHandNvAddrDlg*>(&dialog)) {
            ++addressDialogs;
            ask->show();
            while (!addresses.empty()) {
                const QString answer = addresses.front();
                addresses.pop_front();
                if (answer.isEmpty())
                    break;
                ask->AddressEdit()->setText(answer);
                QTest::mouseClick(ask->OkButton(), Qt::LeftButton);
                if (ask->result() == QDialog::Accepted)
                    return QDialog::Accepted;
            }
            ask->reject();
            return QDialog::Rejected;
        }
        if (auto* runner = qobject_cast<CHandNvProDlg*>(&dialog)) {
            operations.push_back(runner->operation);
            runner->show();
            QCoreApplication::processEvents();
            timers.RunUntilIdle();
            if (runner->isVisible())
                runner->reject();
            return runner->result();
        }
        return dialog.exec();
    }
    std::string Image(const char* name, int width = 16, int height = 4)
    {
        const std::string path = dir.File(name);
        test::WriteSolidBmp24(path, width, height, kBlack);
        return path;
    }
    void StoreImage(int position, const std::string& value)
    {
        ASSERT_EQ(RegWriteWideString(RegistryStore::Default(), kNvKey, StoredImageName(position), value), 1);
    }
    std::string Stored(int position)
    {
        std::string value = "<none>";
        RegReadWideString(RegistryStore::Default(), kNvKey, StoredImageName(position), value);
        return value;
    }
    void Open()
    {
        window = std::make_unique<CHandNvDlg>(nv, nullptr, seams);
        window->Open();
        window->show();
    }
    void Click(const char* objectName)
    {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(objectName));
        ASSERT_NE(b, nullptr) << objectName;
        b->click();
    }
    QStringList Lines(QListWidget* list) const
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& s : boxes.shown)
            texts << s.text;
        return texts;
    }
    void StoreKeyCodes(const std::vector<std::string>& codes)
    {
        for (const auto& code : codes)
            printer.DefineKeyCodeImage(code, sim::NvImage{8, 1, std::string(1, '\x80')});
        nv.keyCodes = codes;
    }

    test::TempDir dir;
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonNv nv{NvEdition::Handheld};
    test::VirtualTimerHost timers{clock};
    test::ScriptedMessageBoxes boxes;
    HandNvSeams seams;
    std::unique_ptr<CHandNvDlg> window;
    std::deque<QString> addresses;
    int addressDialogs = 0;
    std::vector<int> operations;
};

TEST_F(HandNvWindow, ReloadSplitsAtTheLastCommaAndTheClosingWritesTheListBack)
{
    const std::string comma = Image("logo,v2.bmp");
    const std::string plain = Image("plain.bmp");
    StoreImage(1, comma + ",050");
    StoreImage(2, dir.File("gone.bmp") + ",020"); // the file has gone: left out
    StoreImage(3, plain);                          // no comma: brightness 0
    StoreImage(5, plain + ",010");                 // after the gap: not read
    Open();
    EXPECT_EQ(Lines(window->ImageList()), (QStringList{QStringLiteral("logo,v2.bmp"), QStringLiteral("plain.bmp")}));
    ASSERT_EQ(nv.images.size(), 2u);
    EXPECT_EQ(nv.images[0]->path, comma);
    EXPECT_EQ(nv.images[0]->brightness, 50u);
    EXPECT_EQ(nv.images[1]->number, 2);
    EXPECT_EQ(nv.images[1]->brightness, 0u);
    EXPECT_TRUE(boxes.shown.empty());

    window->accept();
    EXPECT_EQ(Stored(1), comma + ",050");
    EXPECT_EQ(Stored(2), plain + ",000");
    EXPECT_EQ(Stored(3), "<none>");
    EXPECT_EQ(Stored(5), "<none>");
    // The handheld's text form, UTF-16: read as 8-bit text it ends at the
    // first character's high byte.
    std::string eightBit;
    EXPECT_EQ(RegReadString(RegistryStore::Default(), kNvKey, StoredImageName(1), eightBit), 1);
    EXPECT_EQ(eightBit, comma.substr(0, 1));
    EXPECT_TRUE(nv.keyCodes.empty());
}

// Key-code items are built up to 832 dots wide, so the list counts them at
// 832: a 1000 x 600 image takes 104 x 600 = 62400 bytes and only four fit
// the 262144-byte NV area. Numbered items are built at 384 dots: 48 x 600
// = 28800 bytes each, and all five fit.
// A damaged list: what can be read is kept, nothing crashes, and the
// closing writes a sound list back.
TEST_F(HandNvWindow, ADamagedStoredListKeepsWhatLoadsUpToTheFirstValueThatIsNoText)
{
    const std::string plain = Image("plain.bmp");
    StoreImage(1, plain + ",250");   // brightness beyond 100: 100
    StoreImage(2, plain + ",x7");    // no number: 0
    StoreImage(3, ",050");           // no path: left out
    ASSERT_EQ(RegWriteDword(RegistryStore::Default(), kNvKey, StoredImageName(4), 7), 1); // no text: the end
    StoreImage(5, plain + ",010");
    Open();
    ASSERT_EQ(nv.images.size(), 2u);
    EXPECT_EQ(nv.images[0]->brightness, 100u);
    EXPECT_EQ(nv.images[1]->brightness, 0u);
    EXPECT_TRUE(boxes.shown.empty());
    window->accept();
    EXPECT_EQ(Stored(1), plain + ",100");
    EXPECT_EQ(Stored(2), plain + ",000");
    EXPECT_EQ(Stored(3), "<none>");
    std::uint32_t leftOver = 0;
    EXPECT_EQ(RegReadDword(RegistryStore::Default(), kNvKey, StoredImageName(4), leftOver), 0);
}

TEST_F(HandNvWindow, TheCapacityCountsEachImageAtTheWidthItsItemIsBuiltWith)
{
    const std::string big = Image("big.bmp", 1000, 600);
    Open();
    for (int i = 0; i < 5; ++i)
        window->AddFile(QString::fromStdString(big));
    EXPECT_EQ(nv.images.size(), 4u);
    EXPECT_EQ(nv.TotalImageBytes(), 4u * 62400u);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("NV-bitimage area too small!")});
    EXPECT_EQ(boxes.shown[0].caption, kUtility);
    window.reset();

    UseNumbered();
    boxes.shown.clear();
    Open(); // the four come back from the store, counted at 384 now
    EXPECT_EQ(nv.TotalImageBytes(), 4u * 28800u);
    window->AddFile(QString::fromStdString(big));
    EXPECT_EQ(nv.images.size(), 5u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HandNvWindow, AddImageReportsAFileThatDoesNotLoadAndTheListEndsAt254)
{
    const std::string notImage = dir.File("notes.bmp");
    test::WriteFile(notImage, "not a bitmap");
    Open();
    boxes.fileSelections.push_back({QString::fromStdString(notImage)});
    Click("addImageButton");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Failed to load image file!")});
    EXPECT_TRUE(boxes.fileFilter.contains(QStringLiteral("*.png"))); // PNG, JPEG and GIF as on the desktop
    EXPECT_TRUE(nv.images.empty());

    for (int i = 0; i < CHandNvDlg::kMaxImages; ++i) {
        auto entry = std::make_unique<NvImageEntry>();
        entry->number = static_cast<std::uint8_t>(i + 1);
        entry->size = 1;
        nv.images.push_back(std::move(entry));
    }
    boxes.shown.clear();
    window->AddFile(QString::fromStdString(Image("one.bmp")));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("The image list holds at most 254 images.")});
    EXPECT_EQ(nv.images.size(), 254u);
}

TEST_F(HandNvWindow, RemoveAsksForASelectedLineAndRenumbersTheRest)
{
    Open();
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        window->AddFile(QString::fromStdString(Image(name)));
    Click("removeImageButton");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Without a bmpfile being selected.")});
    window->ImageList()->setCurrentRow(1);
    boxes.answers.push_back(MessageBoxes::AnswerYes);
    Click("removeImageButton");
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Do you want to remove all of selection?"));
    EXPECT_EQ(Lines(window->ImageList()), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("c.bmp")}));
    EXPECT_EQ(nv.images[1]->number, 2);
}

TEST_F(HandNvWindow, TheAddressDialogRefusesAnAddressChosenEarlierInTheSameDownload)
{
    StoreKeyCodes({"10"});
    Open();
    window->AddFile(QString::fromStdString(Image("a.bmp")));
    window->AddFile(QString::fromStdString(Image("b.bmp")));
    // "10" is the printer's; "20" goes to a.bmp and cannot go to b.bmp too.
    addresses = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("21")};
    Click("downloadButton");
    EXPECT_EQ(addressDialogs, 2);
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Exists address!"), QStringLiteral("Exists address!")}));
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"10", "20", "21"}));
    EXPECT_EQ(operations, (std::vector<int>{NvDownload, NvReadKeyCodes}));
    EXPECT_EQ(Lines(window->AddressList()),
              (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("21")}));
    EXPECT_EQ(nv.imageCount, 2);
    EXPECT_TRUE(nv.downloadItems.empty());
}

TEST_F(HandNvWindow, AutoAddressingSkipsThePrintersAddressesAndCancelOfTheDialogSendsNothing)
{
    StoreKeyCodes({"10", "11"});
    Open();
    window->AddFile(QString::fromStdString(Image("a.bmp")));
    window->AddFile(QString::fromStdString(Image("b.bmp")));
    window->AddFile(QString::fromStdString(Image("c.bmp")));

    // Cancelling the dialog for the second image stops the download.
    const std::size_t before = printer.Received().size();
    addresses = {QStringLiteral("30"), QString()};
    Click("downloadButton");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Cancel to download image.")});
    EXPECT_EQ(boxes.shown[0].caption, kUtility);
    EXPECT_EQ(printer.Received().size(), before);
    EXPECT_TRUE(operations.empty());
    EXPECT_TRUE(nv.downloadItems.empty());

    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto addressing"))->click();
    Click("downloadButton");
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"10", "11", "12", "13", "14"}));
}

TEST_F(HandNvWindow, AFileGoneOrGrownBeforeTheDownloadStopsItBeforeAnythingIsSent)
{
    Open();
    const std::string gone = Image("gone.bmp");
    const std::string grows = Image("grows.bmp");
    window->AddFile(QString::fromStdString(gone));
    window->AddFile(QString::fromStdString(grows));
    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto addressing"))->click();
    std::filesystem::remove(gone);
    const std::size_t before = printer.Received().size();
    Click("downloadButton");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("gone.bmp\r\nFailed to load image file!")});
    EXPECT_EQ(printer.Received().size(), before);

    // The other one grows past the NV area (and past one key code's 65524
    // bytes): refused too, with its name.
    window->ImageList()->setCurrentRow(0);
    boxes.answers.push_back(MessageBoxes::AnswerYes);
    Click("removeImageButton");
    test::WriteSolidBmp24(grows, 832, 700, kBlack);
    boxes.shown.clear();
    Click("downloadButton");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("grows.bmp\r\n")));
    EXPECT_EQ(printer.Received().size(), before);
    EXPECT_TRUE(operations.empty());
}

TEST_F(HandNvWindow, APrinterDroppingMidDownloadShowsTheMessageAndTheManagerStaysUsable)
{
    Open();
    window->AddFile(QString::fromStdString(Image("a.bmp", 200, 100)));
    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto addressing"))->click();
    printer.faults.dropAfterBytes = printer.Received().size() + 1000;
    Click("downloadButton");
    // The download's message, then the read after it finds no printer.
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Failed to write data!\r\nPlease Check your printer!"));
    EXPECT_EQ(boxes.shown[0].caption, kUtility);
    EXPECT_EQ(nv.imageCount, 0);
    EXPECT_TRUE(nv.downloadItems.empty());

    // The printer is back: Refresh reconnects, identifies it and reads.
    printer.faults = {};
    boxes.shown.clear();
    Click("refreshButton");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(util.link.connected, 1);
    EXPECT_EQ(nv.printerChecked, 1u);
}

TEST_F(HandNvWindow, APrinterSilentDuringRefreshKeepsTheAddressesKnownBefore)
{
    StoreKeyCodes({"10", "11"});
    Open();
    printer.faults.silent = true;
    Click("refreshButton");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Failed to read NV Image address!")});
    EXPECT_EQ(util.link.connected, 0);
    EXPECT_EQ(Lines(window->AddressList()), (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
    // A download now still keeps clear of them.
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "11"}));
}

TEST_F(HandNvWindow, PrintAndRemoveAskForAnAddressThenSendTheirCommands)
{
    StoreKeyCodes({"10", "AB"});
    Open();
    Click("printButton");
    Click("removeAddressButton");
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Please select address!"), QStringLiteral("Please select address!")}));
    window->AddressList()->setCurrentRow(1);
    const std::size_t before = printer.Received().size();
    Click("printButton");
    EXPECT_EQ(printer.Received().substr(before), std::string("\x1D\x28\x4C\x06\x00\x30\x45\x41\x42\x01\x01", 11));
    Click("removeAddressButton");
    EXPECT_EQ(printer.KeyCodes(), std::vector<std::string>{"10"});
    EXPECT_EQ(Lines(window->AddressList()), QStringList{QStringLiteral("10")});
    Click("removeAllButton");
    EXPECT_TRUE(printer.KeyCodes().empty());
    EXPECT_EQ(window->AddressList()->count(), 0);
    EXPECT_EQ(operations, (std::vector<int>{NvPrintOne, NvDeleteOne, NvDeleteAll}));
}

// The handheld identifies ZMP-T7 printers, whose dated firmware reads as a
// version of the key-code family: a manager opened for a numbered printer
// meets a key-code one when the download identifies the printer again (a
// different printer attached since). Its numbered items are not sent under
// key-code commands.
TEST_F(HandNvWindow, NumberedFamilyDisablesThreeControlsAndItsItemsGoOnlyToANumberedPrinter)
{
    UseNumbered();
    Open();
    EXPECT_FALSE(ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto addressing"))->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("refreshButton"))->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("removeAddressButton"))->isEnabled());
    window->AddFile(QString::fromStdString(Image("a.bmp")));
    window->AddFile(QString::fromStdString(Image("b.bmp")));
    const std::size_t before = printer.Received().size();
    Click("downloadButton");
    EXPECT_EQ(addressDialogs, 0); // numbered items need no address
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("The printer uses other NV commands than the images were "
                                                  "prepared for.\r\nNothing was sent; please download again."));
    // Only the identification went out; then the address list was read.
    EXPECT_EQ(Hex(printer.Received().substr(before, 6)), "1D 49 43 1D 49 41");
    EXPECT_TRUE(printer.NumberedImages().empty());
    EXPECT_TRUE(printer.KeyCodes().empty());
    EXPECT_EQ(nv.imageCount, 0);
    EXPECT_EQ(operations, (std::vector<int>{NvDownload, NvReadKeyCodes}));
}

TEST_F(HandNvWindow, TheProgressDialogsCancelWaitsForTheLastItemOfANumberedDownload)
{
    UseNumbered();
    auto first = std::make_unique<NvDownloadItem>();
    first->name = "a";
    first->bytes = {0x01, 0x08, 0x00, 0x01, 0x00, 0x31, 0x80};
    auto second = std::make_unique<NvDownloadItem>(*first);
    second->name = "b";
    CHandNvProDlg runner(nullptr, &timers);
    runner.operation = NvDownload;
    runner.nv = &nv;
    runner.downloadList = {first.get(), second.get()};
    runner.show();
    QCoreApplication::processEvents();
    while (!timers.IsRunning(NvOperationSteps::TimerNextItem) && timers.RunNext()) {
    }
    EXPECT_EQ(runner.windowTitle(), QStringLiteral("Download Image...."));
    QTest::mouseClick(runner.CancelButton(), Qt::LeftButton); // the download command is out
    EXPECT_TRUE(runner.isVisible());
    EXPECT_FALSE(runner.CancelButton()->isEnabled());
    timers.RunUntilIdle();
    EXPECT_FALSE(runner.isVisible());
    EXPECT_EQ(runner.result(), QDialog::Accepted);
    EXPECT_EQ(printer.NumberedImages().size(), 2u);
}

// ---- The start from the main window ---------------------------------------------------

TEST(HandNvStart, AFailedFirstReadIsShownAndTheConnectionClosed)
{
    test::TempDir dir;
    RegistryStore store{dir.File("registry-hand.db")};
    test::FakeLister lister;
    ComPortResolver resolver{&store, lister};
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    printer.SetIdentity(sim::Presets::T7From160902().identity);
    printer.faults.silent = true;
    sim::SimSeam seam{clock, printer};
    test::VirtualTimerHost timers{clock};
    test::ScriptedMessageBoxes boxes;
    CHandMainDlg main(HandServices{store, clock, seam, resolver});
    int managers = 0;
    main.NvManager().seams.timers = &timers;
    main.NvManager().seams.exec = [&](QDialog& dialog) {
        if (qobject_cast<CHandNvDlg*>(&dialog)) {
            ++managers;
            return int(QDialog::Accepted);
        }
        dialog.show();
        QCoreApplication::processEvents();
        timers.RunUntilIdle();
        return dialog.result();
    };
    main.findChild<QComboBox*>(QStringLiteral("portList"))->setEditText(QStringLiteral("/dev/ttyS-printer"));
    QTest::mouseClick(ByLabel<QPushButton>(&main, QStringLiteral("NV Manager")), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Printer Model name not matched...!!"));
    EXPECT_EQ(boxes.shown[0].caption, kUtility);
    EXPECT_EQ(managers, 0);
    EXPECT_EQ(main.Printer().link.connected, 0);
    EXPECT_EQ(main.Nv().printerChecked, 0u);

    // The printer answers: the manager opens, and the connection is closed
    // after it.
    printer.faults = {};
    QTest::mouseClick(ByLabel<QPushButton>(&main, QStringLiteral("NV Manager")), Qt::LeftButton);
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(main.Printer().link.connected, 0);
    EXPECT_EQ(main.Nv().Edition(), NvEdition::Handheld);
}

} // namespace
} // namespace tessaly
