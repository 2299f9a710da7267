/*
 * Runs the NV image manager window: a table of local images waiting to be downloaded, a preview
 * with a brightness slider, and the list of key codes the printer holds. The window works on the
 * CCommonNv object it is given, which holds images, keyCodes and downloadItems. Each printer
 * action goes through RunOperation, which runs a modal CNvProDlg and shows its message on failure.
 * Open() starts the slider poll timer and fills the lists from the stored image list. The slider
 * is polled: a timer tick copies its position into the previewed image's brightness. Closing
 * through done() or the destructor saves the list once and frees the download state.
 */
#include "nv/cnv_dlg.h"

#include "nv/cnv_addr_dlg.h"
#include "nv/cnv_pro_dlg.h"
#include "nv/common_nv.h"
#include "nv/image_file.h"
#include "nv/nv_download_build.h"
#include "nv/nv_operation_steps.h"
#include "nv/stored_image_list.h"
#include "protocol/common_util.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/ui/message_boxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaly {

namespace {

// Column indices of the image table; the number column holds the image's number, which
// OnItemChanged reads back to find its entry.
constexpr int kColumnNumber = 0;
constexpr int kColumnName = 1;
constexpr int kColumnSize = 2;
constexpr int kSliderMax = 100;
// Room of the preview frame.
constexpr int kPreviewWidth = 240;
// NvPreviewBox is fixed to this size, and each paint asks its render cache for an image of that
// size.
constexpr int kPreviewHeight = 180;

// Paths are kept as bytes in the local 8-bit file-name encoding; this is the inverse of the
// QFile::encodeName used in AddFiles.
QString LocalPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

// ---- Preview frame --------------------------------------------------------------

NvPreviewBox::NvPreviewBox(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kPreviewWidth, kPreviewHeight);
}

void NvPreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture comes from the box's path and slider fields, which CNVDlg sets directly before
    // calling update().
    painter.drawImage(0, 0, cache.Render(size(), path, slider));
}

// ---- Window ------------------------------------------------------------------------

CNVDlg::CNVDlg(CCommonNv& nv, QWidget* parent, NvManagerSeams seams)
    : QDialog(parent), nv_(nv), seams_(std::move(seams)), timers_(seams_.sliderTimers)
{
    // A timer host from the seams is used when one is given; otherwise the window owns a Qt one,
    // and timers_ points at whichever is in use.
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    // The host calls back OnTimer on this window; the destructor clears the client again.
    timers_->SetClient(this);
    setObjectName(QStringLiteral("CNVDlg"));
    setWindowTitle(tr("NV Image Manager"));
    BuildControls();
}

CNVDlg::~CNVDlg()
{
    // The timer stops and the client is cleared before the save, so no tick reaches a window being
    // destroyed; SaveAndRelease returns at once if done() already ran it.
    timers_->Stop(kSliderTimer);
    timers_->SetClient(nullptr);
    SaveAndRelease();
}

