/*
 * Runs the handheld NV image manager. The constructor builds and wires the controls, and Open must
 * then be called to load the image list from the store and fill both list boxes. The image list
 * box mirrors nv_.images and the address list mirrors nv_.keyCodes, row for row. Every printer
 * operation (download, address read, print, delete) goes through RunOperation in a modal
 * CHandNvProDlg. A download first builds nv_.downloadItems, asking for each address in
 * CHandNvAddrDlg unless auto addressing is on, and the list is written back to the store once, in
 * done or the destructor, guarded by closed_.
 */
#include "handheld/chand_nv_dlg.h"

#include "handheld/chand_nv_addr_dlg.h"
#include "handheld/chand_nv_pro_dlg.h"
#include "handheld/hand_ui.h"
#include "nv/common_nv.h"
#include "nv/image_file.h"
#include "nv/nv_download_build.h"
#include "nv/nv_operation_steps.h"
#include "nv/stored_image_list.h"
#include "protocol/common_util.h"
#include "protocol/status_code.h"
#include "settings_ui/widget_text.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"
#include "support/ui/message_boxes.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessaly {

namespace {

const QString kUtilityCaption = QStringLiteral("NV Manager Utility");
const QString kProgramCaption = QStringLiteral("Tessaly");
// The list boxes show a few lines each; the window scrolls on a small
// screen.
constexpr int kListHeight = 72;

// Reverses the QFile::encodeName used in AddFile, turning the 8-bit file name held in an entry
// back into a QString for display.
QString LocalName(const std::string& text)
{
    return QFile::decodeName(QByteArray::fromStdString(text));
}

} // namespace

// Only builds the controls; nothing is read from the store or the printer until Open.
CHandNvDlg::CHandNvDlg(CCommonNv& nv, QWidget* parent, HandNvSeams seams)
    : QDialog(parent), nv_(nv), seams_(std::move(seams))
{
    setObjectName(QStringLiteral("CHandNvDlg"));
    setWindowTitle(QStringLiteral("NV Image Manager"));
    BuildControls();
}

CHandNvDlg::~CHandNvDlg()
{
    // Saves the list even when the window is destroyed without done; after done has run, closed_
    // makes this call do nothing.
    SaveAndRelease();
}

void CHandNvDlg::BuildControls()
{
    const auto identify = [](QWidget* w, const char* objectName, int id) {
        w->setObjectName(QString::fromLatin1(objectName));
        w->setProperty("controlId", id);
        TouchSize(w);
    };
    const auto button = [this, &identify](const char* text, const char* objectName, int id) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        identify(b, objectName, id);
        NameControl(b, b->text());
        b->setAutoDefault(false);
        return b;
    };

    imageList_ = new QListWidget(this);
    identify(imageList_, "imageList", IdcHandNvImageList);
    // Sorting stays off so that row n is nv_.images entry n+1, which OnRemoveImage relies on.
    imageList_->setSortingEnabled(false);
    imageList_->setMinimumHeight(kListHeight);
    QLabel* imageLabel = LabelFor(imageList_, QStringLiteral("Image File List"), this);
    addButton_ = button("Add Image", "addImageButton", IdcHandNvAddImage);
    removeImageButton_ = button("Remove", "removeImageButton", IdcHandNvRemoveImage);
    resetButton_ = button("Reset", "resetButton", IdcHandNvReset);
    autoAddressing_ = new QCheckBox(QStringLiteral("Auto addressing"), this);
    identify(autoAddressing_, "autoAddressingCheck", IdcHandNvAutoAddressing);
    NameControl(autoAddressing_, autoAddressing_->text());
    downloadButton_ = button("Download", "downloadButton", IdcHandNvDownload);

    addressList_ = new QListWidget(this);
    identify(addressList_, "addressList", IdcHandNvAddressList);
    // Unsorted for the same reason: a row's index is its entry's place in nv_.keyCodes.
    addressList_->setSortingEnabled(false);
    addressList_->setMinimumHeight(kListHeight);
    QLabel* addressLabel = LabelFor(addressList_, QStringLiteral("Address"), this);
    refreshButton_ = button("Refresh", "refreshButton", IdcHandNvRefresh);
    printAllButton_ = button("Print All", "printAllButton", IdcHandNvPrintAll);
    printButton_ = button("Print", "printButton", IdcHandNvPrint);
    removeAddressButton_ = button("Remove", "removeAddressButton", IdcHandNvRemoveAddress);
    removeAllButton_ = button("Remove All", "removeAllButton", IdcHandNvRemoveAll);
    exitButton_ = button("Exit", "exitButton", IdcHandNvExit);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(exitButton_);
    QBoxLayout* body = SmallScreenLayout(this, bottom);
    body->addWidget(imageLabel);
    body->addWidget(imageList_);
    // Two buttons a row, so that a screen 240 dots wide shows them whole.
    auto* imageButtons = new QGridLayout;
    imageButtons->addWidget(addButton_, 0, 0);
    imageButtons->addWidget(removeImageButton_, 0, 1);
    imageButtons->addWidget(resetButton_, 1, 0);
    imageButtons->addWidget(downloadButton_, 1, 1);
    imageButtons->addWidget(autoAddressing_, 2, 0, 1, 2);
    body->addLayout(imageButtons);
    body->addWidget(addressLabel);
    body->addWidget(addressList_);
    auto* addressButtons = new QGridLayout;
    addressButtons->addWidget(refreshButton_, 0, 0);
    addressButtons->addWidget(printButton_, 0, 1);
    addressButtons->addWidget(printAllButton_, 1, 0);
    addressButtons->addWidget(removeAddressButton_, 1, 1);
    addressButtons->addWidget(removeAllButton_, 2, 0, 1, 2);
    body->addLayout(addressButtons);

    connect(addButton_, &QPushButton::clicked, this, &CHandNvDlg::OnAddImage);
    connect(removeImageButton_, &QPushButton::clicked, this, &CHandNvDlg::OnRemoveImage);
    connect(resetButton_, &QPushButton::clicked, this, &CHandNvDlg::OnReset);
    connect(downloadButton_, &QPushButton::clicked, this, &CHandNvDlg::OnDownload);
    connect(refreshButton_, &QPushButton::clicked, this, &CHandNvDlg::OnRefresh);
    connect(printButton_, &QPushButton::clicked, this, &CHandNvDlg::OnPrint);
    connect(printAllButton_, &QPushButton::clicked, this, &CHandNvDlg::OnPrintAll);
    connect(removeAddressButton_, &QPushButton::clicked, this, &CHandNvDlg::OnRemoveAddress);
    connect(removeAllButton_, &QPushButton::clicked, this, &CHandNvDlg::OnRemoveAll);
    // Exit goes through accept and so through done, where the list is saved.
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);
}

