// The NV image manager, its address dialog and the runner's window, offscreen
// against the in-process virtual printer on virtual time: the registry list,
// addressing, removing, downloading in both families, bad files and printer
// faults, drag and drop, the preview and the closing.
#include "nv/cnv_addr_dlg.h"
#include "nv/cnv_dlg.h"
#include "nv/cnv_pro_dlg.h"
#include "nv/common_nv.h"

#include "bmp_fixtures.h"
#include "fakes/recording_seam.h"
#include "fakes/scripted_message_boxes.h"
#include "fakes/store_races.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "virtual_nv_printer.h"
#include "protocol/common_util.h"
#include "settings_ui/find_control.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace tessaly {
namespace {

using test::ByLabel;

constexpr std::uint32_t kBlack = 0x000000;
// The caption of the manager's own message boxes; the address dialog's boxes say "Tessaly"
// instead.
const QString kCaption = QStringLiteral("NV Image Manager");

// The virtual printer, and members used here without a declaration (util, nv, printer, seam,
// clock, dir, UseNumbered), come from test::VirtualNvPrinter.
class NvManager : public ::testing::Test, public test::VirtualNvPrinter {
public:
    NvManager()
    {
        // Connects the link before any window opens. The closing test shows Exit setting
        // printerChecked back to 0.
        EXPECT_EQ(util.link.Connect(), 1);
        nv.printerChecked = 1;
        // Runner and slider timers live on separate virtual hosts. Exec can then run the runner's
        // timers to idle without firing the slider check, and a test can fire the slider's timer
        // one step at a time.
        seams.runnerTimers = &runnerTimers;
        seams.sliderTimers = &sliderTimers;
        seams.exec = [this](QDialog& dialog) { return Exec(dialog); };
    }
    ~NvManager() override { window.reset(); } // it saves its list on the way

    // Runners run on the virtual timers; the address dialog takes the next
    // scripted answer (an address to type, or "" for Cancel), and the one
    // after it while it refuses OK.
    int Exec(QDialog& dialog)
    {
        if (auto* ask = qobject_cast<CNvAddrDlg*>(&dialog)) {
            ++addressDialogs;
            // Each non-empty answer is typed and accepted. The dialog may refuse it, leaving its
            // result not Accepted, and then the next answer is tried. For {"AB", "AB", "Cd"}, the
            // first dialog takes AB; the second refuses AB and takes Cd.
            while (!addresses.empty() && !addresses.front().empty()) {
                ask->AddressEdit()->setText(QString::fromStdString(addresses.front()));
                addresses.pop_front();
                ask->accept();
                if (ask->result() == QDialog::Accepted)
                    return QDialog::Accepted;
            }
            // An empty answer is Cancel and is used up here; with no answers left, the dialog is
            // rejected as well.
            if (!addresses.empty())
                addresses.pop_front();
            return QDialog::Rejected;
        }
        if (auto* runner = qobject_cast<CNvProDlg*>(&dialog)) {
            // Records the runner's operation code, so tests can check which runs happened and in
            // what order.
            operations.push_back(runner->operation);
            runner->show();
            QCoreApplication::processEvents();
            // Runs the whole operation on virtual time. A runner still open once nothing is left
            // to run is rejected, so no test waits on it.
            runnerTimers.RunUntilIdle();
            if (runner->isVisible())
                runner->reject();
            return runner->result();
        }
        return dialog.exec();
    }

    std::string Image(const char* name, int width = 16, int height = 4)
    {
        const std::string path = dir.File(name);
        // A solid black 24-bit BMP. The default 16 x 4 converts to 2 bytes a row x 4 rows = 8
        // bytes, the size the list shows.
        test::WriteSolidBmp24(path, width, height, kBlack);
        return path;
    }
    void Store(int position, const std::string& value)
    {
        char name[16];
        // Value names are image001, image002 and so on, three digits wide; 16 characters leave
        // room for the positions up to 256 used here.
        std::snprintf(name, sizeof name, "image%03d", position);
        ASSERT_EQ(RegWriteString(kNvKey, name, value), 1);
    }
    std::string Stored(int position)
    {
        char name[16];
        std::snprintf(name, sizeof name, "image%03d", position);
        std::string value = "<none>";
        RegReadString(kNvKey, name, value);
        return value;
    }
    void Open()
    {
        // Each call builds a new window on the same nv object, and Open() reads the stored list
        // into it.
        window = std::make_unique<CNVDlg>(nv, nullptr, seams);
        window->Open();
        window->show();
    }
    // Clicks the button with that label inside the group with that title.
    void Click(const QString& group, const QString& label)
    {
        // With no group of that title, the search covers the whole window; with several, the last
        // one found wins.
        QWidget* root = window.get();
        for (QGroupBox* g : window->findChildren<QGroupBox*>())
            if (g->title() == group)
                root = g;
        ByLabel<QPushButton>(root, label)->click();
    }
    void ClickWindow(const QString& label) { ByLabel<QPushButton>(window.get(), label)->click(); }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto& e : nv.images)
            titles.push_back(e->title);
        return titles;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& s : boxes.shown)
            texts << s.text;
        return texts;
    }

    test::VirtualTimerHost runnerTimers{clock};
    test::VirtualTimerHost sliderTimers{clock};
    test::ScriptedMessageBoxes boxes;
    NvManagerSeams seams;
    std::unique_ptr<CNVDlg> window;
    // Scripted answers for the address dialog, taken from the front by Exec.
    std::deque<std::string> addresses;
    int addressDialogs = 0;
    // Runner operation codes, in the order the runners were shown.
    std::vector<int> operations;
};