void CNVDlg::BuildControls()
{
    // Gives a widget the object name, the numeric controlId property and the accessible name by
    // which it can be found.
    const auto named = [](QWidget* w, const char* objectName, int id, const QString& accessible) {
        w->setObjectName(QString::fromLatin1(objectName));
        w->setProperty("controlId", id);
        w->setAccessibleName(accessible);
    };
    const auto button = [this, &named](const QString& text, const char* objectName, int id) {
        auto* b = new QPushButton(text, this);
        named(b, objectName, id, text);
        // Without auto-default, a focused button does not become the dialog's default for Enter.
        b->setAutoDefault(false);
        return b;
    };

    // The image list with its memory line.
    auto* listLabel = new QLabel(tr("Image List"), this);
    imageList_ = new QTableWidget(0, 3, this);
    named(imageList_, "imageList", IdcNvImageList, tr("Image List"));
    listLabel->setBuddy(imageList_);
    imageList_->setHorizontalHeaderLabels({tr("No."), tr("Name"), tr("Size")});
    imageList_->setColumnWidth(kColumnNumber, 42);
    imageList_->setColumnWidth(kColumnName, 115);
    imageList_->setColumnWidth(kColumnSize, 55);
    imageList_->horizontalHeader()->setStretchLastSection(true);
    imageList_->verticalHeader()->hide();
    imageList_->setShowGrid(true);
    imageList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    imageList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    imageList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    imageList_->setAcceptDrops(true);
    imageList_->viewport()->setAcceptDrops(true);
    // Drag and drop events arrive at the viewport, not at the table, so eventFilter watches the
    // viewport to take dropped files.
    imageList_->viewport()->installEventFilter(this);
    imageList_->setMinimumWidth(240);
    // RefreshImageList blocks this signal while it rebuilds the rows, so only user moves change
    // the preview.
    connect(imageList_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { OnItemChanged(row); });
    memoryLine_ = new QLabel(this);
    named(memoryLine_, "memoryLine", IdcNvMemoryLine, tr("Memory"));

    // Function group.
    functionGroup_ = new QGroupBox(tr("Function"), this);
    addButton_ = button(tr("Add Image"), "addImageButton", IdcNvAddImage);
    removeButton_ = button(tr("Remove"), "removeImageButton", IdcNvRemoveImage);
    resetButton_ = button(tr("Reset"), "resetButton", IdcNvReset);
    downloadButton_ = button(tr("Download"), "downloadButton", IdcNvDownload);
    autoAddressing_ = new QCheckBox(tr("Auto Addressing"), this);
    named(autoAddressing_, "autoAddressingCheck", IdcNvAutoAddressing, tr("Auto Addressing"));
    auto* functions = new QGridLayout(functionGroup_);
    functions->addWidget(addButton_, 0, 0);
    functions->addWidget(removeButton_, 0, 1);
    functions->addWidget(resetButton_, 1, 0);
    functions->addWidget(downloadButton_, 1, 1);
    functions->addWidget(autoAddressing_, 2, 0, 1, 2);

    // Preview and brightness.
    preview_ = new NvPreviewBox(this);
    named(preview_, "previewBox", IdcNvPreview, tr("Preview"));
    auto* colorGroup = new QGroupBox(tr("Change Color Range"), this);
    colorGroup->setObjectName(QStringLiteral("colorRangeGroup"));
    auto* brightnessLabel = new QLabel(tr("Brightness "), colorGroup);
    slider_ = new QSlider(Qt::Horizontal, colorGroup);
    named(slider_, "brightnessSlider", IdcNvBrightness, tr("Brightness"));
    brightnessLabel->setBuddy(slider_);
    // Brightness runs from 0 to 100 and is stored per image.
    slider_->setRange(0, kSliderMax);
    auto* sliderRow = new QHBoxLayout(colorGroup);
    sliderRow->addWidget(brightnessLabel);
    sliderRow->addWidget(new QLabel(QStringLiteral("0"), colorGroup));
    sliderRow->addWidget(slider_, 1);
    sliderRow->addWidget(new QLabel(QStringLiteral("100"), colorGroup));

    // The printer's images.
    keyCodeGroup_ = new QGroupBox(tr("NV Image List"), this);
    keyCodeList_ = new QListWidget(keyCodeGroup_);
    named(keyCodeList_, "keyCodeList", IdcNvKeyCodeList, tr("NV Image List"));
    keyCodeList_->setSortingEnabled(false);
    refreshButton_ = button(tr("Refresh"), "refreshButton", IdcNvRefresh);
    printButton_ = button(tr("Print"), "printButton", IdcNvPrint);
    printAllButton_ = button(tr("Print All"), "printAllButton", IdcNvPrintAll);
    removeKeyCodeButton_ = button(tr("Remove"), "removeKeyCodeButton", IdcNvRemoveKeyCode);
    removeAllButton_ = button(tr("Remove All"), "removeAllButton", IdcNvRemoveAll);
    auto* keyCodeLayout = new QGridLayout(keyCodeGroup_);
    keyCodeLayout->addWidget(keyCodeList_, 0, 0, 5, 1);
    keyCodeLayout->addWidget(refreshButton_, 0, 1);
    keyCodeLayout->addWidget(printButton_, 1, 1);
    keyCodeLayout->addWidget(printAllButton_, 2, 1);
    keyCodeLayout->addWidget(removeKeyCodeButton_, 3, 1);
    keyCodeLayout->addWidget(removeAllButton_, 4, 1);

    exitButton_ = button(tr("Exit"), "exitButton", IdcNvExit);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(imageList_, 1);
    left->addWidget(memoryLine_);
    left->addWidget(functionGroup_);
    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 0, Qt::AlignHCenter);
    right->addWidget(colorGroup);
    right->addWidget(keyCodeGroup_, 1);
    right->addWidget(exitButton_, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    connect(addButton_, &QPushButton::clicked, this, &CNVDlg::OnAddImage);
    connect(removeButton_, &QPushButton::clicked, this, &CNVDlg::OnRemoveImages);
    connect(resetButton_, &QPushButton::clicked, this, &CNVDlg::OnReset);
    connect(downloadButton_, &QPushButton::clicked, this, &CNVDlg::OnDownload);
    connect(refreshButton_, &QPushButton::clicked, this, &CNVDlg::OnRefresh);
    connect(printButton_, &QPushButton::clicked, this, &CNVDlg::OnPrint);
    connect(printAllButton_, &QPushButton::clicked, this, &CNVDlg::OnPrintAll);
    connect(removeKeyCodeButton_, &QPushButton::clicked, this, &CNVDlg::OnRemoveKeyCode);
    connect(removeAllButton_, &QPushButton::clicked, this, &CNVDlg::OnRemoveAllKeyCodes);
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);
    // The preview follows the slider at once; the image's stored brightness changes only at the
    // next SliderCheck.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { preview_->slider = value; });
}