// ---- Opening --------------------------------------------------------------------

void CHandNvDlg::Open()
{
    if (Numbered()) {
        // The numbered printer cannot list, address or delete single images.
        autoAddressing_->setEnabled(false);
        refreshButton_->setEnabled(false);
        removeAddressButton_->setEnabled(false);
    }
    // Images are loaded before RefreshImageList shows them; the address list shows the keyCodes
    // nv_ already holds, since Open does not read the printer.
    ReloadImages();
    RefreshAddressList();
    RefreshImageList();
}

// The list is read up to the first missing or empty value. Each value is
// split at its last comma, so that a path holding commas comes back whole.
// An image whose file no longer loads is left out without a message (and is
// gone from the store after the closing).
void CHandNvDlg::ReloadImages()
{
    // LoadImageList returns a count, and the capacity message is shown once for each unit of it: a
    // count of 2 shows it twice.
    for (int i = LoadImageList(nv_, Store(), StoredTextForm::Utf16); i > 0; --i)
        Tell(QStringLiteral("NV-bitimage area too small!"), kUtilityCaption);
}

void CHandNvDlg::RefreshImageList()
{
    imageList_->clear();
    for (const auto& entry : nv_.images)
        imageList_->addItem(LocalName(entry->title));
}

void CHandNvDlg::RefreshAddressList()
{
    addressList_->clear();
    // Codes are shown as Latin-1 so every byte maps to one character, and SelectedAddress's
    // toLatin1 gets the same bytes back.
    for (const std::string& code : nv_.keyCodes)
        addressList_->addItem(QString::fromLatin1(code.data(), static_cast<int>(code.size())));
}

// ---- The image list ---------------------------------------------------------------

void CHandNvDlg::OnAddImage()
{
    const QStringList files = MessageBoxes::Current().OpenFileNames(
        this, QStringLiteral("Add Image"), QString(), QString::fromLatin1(ImageFileFilter()), false);
    // Only the first of the returned names is added.
    if (!files.isEmpty())
        AddFile(files.front());
}