// ---- The registry list ------------------------------------------------------------

TEST(StoredImageValue, SplitsAtTheLastCommaAndKeepsOldValuesAsTheyRead)
{
    struct Row {
        const char* value;
        const char* path;
        std::uint32_t brightness;
    };
    // Everything up to the last comma is the path. The three characters after it are the
    // brightness: "0501" reads "050", which is 50. A number above 100 is held at 100, and text, a
    // sign or nothing reads 0.
    const Row rows[] = {
        {"/pics/a.bmp,075", "/pics/a.bmp", 75},
        {"/pics/a.bmp", "/pics/a.bmp", 0},              // no comma: all path
        {"/pics/logo, final.bmp,040", "/pics/logo, final.bmp", 40}, // a comma in the path
        {"/pics/a.bmp,x7", "/pics/a.bmp", 0},           // not a number
        {"/pics/a.bmp,250", "/pics/a.bmp", 100},        // beyond the slider
        {"/pics/a.bmp,-05", "/pics/a.bmp", 0},
        {"/pics/a.bmp,0501", "/pics/a.bmp", 50},        // three characters count
        {"/pics/a.bmp,", "/pics/a.bmp", 0},
    };
    for (const Row& r : rows) {
        const StoredImage stored = ParseStoredImage(r.value);
        EXPECT_EQ(stored.path, r.path) << r.value;
        EXPECT_EQ(stored.brightness, r.brightness) << r.value;
    }
}

