/*
 * Hosts the three settings pages in a tab control and turns button presses into the dialog's
 * result or into settings-file transfers. The pages are borrowed: the first show inserts them and
 * runs each page's Start, and the destructor takes them out again. Save and Default both end the
 * dialog with OK; only Save first calls each page's TakeListChoices. Export and Import build a
 * record from the pages' values through CurrentRecord and move it to or from a JSON file. After an
 * import every page is refilled and refreshed.
 */
#include "settings_ui/cdlg_vmsm.h"

#include "settings_ui/cdlg_vmsm_tab1.h"
#include "settings_ui/cdlg_vmsm_tab2.h"
#include "settings_ui/cdlg_vmsm_tab3.h"
#include "settings_ui/vmsm_editor_start.h"
#include "settings_ui/widget_text.h"
#include "protocol/settings_file.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaly {

CDlgVMSM::CDlgVMSM(CDlgVMSMTab1& page1, CDlgVMSMTab2& page2, CDlgVMSMTab3& page3, QWidget* parent)
    : QDialog(parent), page1_(page1), page2_(page2), page3_(page3)
{
    setObjectName(QStringLiteral("CDlgVMSM"));
    setWindowTitle(StringText(238));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabPages"));

    save_ = new QPushButton(tr("Save"), this);
    save_->setObjectName(QStringLiteral("buttonSave"));
    // Save is the only default button and the others have autoDefault off, so Enter pressed in an
    // edit presses Save and not whichever button has focus.
    save_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    cancel_->setAutoDefault(false);
    default_ = new QPushButton(tr("Default"), this);
    default_->setObjectName(QStringLiteral("buttonDefault"));
    default_->setAutoDefault(false);
    export_ = new QPushButton(tr("Export..."), this);
    export_->setObjectName(QStringLiteral("buttonExport"));
    export_->setAutoDefault(false);
    import_ = new QPushButton(tr("Import..."), this);
    import_->setObjectName(QStringLiteral("buttonImport"));
    import_->setAutoDefault(false);
    for (QPushButton* b : {save_, cancel_, default_, export_, import_})
        NameControl(b, b->text());
    connect(save_, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(default_, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(import_, &QPushButton::clicked, this, [this] { OnImport(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(default_);
    buttons->addWidget(import_);
    buttons->addWidget(export_);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
}

CDlgVMSM::~CDlgVMSM()
{
    // The pages belong to the main window: hand them back before the tab
    // control and its children go.
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (QWidget* page : std::initializer_list<QWidget*>{&page1_, &page2_, &page3_}) {
        page->hide();
        page->setParent(nullptr);
    }
}

void CDlgVMSM::showEvent(QShowEvent* event)
{
    // Start runs on the first show only, so a dialog that is hidden and shown again keeps what the
    // pages hold instead of refilling them.
    if (!started_) {
        started_ = true;
        Start();
    }
    QDialog::showEvent(event);
}

void CDlgVMSM::Start()
{
    // Empties the tab control first so each page is added once even if Start runs again.
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    tabs_->addTab(&page1_, StringText(243));
    tabs_->addTab(&page2_, StringText(244));
    tabs_->addTab(&page3_, StringText(245));
    page1_.Start();
    page2_.Start();
    page3_.Start();
    tabs_->setCurrentIndex(0);
    // Cleared on every start, so the caller sees 1 only when Default was pressed during this run.
    defaultRequested = 0;
    setWindowTitle(StringText(238) + QStringLiteral("  (fw:") + BytesToText(FirmwareText) + QStringLiteral(")"));
}

void CDlgVMSM::OnSave()
{
    // Only the lists need taking here: radios, edits and check boxes already write their page's
    // fields as they change, through the pages' signal handlers.
    page1_.TakeListChoices();
    page2_.TakeListChoices();
    page3_.TakeListChoices();
    accept();
}

void CDlgVMSM::OnDefault()
{
    // The list choices are not taken, so the caller must read defaultRequested to tell a Default
    // from a Save; both end with accept().
    defaultRequested = 1;
    accept();
}

namespace {

constexpr int kCaptionString = 168; // "Tessaly"

QString FileFilter()
{
    return CDlgVMSM::tr("Tessaly settings (*.json)");
}

} // namespace

void CDlgVMSM::Tell(const QString& text)
{
    MessageBoxes::Current().Show(this, text, StringText(kCaptionString), MessageBoxes::Warning);
}

CCommonVmsm CDlgVMSM::CurrentRecord()
{
    // What Save would hand back: the list choices taken into the pages,
    // the pages' values into the record they were filled from.
    page1_.TakeListChoices();
    page2_.TakeListChoices();
    page3_.TakeListChoices();
    // The first page's vmsm record is copied, so fields that no page holds keep the values the
    // record had.
    CCommonVmsm record = page1_.vmsm;
    TakePages(page1_, page2_, page3_, record);
    return record;
}

void CDlgVMSM::OnExport()
{
    const CCommonVmsm record = CurrentRecord();
    // For example, ModelName "X" suggests "X-settings.json" in the home directory; an empty
    // ModelName gives "printer-settings.json".
    const QString suggested =
        QDir::home().filePath(BytesToText(ModelName.empty() ? std::string("printer") : ModelName)
                              + QStringLiteral("-settings.json"));
    QString path = MessageBoxes::Current().SaveFileName(this, tr("Export Settings"), suggested, FileFilter());
    if (path.isEmpty())
        return;
    // A name without a suffix gets one: "backup" becomes "backup.json", while "backup.txt" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    const QByteArray document = WriteSettingsFile(record.Settings(), {ModelName, FirmwareText, VersionNumber});
    // Written under a temporary name and then renamed: a failed export
    // leaves an earlier file of that name as it was.
    QSaveFile file(path);
    // A short write counts as a failure too; errorString() then reports the save file's own error.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        Tell(tr("The settings could not be written to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void CDlgVMSM::OnImport()
{
    const QStringList chosen =
        MessageBoxes::Current().OpenFileNames(this, tr("Import Settings"), QDir::homePath(), FileFilter(), false);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    const auto refuse = [this, &path](const QString& why) {
        Tell(tr("The settings file %1 was not imported: %2").arg(QDir::toNativeSeparators(path), why));
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(file.errorString());
        return;
    }
    // Reads at most one byte past the limit. A file of exactly 1,048,576 bytes passes; a larger
    // one yields 1,048,577 bytes and is refused without the rest being read.
    const QByteArray bytes = file.read(kMaxSettingsFileBytes + 1);
    if (bytes.size() > kMaxSettingsFileBytes) {
        refuse(QStringLiteral("file: larger than %1 bytes").arg(kMaxSettingsFileBytes));
        return;
    }
    SettingsFile settings;
    std::string error;
    if (!ReadSettingsFile(bytes, settings, error)) {
        refuse(QString::fromStdString(error));
        return;
    }
    // The file's values are applied over the pages' current record. CurrentRecord has already
    // taken the list choices into the pages, even when a later step refuses the file.
    CCommonVmsm record = CurrentRecord();
    std::vector<std::string> skipped;
    if (!ApplySettingsFile(settings, {ModelName, FirmwareText, VersionNumber}, record.Settings(), skipped, error)) {
        refuse(QString::fromStdString(error));
        return;
    }

    // A refusal above returns before this line, so the pages keep their values. Refresh only
    // reselects and redisplays; it does not rebuild the lists the way Start does.
    FillPages(record, page1_, page2_, page3_);
    // The Bluetooth controls are unlocked exactly when the file has the
    // Bluetooth items written.
    page3_.bluetoothDisabled = record.SkipBtSetting != 0 ? 1 : 0;
    page1_.Refresh();
    page2_.Refresh();
    page3_.Refresh();

    // Skipped names are joined with commas, e.g. "a, b", into a single warning; the applied values
    // stay shown.
    if (!skipped.empty()) {
        QStringList names;
        for (const std::string& name : skipped)
            names << QString::fromStdString(name);
        Tell(tr("These settings of the file were not taken, because this printer's firmware does not have them: %1")
                 .arg(names.join(QStringLiteral(", "))));
    }
}

} // namespace tessaly