// ---- Opening --------------------------------------------------------------------

void CNVDlg::Open()
{
    preview_->update();
    slider_->setValue(0);
    // -1 means no image is previewed, so the first choice of any row loads the preview.
    previewedNumber_ = -1;
    if (Numbered()) {
        // On printers that use numbered NV commands, auto addressing, refresh and removal of a
        // single code are not offered.
        autoAddressing_->setEnabled(false);
        refreshButton_->setEnabled(false);
        removeKeyCodeButton_->setEnabled(false);
    }
    // Starts the poll that moves slider changes into the previewed image.
    timers_->Start(kSliderTimer, kSliderCheckMs);
    ReloadImages();
    FillKeyCodeList();
    RefreshImageList();
    RefreshMemoryLine();
}

void CNVDlg::ReloadImages()
{
    // The message is shown once per unit of the count LoadImageList returns; for example, 2 gives
    // two boxes.
    for (int i = LoadImageList(nv_, Store(), StoredTextForm::Narrow); i > 0; --i)
        Tell(tr("NV image area too small!"));
}

void CNVDlg::FillKeyCodeList()
{
    keyCodeList_->clear();
    // Key codes are raw bytes shown as Latin-1, the same form as the toLatin1 used when a code
    // goes back to the printer.
    for (const std::string& code : nv_.keyCodes)
        keyCodeList_->addItem(QString::fromLatin1(code.data(), static_cast<int>(code.size())));
}

void CNVDlg::RefreshImageList()
{
    // Without this block, clearing and refilling the rows would fire currentCellChanged and switch
    // the preview.
    const QSignalBlocker quiet(imageList_);
    imageList_->setRowCount(0);
    for (const auto& entry : nv_.images) {
        const int row = imageList_->rowCount();
        imageList_->insertRow(row);
        const QString texts[] = {QString::number(entry->number), LocalPath(entry->title),
                                 tr("%1 Bytes").arg(entry->size)};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            imageList_->setItem(row, column, item);
        }
    }
}

QString CNVDlg::MemoryLine() const
{
    return memoryLine_->text();
}

void CNVDlg::RefreshMemoryLine()
{
    // Images are the local entries against the printer's key codes; memory is the total image
    // bytes against kNvCapacityBytes.
    memoryLine_->setText(tr("<Images: %1/%2 - Memory: %3/%4 (Byte)>")
                             .arg(nv_.images.size())
                             .arg(nv_.keyCodes.size())
                             .arg(nv_.TotalImageBytes())
                             .arg(kNvCapacityBytes));
}

// ---- Preview and slider -----------------------------------------------------------