TEST_F(NvManager, ReloadTakesEveryStoredImageUpToTheFirstGapAndDropsFilesThatHaveGone)
{
    const std::string a = Image("a.bmp");
    const std::string comma = Image("logo, final.bmp");
    Store(1, a + ",075");
    Store(2, Image("b.bmp"));              // no comma: brightness 0
    Store(3, comma + ",040");              // kept, although its path has a comma
    Store(4, dir.File("gone.bmp") + ",010"); // dropped silently
    Store(5, Image("c.bmp") + ",abc");
    Store(7, Image("d.bmp") + ",020");     // after the gap: not read
    Open();
    ASSERT_EQ(Titles(), (std::vector<std::string>{"a.bmp", "b.bmp", "logo, final.bmp", "c.bmp"}));
    EXPECT_EQ(nv.images[0]->brightness, 75u);
    EXPECT_EQ(nv.images[1]->brightness, 0u);
    EXPECT_EQ(nv.images[2]->brightness, 40u);
    EXPECT_EQ(nv.images[2]->path, comma);
    EXPECT_EQ(nv.images[3]->brightness, 0u);
    // c.bmp was stored at position 5 but is the fourth image kept, so its number follows the list,
    // not the store.
    EXPECT_EQ(nv.images[3]->number, 4);
    EXPECT_TRUE(boxes.shown.empty());
    QTableWidget* list = window->ImageList();
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->item(2, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(list->item(2, 1)->text(), QStringLiteral("logo, final.bmp"));
    // The 16 x 4 BMP: 2 bytes a row x 4 rows.
    EXPECT_EQ(list->item(2, 2)->text(), QStringLiteral("8 Bytes"));
    // 32 bytes are four images of 8. "4/0" is four listed images and no codes on the printer.
    EXPECT_EQ(window->MemoryLine(), QStringLiteral("<Images: 4/0 - Memory: 32/262144 (Byte)>"));

    // The closing writes them back, the comma path whole.
    window->accept();
    // The list is rewritten from position 1 without the dropped file; position 5, which held
    // c.bmp, is now gone.
    EXPECT_EQ(Stored(3), comma + ",040");
    EXPECT_EQ(Stored(5), "<none>");
}

TEST_F(NvManager, ReloadStopsAfter254ValuesAndReportsAnImageThatNoLongerFits)
{
    const std::string dot = Image("dot.bmp", 8, 1);
    // All 256 values are present, yet the reading ends after the 254th.
    for (int i = 1; i <= 256; ++i)
        Store(i, dot + ",000");
    Open();
    EXPECT_EQ(nv.images.size(), 254u);
    window->reject();

    // Two images of 200000 bytes: the second does not fit.
    window.reset();
    // Clears the list left in nv, which the window keeps from one opening to the next.
    nv.RemoveAllImages();
    // 800 dots a row are 100 bytes, so 100 x 2000 = 200000 bytes. Two of them, 400000, exceed the
    // 262144 bytes of the memory line.
    const std::string big = Image("big.bmp", 800, 2000); // 100 x 2000 bytes
    Store(1, big + ",000");
    Store(2, big + ",000");
    // Positions 3 to 256 still hold dot.bmp from the first half. Position 3 is emptied, and the
    // test expects none of those to load.
    Store(3, "");
    boxes.shown.clear();
    Open();
    EXPECT_EQ(nv.images.size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("NV image area too small!"));
    EXPECT_EQ(boxes.shown[0].caption, kCaption);
}

TEST_F(NvManager, ClosingWithThreeImagesAfterFiveLeavesImage001To003AndTheCount)
{
    for (int i = 1; i <= 5; ++i)
        Store(i, Image(("i" + std::to_string(i) + ".bmp").c_str()) + ",000");
    Open();
    ASSERT_EQ(nv.images.size(), 5u);
    // Removing 5 before 1 means each number still names the original image; i2, i3 and i4 remain.
    nv.RemoveImage(5);
    nv.RemoveImage(1);
    // Count, key codes and the check flag are set by hand, to show what Exit writes and what it
    // clears.
    nv.imageCount = 7;
    nv.keyCodes = {"10"};
    nv.printerChecked = 1;
    ClickWindow(QStringLiteral("Exit"));
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The three left are rewritten as image001 to image003; 004 and 005 are removed.
    EXPECT_EQ(Stored(1), dir.File("i2.bmp") + ",000");
    EXPECT_EQ(Stored(3), dir.File("i4.bmp") + ",000");
    EXPECT_EQ(Stored(4), "<none>");
    EXPECT_EQ(Stored(5), "<none>");
    std::uint32_t count = 0;
    EXPECT_EQ(RegReadDword(kNvKey, kNvCountValue, count), 1);
    EXPECT_EQ(count, 7u);
    EXPECT_TRUE(nv.keyCodes.empty());
    EXPECT_EQ(nv.printerChecked, 0u);
    EXPECT_EQ(nv.images.size(), 3u); // kept for the next opening
}

TEST_F(NvManager, ClosingWhileAnotherProgramHoldsTheStoreKeepsTheOldListWholeAndSaysSo)
{
    for (int i = 1; i <= 3; ++i)
        Store(i, Image(("i" + std::to_string(i) + ".bmp").c_str()) + ",000");
    // A second store on the same file that stops waiting for its lock after 50 ms, used as the
    // window's store.
    RegistryStore busy(RegistryStore::Default().Path(), std::chrono::milliseconds(50));
    seams.store = &busy;
    Open();
    ASSERT_EQ(nv.images.size(), 3u);
    nv.RemoveImage(1);
    {
        // Another holder keeps the write lock while Exit saves, so the save gives up after its 50
        // ms wait.
        test::StoreLockHolder other(busy.Path(), test::StoreLockHolder::WriteLock);
        ClickWindow(QStringLiteral("Exit"));
    }
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("The image list was not saved."));
    EXPECT_EQ(boxes.shown.back().caption, kCaption);
    // All three old values remain, i1 included though it was removed, so none of the rewrite
    // reached the store.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Stored(i), dir.File("i" + std::to_string(i) + ".bmp") + ",000");
}

// ---- Adding, removing, preview ------------------------------------------------------