void CHandNvDlg::AddFile(const QString& file)
{
    // Checked before loading, so a full list refuses the file without opening it.
    if (static_cast<int>(nv_.images.size()) >= kMaxImages) {
        Tell(QStringLiteral("The image list holds at most %1 images.").arg(kMaxImages), kUtilityCaption,
             MessageBoxes::Warning);
        return;
    }
    int error = 0;
    // Entries are numbered from 1 in list order: with 3 images, the new one is number 4. The name
    // goes in as local 8-bit bytes, which LocalName decodes.
    auto entry = nv_.CreateImageEntry(static_cast<int>(nv_.images.size()) + 1, QFile::encodeName(file).toStdString(),
                                      0, error);
    if (!entry)
        Tell(QStringLiteral("Failed to load image file!"), kProgramCaption);
    else if (nv_.AddImage(entry) == StatusCapacityExceeded)
        Tell(QStringLiteral("NV-bitimage area too small!"), kUtilityCaption);
    // Redrawn on every outcome, so the box matches nv_.images even after a failure.
    RefreshImageList();
}

void CHandNvDlg::OnRemoveImage()
{
    const int line = imageList_->currentRow();
    // currentRow is -1 when there is no current row, and a current row can be unselected; both
    // count as no selection.
    if (line < 0 || !imageList_->item(line)->isSelected()) {
        Tell(QStringLiteral("Without a bmpfile being selected."), kProgramCaption, MessageBoxes::Warning);
        return;
    }
    if (Tell(QStringLiteral("Do you want to remove all of selection?"), kProgramCaption, MessageBoxes::Question,
             MessageBoxes::YesNo) != MessageBoxes::AnswerYes)
        return;
    nv_.RemoveImage(line + 1);
    RefreshImageList();
}

void CHandNvDlg::OnReset()
{
    imageList_->clear();
    nv_.RemoveAllImages();
    RefreshImageList();
}

// ---- Download ---------------------------------------------------------------------

bool CHandNvDlg::BuildDownloadItems()
{
    const bool numbered = Numbered();
    NvCodeQuestion ask;
    // With auto addressing checked, ask stays empty and BuildNvDownload gets no question to put to
    // the user.
    if (!autoAddressing_->isChecked())
        ask = [this](const NvImageEntry&, const std::vector<std::string>& inUse) -> std::optional<std::string> {
            CHandNvAddrDlg dialog(inUse, this);
            if (Exec(dialog) != QDialog::Accepted)
                return std::nullopt;
            return dialog.Address();
        };
    const NvBuildResult built = BuildNvDownload(nv_, numbered, ask);
    switch (built.stop) {
    case NvBuildStop::None:
        return true;
    case NvBuildStop::NotChosen:
        Tell(QStringLiteral("Cancel to download image."), kUtilityCaption, MessageBoxes::Warning);
        return false;
    case NvBuildStop::NoFreeCode:
        Tell(QStringLiteral("No free address is left for %1.").arg(LocalName(built.image->title)), kUtilityCaption,
             MessageBoxes::Warning);
        return false;
    case NvBuildStop::ItemFailed:
        // Falls through to the message below, which is built from built.image and built.status.
        break;
    }
    // Nothing has been sent: the download stops here and says which image
    // and why.
    const QString why = built.status == kNvFileNotLoadable       ? QStringLiteral("Failed to load image file!")
                        : built.status == StatusCapacityExceeded ? QStringLiteral("NV-bitimage area too small!")
                                                                 : QString::fromLatin1(NvBuildFailureText(built.status));
    Tell(QStringLiteral("%1\r\n%2").arg(LocalName(built.image->title), why), kUtilityCaption, MessageBoxes::Warning);
    return false;
}

void CHandNvDlg::OnDownload()
{
    if (nv_.images.empty()) {
        Tell(QStringLiteral("Without a bitmap file being selected."), kProgramCaption, MessageBoxes::Warning);
        return;
    }
    // Items left from an earlier run are dropped first, so the build starts from none.
    nv_.DestroyDownloadItems();
    if (!BuildDownloadItems()) {
        // A stopped build may leave some items behind; they are dropped so none survive into a
        // later download.
        nv_.DestroyDownloadItems();
        RefreshImageList();
        return;
    }

    // Set to 0 before the download runs, as SaveAndRelease also does at closing.
    nv_.printerChecked = 0;
    // Raw pointers into nv_.downloadItems; they stay valid until DestroyDownloadItems below, which
    // runs only after the operation has returned.
    std::vector<const NvDownloadItem*> items;
    for (const auto& item : nv_.downloadItems)
        items.push_back(item.get());
    // The download identifies the printer again: it must still be of the
    // family the items were built for.
    if (RunOperation(NvDownload, {}, 0, items, Numbered())) {
        // The count and the store are updated only on success: three items downloaded leave 3 in
        // imageCount and in kNvCountValue.
        nv_.imageCount = static_cast<std::int32_t>(items.size());
        RegWriteDword(Store(), kNvKey, kNvCountValue, static_cast<std::uint32_t>(nv_.imageCount));
    }
    nv_.DestroyDownloadItems();
    // The pause uses the printer's clock and is skipped when nv_ has no printer; OnRefresh then
    // reads the addresses the download left.
    if (nv_.printer)
        nv_.printer->GetClock().SleepMs(kAfterDownloadMs);
    OnRefresh();
}