void CNVDlg::OnItemChanged(int row)
{
    // A row without a number item is ignored.
    if (row < 0 || !imageList_->item(row, kColumnNumber))
        return;
    const int number = imageList_->item(row, kColumnNumber)->text().toInt();
    for (const auto& entry : nv_.images) {
        // Choosing the image already previewed does nothing, so its slider position is not reset.
        if (entry->number != number || number == previewedNumber_)
            continue;
        preview_->path = entry->path;
        previewedNumber_ = number;
        // The slider shows this image's saved brightness; the next poll writes the same value back
        // to it.
        slider_->setValue(static_cast<int>(entry->brightness));
        preview_->update();
        return;
    }
}

void CNVDlg::ClearPreview()
{
    preview_->path.clear();
    previewedNumber_ = -1;
    preview_->update();
}

void CNVDlg::OnTimer(int id)
{
    // Other timer ids are ignored.
    if (id != kSliderTimer)
        return;
    // The timer is stopped during the check and started again after it, so each check ends before
    // the next period begins.
    timers_->Stop(kSliderTimer);
    SliderCheck();
    timers_->Start(kSliderTimer, kSliderCheckMs);
}

void CNVDlg::SliderCheck(bool repaint)
{
    const int position = slider_->value();
    // lastSlider_ is empty until the first check, so the first check always records the position.
    if (lastSlider_ == position)
        return;
    lastSlider_ = position;
    // Only the previewed entry takes the new brightness; while previewedNumber_ is -1, no entry
    // does.
    for (const auto& entry : nv_.images)
        if (entry->number == previewedNumber_)
            entry->brightness = static_cast<std::uint32_t>(position);
    if (repaint)
        preview_->update();
}

// ---- The image list ------------------------------------------------------------

void CNVDlg::OnAddImage()
{
    AddFiles(MessageBoxes::Current().OpenFileNames(this, tr("Add Image"), QString(),
                                                   tr(ImageFileFilter()), true));
}

void CNVDlg::AddFiles(const QStringList& files)
{
    // Saves any pending slider move first, so lastSlider_ is current; new images start at that
    // brightness, or at 0 before any check.
    SliderCheck(false);
    for (const QString& file : files) {
        // Stops at kMaxImages; the remaining files are dropped with a single message.
        if (static_cast<int>(nv_.images.size()) >= kMaxImages) {
            Tell(tr("The image list holds at most %1 images.").arg(kMaxImages));
            break;
        }
        int error = 0;
        // Each image gets the next number in sequence; for example, the fourth image gets 4.
        auto entry = nv_.CreateImageEntry(static_cast<int>(nv_.images.size()) + 1,
                                          QFile::encodeName(file).toStdString(),
                                          static_cast<std::uint32_t>(lastSlider_.value_or(0)), error);
        if (!entry) {
            Tell(tr("Failed to load image file!"));
            continue;
        }
        // A capacity overflow is reported, and the loop goes on to the next file.
        if (nv_.AddImage(entry) == StatusCapacityExceeded)
            Tell(tr("NV image area too small!"));
    }
    RefreshImageList();
    RefreshMemoryLine();
}