TEST_F(NvManager, AddImageTakesEveryChosenFileWithTheSliderBrightnessAndReportsEachBadOne)
{
    // Has a .bmp name but not a bitmap's content, so loading it fails.
    QFile bad(QString::fromStdString(dir.File("notes.bmp")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a bitmap");
    bad.close();
    QImage png(20, 3, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    // A fully transparent 20 x 3 PNG still loads, its clear pixels counting as white.
    ASSERT_TRUE(png.save(QString::fromStdString(dir.File("clear.png"))));
    Open();
    // The slider's value when a file is added becomes that image's brightness.
    window->Slider()->setValue(30);
    boxes.fileSelections.push_back({QString::fromStdString(Image("a.bmp")), QString::fromStdString(dir.File("notes.bmp")),
                                    QString::fromStdString(dir.File("clear.png"))});
    Click(QStringLiteral("Function"), QStringLiteral("Add Image"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"a.bmp", "clear.png"}));
    EXPECT_EQ(nv.images[0]->brightness, 30u);
    // 20 dots a row round up to 3 bytes, and 3 bytes x 3 rows = 9.
    EXPECT_EQ(nv.images[1]->size, 9u); // 3 bytes x 3 rows
    // Only the bad file is reported; the two good ones are still added.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Failed to load image file!")});
    EXPECT_EQ(window->ImageList()->rowCount(), 2);
}

TEST_F(NvManager, DroppedFilesAreAddedAsAddImageAddsThem)
{
    Open();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(Image("drop.bmp"))),
                  QUrl::fromLocalFile(QString::fromStdString(dir.File("missing.bmp")))});
    QWidget* target = window->ImageList()->viewport();
    // The list's viewport must accept the drag before it receives the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_EQ(Titles(), std::vector<std::string>{"drop.bmp"});
    // A missing file gets the same message that Add Image gives a bad one.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Failed to load image file!")});
    EXPECT_EQ(window->ImageList()->rowCount(), 1);
}

TEST_F(NvManager, RemovingRowsOneAndThreeOfFourLeavesTheOthersRenumbered)
{
    for (int i = 1; i <= 4; ++i)
        Store(i, Image(("r" + std::to_string(i) + ".bmp").c_str()) + ",000");
    Open();
    QTableWidget* list = window->ImageList();
    // Making row 2 current previews it, which sets PreviewedNumber to 3.
    list->setCurrentCell(2, 0); // previews r3
    EXPECT_EQ(window->PreviewedNumber(), 3);
    list->clearSelection();
    // The selection is set apart from the current cell: rows 0 and 2 are selected.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Click(QStringLiteral("Function"), QStringLiteral("Remove"));
    ASSERT_EQ(Titles(), (std::vector<std::string>{"r2.bmp", "r4.bmp"}));
    EXPECT_EQ(nv.images[0]->number, 1);
    EXPECT_EQ(nv.images[1]->number, 2);
    // Removal asks Yes or No first, and the scripted boxes let it go ahead.
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Do you want to remove all of selection?"));
    EXPECT_EQ(boxes.shown.back().buttons, MessageBoxes::YesNo);
    // The previewed image went with them: the slider no longer belongs to
    // any image.
    EXPECT_EQ(window->PreviewedNumber(), -1);
    // With nothing previewed, a slider change that SliderCheck applies at once reaches no image.
    window->Slider()->setValue(60);
    window->SliderCheck();
    EXPECT_EQ(nv.images[0]->brightness, 0u);
    EXPECT_EQ(nv.images[1]->brightness, 0u);

    // Nothing selected.
    list->clearSelection();
    boxes.shown.clear();
    // With no selection, Remove only warns.
    Click(QStringLiteral("Function"), QStringLiteral("Remove"));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Without a BMP file being selected.")});
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Warning);
}

TEST_F(NvManager, TheSliderSetsThePreviewedImagesBrightnessOnItsTimerAndThePreviewKeepsItsPicture)
{
    Store(1, Image("p1.bmp", 400, 300) + ",010");
    Store(2, Image("p2.bmp") + ",090");
    Open();
    // Making a row current loads its path into the preview and its brightness into the slider: 90
    // for p2, then 10 for p1.
    window->ImageList()->setCurrentCell(1, 0);
    EXPECT_EQ(window->PreviewPath(), dir.File("p2.bmp"));
    EXPECT_EQ(window->Slider()->value(), 90);
    window->ImageList()->setCurrentCell(0, 0);
    EXPECT_EQ(window->Slider()->value(), 10);
    // Moving the slider writes nothing yet; the brightness changes only when the slider timer
    // fires.
    window->Slider()->setValue(40);
    EXPECT_EQ(nv.images[0]->brightness, 10u); // not before the check
    ASSERT_TRUE(sliderTimers.RunNext());
    EXPECT_EQ(nv.images[0]->brightness, 40u);
    EXPECT_EQ(nv.images[1]->brightness, 90u);
    // The timer stays on after firing, ready to check the slider again on its next tick.
    EXPECT_TRUE(sliderTimers.IsRunning(CNVDlg::kSliderTimer));

    NvPreviewBox* box = window->Preview();
    const QImage first = box->grab().toImage();
    // Three repaints at different slider values; Loads() staying at 1 shows the file was read once
    // and the cached picture reused.
    for (int v : {50, 60, 70}) {
        box->slider = v;
        box->repaint();
    }
    EXPECT_EQ(box->cache.Loads(), 1);
    EXPECT_EQ(box->cache.Render(box->size(), box->path, 70), RenderPreview(box->size(), box->path, 70));
    EXPECT_FALSE(first.isNull());
}