// ---- The printer's images -----------------------------------------------------------

void CHandNvDlg::OnRefresh()
{
    // The list is read afresh. When the read fails, the addresses known
    // before stay, as the list box shows them, so that a download after it
    // still keeps clear of them.
    const std::vector<std::string> before = nv_.keyCodes;
    nv_.keyCodes.clear();
    if (RunOperation(NvReadKeyCodes))
        RefreshAddressList();
    else
        nv_.keyCodes = before;
}

bool CHandNvDlg::SelectedAddress(std::string& address, int& line)
{
    QListWidgetItem* selected = addressList_->currentItem();
    if (!selected || !selected->isSelected()) {
        Tell(QStringLiteral("Please select address!"), kUtilityCaption);
        return false;
    }
    address = selected->text().toLatin1().toStdString();
    // Because the list is unsorted, line is also the address's place in nv_.keyCodes.
    line = addressList_->currentRow();
    return true;
}

void CHandNvDlg::OnPrint()
{
    std::string address;
    int line = 0;
    if (SelectedAddress(address, line))
        RunOperation(NvPrintOne, address, line);
}

void CHandNvDlg::OnPrintAll()
{
    // Print All uses the count of addresses shown: five lines set imageCount to 5.
    nv_.imageCount = addressList_->count();
    RunOperation(NvPrintAll);
}

void CHandNvDlg::OnRemoveAddress()
{
    std::string address;
    int line = 0;
    if (SelectedAddress(address, line) && RunOperation(NvDeleteOne, address, line))
        RefreshAddressList();
}

void CHandNvDlg::OnRemoveAll()
{
    // The box is redrawn from nv_.keyCodes only on success; a failed delete leaves it as it was.
    if (RunOperation(NvDeleteAll))
        RefreshAddressList();
}

bool CHandNvDlg::RunOperation(int operation, const std::string& address, int line,
                              std::vector<const NvDownloadItem*> items, std::optional<bool> itemsNumbered)
{
    // Every field is set on each run, and the parameter defaults fill the fields an operation does
    // not pass.
    CHandNvProDlg runner(this, seams_.timers);
    runner.operation = operation;
    runner.nv = &nv_;
    runner.address = address;
    runner.selectedLine = line;
    runner.downloadList = std::move(items);
    runner.itemsNumbered = itemsNumbered;
    if (Exec(runner) == QDialog::Accepted)
        return true;
    // On any result other than Accepted, the runner's own message is shown and false is returned.
    Tell(QString::fromStdString(runner.Message()), kUtilityCaption);
    return false;
}

// ---- Helpers and closing -------------------------------------------------------------

int CHandNvDlg::Exec(QDialog& dialog)
{
    // When set, a test's exec function replaces the modal loop.
    return seams_.exec ? seams_.exec(dialog) : dialog.exec();
}

int CHandNvDlg::Tell(const QString& text, const QString& caption, int icon, int buttons)
{
    // icon and buttons are plain ints cast to the MessageBoxes enums; the defaults pass 0 to both.
    return MessageBoxes::Current().Show(this, text, caption, static_cast<MessageBoxes::Icon>(icon),
                                        static_cast<MessageBoxes::Buttons>(buttons));
}

bool CHandNvDlg::Numbered() const
{
    // No printer means not numbered, so the full set of controls stays enabled.
    return nv_.printer && UsesNumberedNvCommands(nv_.printer->VersionNumber);
}

RegistryStore& CHandNvDlg::Store()
{
    return seams_.store ? *seams_.store : RegistryStore::Default();
}

void CHandNvDlg::done(int result)
{
    // Saved before QDialog::done closes the window; a failed save only shows a warning, and the
    // close goes ahead.
    if (!SaveAndRelease())
        Tell(QStringLiteral("The image list was not saved."), kUtilityCaption, MessageBoxes::Warning);
    QDialog::done(result);
}

// Writes the image list back in the handheld's text form and lets go of
// what the download left. The list stays in the NV object; the next opening
// reads it from the store.
bool CHandNvDlg::SaveAndRelease()
{
    // Makes the save run once, whichever of done and the destructor comes first.
    if (closed_)
        return true;
    closed_ = true;
    nv_.printerChecked = 0;
    // Saved in the UTF-16 text form, the same form ReloadImages reads.
    const bool saved = SaveImageList(nv_, Store(), StoredTextForm::Utf16);
    nv_.DestroyDownloadItems();
    nv_.keyCodes.clear();
    return saved;
}

} // namespace tessaly