bool CNVDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imageList_->viewport()) {
        // Drags carrying URLs are accepted so that a drop can follow.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            QStringList files;
            // URLs that are not local files are skipped.
            for (const QUrl& url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    files << url.toLocalFile();
            drop->acceptProposedAction();
            if (!files.isEmpty())
                AddFiles(files);
            // The drop is consumed even when it held no local file.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CNVDlg::OnRemoveImages()
{
    QList<int> rows;
    // Row r is later removed as image number r + 1.
    for (const QModelIndex& index : imageList_->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        Tell(tr("Without a BMP file being selected."), MessageBoxes::Warning);
        return;
    }
    if (Tell(tr("Do you want to remove all of selection?"), MessageBoxes::Question, MessageBoxes::YesNo) ==
        MessageBoxes::AnswerYes) {
        if (rows.size() == 1) {
            // With a single row, the preview is cleared whatever it showed.
            ClearPreview();
            // The selected row itself: the focus may rest on another row.
            nv_.RemoveImage(rows.front() + 1);
        } else {
            // The preview follows its image through the renumbering, or
            // ends when its image goes, so that the slider never changes
            // another image's brightness.
            const NvImageEntry* previewed = nullptr;
            for (const auto& entry : nv_.images)
                if (entry->number == previewedNumber_)
                    previewed = entry.get();
            // Removing from the highest row down keeps the lower rows' numbers valid; for example,
            // rows 3 and 1 remove numbers 4 and then 2.
            std::sort(rows.begin(), rows.end(), std::greater<int>());
            for (const int row : rows)
                nv_.RemoveImage(row + 1);
            // The previewed entry is found again by pointer, because its number may have shifted.
            const auto kept = std::find_if(nv_.images.begin(), nv_.images.end(),
                                           [previewed](const auto& e) { return e.get() == previewed; });
            if (previewed && kept != nv_.images.end())
                previewedNumber_ = (*kept)->number;
            else if (previewed)
                ClearPreview();
        }
    }
    // The table is rebuilt after a No answer too, which leaves it as it was.
    RefreshImageList();
    RefreshMemoryLine();
}

void CNVDlg::OnReset()
{
    imageList_->setRowCount(0);
    ClearPreview();
    nv_.RemoveAllImages();
    RefreshMemoryLine();
}

// ---- Download ------------------------------------------------------------------

bool CNVDlg::BuildDownloadItems()
{
    // When auto addressing is off, ask opens an address dialog for each image, given the codes
    // already in use; otherwise ask stays empty.
    const bool numbered = Numbered();
    NvCodeQuestion ask;
    if (!autoAddressing_->isChecked())
        ask = [this](const NvImageEntry&, const std::vector<std::string>& inUse) -> std::optional<std::string> {
            CNvAddrDlg dialog(inUse, this);
            // A cancelled dialog gives no code.
            if (Exec(dialog) != QDialog::Accepted)
                return std::nullopt;
            return dialog.Address();
        };
    const NvBuildResult built = BuildNvDownload(nv_, numbered, ask);
    switch (built.stop) {
    case NvBuildStop::None:
        return true;
    case NvBuildStop::NotChosen:
        Tell(tr("Cancel to download image."), MessageBoxes::Warning);
        return false;
    case NvBuildStop::NoFreeCode:
        Tell(tr("No free address is left for %1.").arg(LocalPath(built.image->title)), MessageBoxes::Warning);
        nv_.DestroyDownloadItems();
        return false;
    case NvBuildStop::ItemFailed:
        break;
    }
    // Nothing has been sent: the download stops here.
    const QString why = built.status == kNvFileNotLoadable
                            ? tr("Failed to load image file!")
                            : QCoreApplication::translate("CNVDlg", NvBuildFailureText(built.status));
    // The message names the image's title on the first line and the reason on the next.
    Tell(QStringLiteral("%1\r\n%2").arg(LocalPath(built.image->title), why), MessageBoxes::Warning);
    nv_.DestroyDownloadItems();
    RefreshImageList();
    RefreshMemoryLine();
    return false;
}

void CNVDlg::OnDownload()
{
    // Saves any pending slider move so that the build sees the current brightness.
    SliderCheck(false);
    if (nv_.images.empty()) {
        Tell(tr("Without a BMP file being selected."), MessageBoxes::Warning);
        return;
    }
    // Items left from an earlier build are dropped before a new build starts.
    nv_.DestroyDownloadItems();
    if (!BuildDownloadItems())
        return;

    nv_.printerChecked = 0;
    // The runner gets non-owning pointers; nv_.downloadItems keeps the items until
    // DestroyDownloadItems below.
    std::vector<const NvDownloadItem*> items;
    for (const auto& item : nv_.downloadItems)
        items.push_back(item.get());
    if (RunOperation(NvDownload, {}, 0, items)) {
        // The count of items sent is kept and written to the registry only when the download
        // succeeds.
        nv_.imageCount = static_cast<std::int32_t>(items.size());
        RegWriteDword(Store(), kNvKey, kNvCountValue, static_cast<std::uint32_t>(nv_.imageCount));
    }
    nv_.DestroyDownloadItems();
    if (nv_.printer)
        nv_.printer->GetClock().SleepMs(kAfterDownloadMs);
    OnRefresh();
    RefreshMemoryLine();
}

// ---- The printer's images -----------------------------------------------------------

void CNVDlg::OnRefresh()
{
    // The list is read afresh. When the read fails, the codes known before
    // stay, as the list box shows them, so that a download after it still
    // keeps clear of the images the printer holds.
    const std::vector<std::string> before = nv_.keyCodes;
    nv_.keyCodes.clear();
    if (RunOperation(NvReadKeyCodes))
        FillKeyCodeList();
    else
        nv_.keyCodes = before;
    RefreshMemoryLine();
}

void CNVDlg::OnPrint()
{
    QListWidgetItem* selected = keyCodeList_->currentItem();
    // A current item can exist without being selected, so both are required.
    if (!selected || !selected->isSelected()) {
        Tell(tr("Please select address!"));
        return;
    }
    // The code is sent as its Latin-1 bytes, together with its row index.
    RunOperation(NvPrintOne, selected->text().toLatin1().toStdString(), keyCodeList_->currentRow());
}

void CNVDlg::OnPrintAll()
{
    // The number of listed codes goes into imageCount before NvPrintAll runs.
    nv_.imageCount = keyCodeList_->count();
    RunOperation(NvPrintAll);
}

void CNVDlg::OnRemoveKeyCode()
{
    QListWidgetItem* selected = keyCodeList_->currentItem();
    if (!selected || !selected->isSelected()) {
        Tell(tr("Please select address!"));
        return;
    }
    // The list box is refilled only on success; the memory line is refreshed either way.
    if (RunOperation(NvDeleteOne, selected->text().toLatin1().toStdString(), keyCodeList_->currentRow()))
        FillKeyCodeList();
    RefreshMemoryLine();
}

void CNVDlg::OnRemoveAllKeyCodes()
{
    if (RunOperation(NvDeleteAll))
        FillKeyCodeList();
    RefreshMemoryLine();
}

bool CNVDlg::RunOperation(int operation, const std::string& keyCode, int index,
                          std::vector<const NvDownloadItem*> items)
{
    // Each operation runs in its own modal CNvProDlg, which gets the runner timer host from the
    // seams.
    CNvProDlg runner(this, seams_.runnerTimers);
    runner.operation = operation;
    runner.nv = &nv_;
    runner.keyCode = keyCode;
    runner.selectedIndex = index;
    runner.downloadList = std::move(items);
    if (Exec(runner) == QDialog::Accepted)
        return true;
    // On failure the runner's message is shown; a run that is accepted shows nothing.
    Tell(QString::fromStdString(runner.Message()));
    return false;
}

// ---- Helpers and closing ------------------------------------------------------------

int CNVDlg::Exec(QDialog& dialog)
{
    // seams_.exec, when set, replaces the modal run of every dialog opened here.
    return seams_.exec ? seams_.exec(dialog) : dialog.exec();
}

int CNVDlg::Tell(const QString& text, int icon, int buttons)
{
    // icon and buttons arrive as plain ints and are cast to the MessageBoxes enums.
    return MessageBoxes::Current().Show(this, text, tr("NV Image Manager"), static_cast<MessageBoxes::Icon>(icon),
                                        static_cast<MessageBoxes::Buttons>(buttons));
}

bool CNVDlg::Numbered() const
{
    // False without a printer; otherwise the printer's version number decides.
    return nv_.printer && UsesNumberedNvCommands(nv_.printer->VersionNumber);
}

RegistryStore& CNVDlg::Store()
{
    // The registry store from the seams, when given, takes the place of the default store.
    return seams_.store ? *seams_.store : RegistryStore::Default();
}

void CNVDlg::done(int result)
{
    timers_->Stop(kSliderTimer);
    // The timer stops and a last slider move is saved before the list is written.
    SliderCheck(false);
    // SaveAndRelease runs here; the destructor's later call then returns true at once.
    if (!SaveAndRelease())
        Tell(tr("The image list was not saved."), MessageBoxes::Warning, MessageBoxes::Ok);
    QDialog::done(result);
}

// Writes the image list back and lets go of what the download left. The
// list stays in the NV object; the next opening reads it from the registry.
bool CNVDlg::SaveAndRelease()
{
    // closed_ makes the save happen once across done() and the destructor.
    if (closed_)
        return true;
    closed_ = true;
    nv_.printerChecked = 0;
    const bool saved = SaveImageList(nv_, Store(), StoredTextForm::Narrow);
    nv_.DestroyDownloadItems();
    // With keyCodes cleared, the next Open shows an empty printer list unless keyCodes is filled
    // again before it.
    nv_.keyCodes.clear();
    return saved;
}

} // namespace tessaly