// ---- Download ------------------------------------------------------------------------

TEST_F(NvManager, AutoAddressingSkipsThePrintersCodesAndTheListShowsTheNewOnes)
{
    // The printer already holds "10" and "12", and nv's key codes list them.
    printer.DefineKeyCodeImage("10", sim::NvImage{8, 1, std::string(1, '\x80')});
    printer.DefineKeyCodeImage("12", sim::NvImage{8, 1, std::string(1, '\x80')});
    nv.keyCodes = {"10", "12"};
    for (int i = 1; i <= 3; ++i)
        Store(i, Image(("a" + std::to_string(i) + ".bmp").c_str()) + ",000");
    Open();
    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto Addressing"))->setChecked(true);
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_TRUE(boxes.shown.empty()) << Texts().join(QLatin1Char('|')).toStdString();
    // The printer lists its codes in the order they were defined.
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"10", "12", "11", "13", "14"}));
    // Two runner runs in this order and no address dialog: the automatic codes fill the gap and go
    // on, giving 11, 13 and 14.
    EXPECT_EQ(operations, (std::vector<int>{1003, 1000}));
    EXPECT_EQ(addressDialogs, 0);
    // The built download items are cleared once the download ends.
    EXPECT_TRUE(nv.downloadItems.empty());
    ASSERT_EQ(window->KeyCodeList()->count(), 5);
    // 24 bytes are three 8-byte images; the printer holds 5 codes after the download.
    EXPECT_EQ(window->MemoryLine(), QStringLiteral("<Images: 3/5 - Memory: 24/262144 (Byte)>"));
    std::uint32_t count = 0;
    RegReadDword(kNvKey, kNvCountValue, count);
    // Count is written as the number of images downloaded.
    EXPECT_EQ(count, 3u);
}

TEST_F(NvManager, AutoAddressingOnAnEmptyPrinterStartsAtTen)
{
    Store(1, Image("one.bmp") + ",000");
    Open();
    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto Addressing"))->setChecked(true);
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_EQ(printer.KeyCodes(), std::vector<std::string>{"10"});
}

TEST_F(NvManager, TheAddressDialogAsksForEachImageAndItsCancelStopsTheDownload)
{
    Store(1, Image("x.bmp") + ",000");
    Store(2, Image("y.bmp") + ",000");
    Open();
    // x.bmp takes "AB", then y.bmp's dialog is cancelled.
    addresses = {"AB", ""};
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_EQ(addressDialogs, 2);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Cancel to download image.")});
    // Every address is asked for before any runner starts, so the cancel leaves the printer
    // untouched.
    EXPECT_TRUE(operations.empty());
    EXPECT_TRUE(printer.KeyCodes().empty());

    boxes.shown.clear();
    addresses = {"AB", "Cd"};
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"AB", "Cd"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(NvManager, TheAddressDialogRefusesACodeGivenToAnEarlierImageOfTheSameDownload)
{
    Store(1, Image("x.bmp") + ",000");
    Store(2, Image("y.bmp") + ",000");
    Open();
    // "AB" goes to x.bmp and is refused for y.bmp, which then takes "Cd".
    addresses = {"AB", "AB", "Cd"};
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_EQ(addressDialogs, 2);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Exists address!")});
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
    // Two define commands of a black 16 x 4 image, one under each code.
    const std::string black = " 01 10 00 04 00 31 FF FF FF FF FF FF FF FF";
    const std::string& sent = printer.Received();
    // After the header 1D 28 4C, the length 13 00 gives 19 bytes: 30 43 30, the two code
    // characters 41 42 ("AB"), then the 14 bytes above.
    EXPECT_NE(sent.find(test::Bytes("1D 28 4C 13 00 30 43 30 41 42" + black)), std::string::npos);
    // The same image under "Cd", sent as 43 64.
    EXPECT_NE(sent.find(test::Bytes("1D 28 4C 13 00 30 43 30 43 64" + black)), std::string::npos);
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"AB", "Cd"}));
    ASSERT_EQ(window->KeyCodeList()->count(), 2);
}

TEST_F(NvManager, AutoAddressingWithNoFreeCodeLeftStopsTheDownloadBeforeAnythingIsSent)
{
    // Every code from "10" to "~9" but "~9" is held.
    for (char first = '1'; first <= '~'; ++first)
        for (char second = '0'; second <= '9'; ++second)
            if (first != '~' || second != '9')
                nv.keyCodes.push_back({first, second});
    // 78 first characters ('1' to '~') x 10 digits, less one, make 779 held codes. x.bmp can take
    // "~9", and y.bmp then finds no free code.
    Store(1, Image("x.bmp") + ",000");
    Store(2, Image("y.bmp") + ",000");
    Open();
    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto Addressing"))->setChecked(true);
    const std::size_t before = printer.Received().size();
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("No free address is left for y.bmp.")});
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Warning);
    EXPECT_TRUE(operations.empty());
    // Free codes are checked before sending: the printer received nothing new, and no runner
    // started.
    EXPECT_EQ(printer.Received().size(), before);
    EXPECT_TRUE(nv.downloadItems.empty());
}

TEST(NvAddressDialog, RefusesAddressesThePrinterHoldsOrCannotTake)
{
    test::ScriptedMessageBoxes boxes;
    struct Row {
        QString typed;
        bool accepted;
        const char* message;
    };
    // The refusal for a badly shaped address, shared by four rows.
    const char* shape = "An address is two characters, each a letter, digit, space or other printable ASCII character.";
    const Row rows[] = {
        {QStringLiteral("11"), true, nullptr},
        {QStringLiteral("10"), false, "Exists address!"},
        {QStringLiteral("1"), false, shape},
        {QStringLiteral(""), false, shape},
        {QString::fromUtf8("\xC3\xA9" "1"), false, shape}, // e acute
        {QStringLiteral("\t1"), false, shape},
        {QStringLiteral("~ "), true, nullptr},
    };
    for (const Row& r : rows) {
        boxes.shown.clear();
        // A new dialog for each row, told that the printer holds "10" and "AB"; its field starts
        // at "00".
        CNvAddrDlg ask({"10", "AB"});
        EXPECT_EQ(ask.AddressEdit()->text(), QStringLiteral("00"));
        ask.show();
        ask.AddressEdit()->setText(r.typed);
        // An accepted address closes the dialog; a refused one shows one box and keeps the dialog
        // open.
        QTest::mouseClick(ByLabel<QPushButton>(&ask, QStringLiteral("OK")), Qt::LeftButton);
        EXPECT_EQ(ask.result() == QDialog::Accepted, r.accepted) << r.typed.toStdString();
        EXPECT_EQ(ask.isVisible(), !r.accepted);
        if (r.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text.toStdString(), r.message);
            EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
        } else {
            // Address() returns exactly what was typed, a space included.
            EXPECT_EQ(ask.Address(), r.typed.toStdString());
        }
    }
}

TEST_F(NvManager, AFileThatChangedAfterAddStopsTheDownloadBeforeAnythingIsSent)
{
    const std::string a = Image("a.bmp");
    const std::string b = Image("b.bmp");
    struct Row {
        const char* name;
        std::function<void()> change;
        const char* why;
    };
    // Three ways b.bmp can change after it was added: deleted, overwritten with text, or grown to
    // 832 x 2600. The last is 104 x 2600 = 270400 bytes, more than 262144.
    const Row rows[] = {
        {"deleted", [&] { QFile::remove(QString::fromStdString(b)); }, "Failed to load image file!"},
        {"not an image", [&] { test::WriteFile(b, "BM garbage"); }, "Failed to load image file!"},
        {"grown", [&] { test::WriteSolidBmp24(b, 832, 2600, kBlack); }, "NV image area too small!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row restores b.bmp to 16 x 4 and reloads three images from the store before
        // changing b.
        test::WriteSolidBmp24(b, 16, 4, kBlack);
        nv.RemoveAllImages();
        Store(1, a + ",000");
        Store(2, b + ",000");
        Store(3, Image("c.bmp", 832, 600) + ",000");
        Open();
        ASSERT_EQ(nv.images.size(), 3u);
        r.change();
        boxes.shown.clear();
        operations.clear();
        const std::size_t before = printer.Received().size();
        ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto Addressing"))->setChecked(true);
        Click(QStringLiteral("Function"), QStringLiteral("Download"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The message names the file, then gives the reason after a CR LF.
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("b.bmp\r\n") + QString::fromLatin1(r.why));
        EXPECT_TRUE(operations.empty());
        // Every file is checked again before the first byte goes out, so nothing was sent and no
        // runner started.
        EXPECT_EQ(printer.Received().size(), before);
        EXPECT_TRUE(nv.downloadItems.empty());
        // Closes this row's window; the next Open() builds a new one.
        window->reject();
    }
}

TEST_F(NvManager, APrinterDroppingMidDownloadShowsTheRunnersMessageAndRefreshWorksOnceItIsBack)
{
    // 832 dots a row are 104 bytes, and 104 x 200 = 20800.
    Store(1, Image("big.bmp", 832, 200) + ",000"); // 20800 bytes: six pieces
    Open();
    ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto Addressing"))->setChecked(true);
    // The printer drops the link after 5000 bytes, partway through the download.
    printer.faults.dropAfterBytes = 5000;
    // Opening is not refused, so the later Refresh can connect.
    seam.refuseOpen = false;
    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    // The download fails; the Refresh after it connects again.
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral(" Failed to write data!\r\nPlease check your printer."));
    EXPECT_EQ(boxes.shown[0].caption, kCaption);
    EXPECT_EQ(operations, (std::vector<int>{1003, 1000}));
    // Starting at 99 tells a Count read as 0 apart from a read that never happened.
    std::uint32_t count = 99;
    RegReadDword(kNvKey, kNvCountValue, count);
    EXPECT_EQ(count, 0u); // not written: the download failed
    EXPECT_TRUE(nv.downloadItems.empty());

    // With the faults cleared, the printer answers again.
    printer.faults = {};
    boxes.shown.clear();
    Click(QStringLiteral("NV Image List"), QStringLiteral("Refresh"));
    EXPECT_TRUE(boxes.shown.empty()) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(util.link.connected, 1);
}

TEST_F(NvManager, APrinterSilentDuringTheListLeavesTheListBoxAndRefreshWorksOnceItAnswers)
{
    printer.DefineKeyCodeImage("10", sim::NvImage{8, 1, std::string(1, '\x80')});
    nv.keyCodes = {"10"};
    Open();
    // The printer stops answering, so reading the key-code list fails.
    printer.faults.silent = true;
    Click(QStringLiteral("NV Image List"), QStringLiteral("Refresh"));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Failed to read NV image address!")});
    EXPECT_EQ(boxes.shown[0].caption, kCaption);
    // The failed read leaves the link closed.
    EXPECT_EQ(util.link.connected, 0);
    ASSERT_EQ(window->KeyCodeList()->count(), 1); // left as it was
    // ... and so are the codes a download keeps clear of: an automatic
    // address after the failed list must not take the printer's "10".
    EXPECT_EQ(nv.keyCodes, std::vector<std::string>{"10"});

    printer.faults = {};
    boxes.shown.clear();
    Click(QStringLiteral("NV Image List"), QStringLiteral("Refresh"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(util.link.connected, 1);
    ASSERT_EQ(window->KeyCodeList()->count(), 1);
    // "0/1" is no listed images and the printer's one code, "10".
    EXPECT_EQ(window->MemoryLine(), QStringLiteral("<Images: 0/1 - Memory: 0/262144 (Byte)>"));
}

TEST_F(NvManager, RemovingTheOneSelectedRowRemovesThatRowWhereverTheFocusIs)
{
    for (int i = 1; i <= 3; ++i)
        Store(i, Image(("s" + std::to_string(i) + ".bmp").c_str()) + ",000");
    Open();
    QTableWidget* list = window->ImageList();
    // The current cell is on s3 and the selection on s1; Remove takes the selection.
    list->setCurrentCell(2, 0);
    list->clearSelection();
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Click(QStringLiteral("Function"), QStringLiteral("Remove"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"s2.bmp", "s3.bmp"}));
    // The preview is cleared even though its image, s3, survives as number 2.
    EXPECT_EQ(window->PreviewedNumber(), -1);
    EXPECT_TRUE(window->PreviewPath().empty());
}

TEST_F(NvManager, NumberedFamilyDisablesThreeControlsAndADownloadOfTwoWritesCountTwo)
{
    // Switches the printer to the numbered family, whose download asks for no addresses.
    UseNumbered();
    Store(1, Image("n1.bmp") + ",000");
    Store(2, Image("n2.bmp") + ",000");
    Open();
    EXPECT_FALSE(ByLabel<QCheckBox>(window.get(), QStringLiteral("Auto Addressing"))->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("refreshButton"))->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("removeKeyCodeButton"))->isEnabled());
    // Remove All stays enabled in the numbered family.
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("removeAllButton"))->isEnabled());

    Click(QStringLiteral("Function"), QStringLiteral("Download"));
    EXPECT_TRUE(boxes.shown.empty()) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(addressDialogs, 0);
    std::uint32_t count = 0;
    RegReadDword(kNvKey, kNvCountValue, count);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(printer.NumberedImages().size(), 2u);
    ASSERT_EQ(window->KeyCodeList()->count(), 2);
    // The list box shows the numbered images, the second one as "01".
    EXPECT_EQ(window->KeyCodeList()->item(1)->text(), QStringLiteral("01"));

    // Print All with the list box's count; Remove All clears the list.
    Click(QStringLiteral("NV Image List"), QStringLiteral("Print All"));
    // Print All prints as many images as the list box holds: two.
    EXPECT_EQ(printer.Printed().size(), 2u);
    Click(QStringLiteral("NV Image List"), QStringLiteral("Remove All"));
    EXPECT_EQ(window->KeyCodeList()->count(), 0);
    EXPECT_TRUE(printer.NumberedImages().empty());
}

TEST_F(NvManager, PrintAndRemoveOneAskForASelectedAddressFirst)
{
    printer.DefineKeyCodeImage("10", sim::NvImage{8, 1, std::string(1, '\x80')});
    printer.DefineKeyCodeImage("11", sim::NvImage{8, 1, std::string(1, '\x80')});
    nv.keyCodes = {"10", "11"};
    Open();
    // With no current row, both buttons only ask for an address, and no runner starts.
    Click(QStringLiteral("NV Image List"), QStringLiteral("Print"));
    Click(QStringLiteral("NV Image List"), QStringLiteral("Remove"));
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Please select address!"), QStringLiteral("Please select address!")}));
    EXPECT_TRUE(operations.empty());

    // Row 1 is "11": Print sends that code, then Remove deletes it from the printer and the list
    // reloads with "10" alone.
    window->KeyCodeList()->setCurrentRow(1);
    Click(QStringLiteral("NV Image List"), QStringLiteral("Print"));
    ASSERT_EQ(printer.Printed().size(), 1u);
    EXPECT_EQ(printer.Printed()[0].keyCode, "11");
    Click(QStringLiteral("NV Image List"), QStringLiteral("Remove"));
    EXPECT_EQ(printer.KeyCodes(), std::vector<std::string>{"10"});
    ASSERT_EQ(window->KeyCodeList()->count(), 1);
    EXPECT_EQ(window->KeyCodeList()->item(0)->text(), QStringLiteral("10"));
}

// ---- The runner's window ----------------------------------------------------------

TEST_F(NvManager, TheRunnersWindowWaitsForAHalfSentCommandBeforeItCloses)
{
    // A single 9000-byte item, sent in pieces on the runner's timer.
    auto item = std::make_unique<NvDownloadItem>();
    item->name = "big";
    item->bytes.assign(9000, 0);
    CNvProDlg runner(nullptr, &runnerTimers);
    runner.operation = NvDownload;
    runner.nv = &nv;
    runner.downloadList = {item.get()};
    EXPECT_EQ(runner.windowTitle(), kCaption);
    EXPECT_EQ(runner.StatusLine()->title(), QStringLiteral("Progressing..."));
    runner.show();
    QCoreApplication::processEvents();
    // Steps the runner until it is waiting to send its next piece, so the command is half sent.
    while (!runnerTimers.IsRunning(NvOperationSteps::TimerNextPiece) && runnerTimers.RunNext()) {
    }
    // Escape, and close() after it, both leave the runner open while the command is half sent; the
    // status line says it will stop afterwards.
    QTest::keyClick(&runner, Qt::Key_Escape);
    EXPECT_TRUE(runner.isVisible());
    EXPECT_EQ(runner.StatusLine()->title(), QStringLiteral("Stopping once the printer has the whole download..."));
    runner.close();
    EXPECT_TRUE(runner.isVisible());
    // Running the timers out sends the rest, all 9000 bytes. The runner then closes as rejected,
    // with its stop message.
    runnerTimers.RunUntilIdle();
    EXPECT_FALSE(runner.isVisible());
    EXPECT_EQ(runner.result(), QDialog::Rejected);
    EXPECT_EQ(runner.Message(), "Download process is stoped...");
    EXPECT_EQ(printer.Received().size(), 9000u);
}

} // namespace
} // namespace tessaly
