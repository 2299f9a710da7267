/*
 * Dialog for the advanced MSR settings: sentinel mode radios, a start and an end code edit for
 * each of three tracks, and an entry mode check box, built on SentinelDialog. The constructor
 * fills the radios_, startEdits_, endEdits_, entryMode_ and ok_ members and only then calls
 * ConnectControls. EntryModeCaption picks the check box caption from the string table. OK goes
 * through OnOk, which checks the entered values with TakeAndCheck and closes the dialog only when
 * that reports no failure.
 */
#include "settings_ui/cdlg_msr_advance.h"

#include "protocol/sentinel_codes.h"
#include "settings_ui/widget_text.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// The box's caption as the dialog template has it (no backslashes); the
// string table's captions 236 and 237 replace it once the mode is toggled.
const char* const kTemplateEntryModeCaption = QT_TRANSLATE_NOOP("CDlg_MsrAdvance", "ASCII (ex: \"START(1)\")");

} // namespace

CDlg_MsrAdvance::CDlg_MsrAdvance(QWidget* parent) : SentinelDialog(parent)
{
    setObjectName(QStringLiteral("CDlg_MsrAdvance"));
    setWindowTitle(tr("Advanced MSR Settings"));

    auto* optionFrame = new QGroupBox(tr("Sentinal Option"), this);
    auto* optionLayout = new QHBoxLayout(optionFrame);
    const SettingsList modes = SentinelModeList();
    const char* const radioNames[] = {"radioSentinelNone", "radioSentinelStatic", "radioSentinelDynamic"};
    // One radio for each of the three SentinelModeList entries, stored in list order so that the
    // index in radios_ is the mode value.
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(EntryText(modes[static_cast<std::size_t>(i)], *this), optionFrame);
        radio->setObjectName(QString::fromLatin1(radioNames[i]));
        NameControl(radio, radio->text());
        optionLayout->addWidget(radio);
        radios_[static_cast<std::size_t>(i)] = radio;
    }

    auto* codes = new QGridLayout;
    // Row i holds track i+1: start label, start edit, end label, end edit, with the edits stored
    // at index i.
    for (int track = 0; track < 3; ++track) {
        const QString n = QString::number(track + 1);
        auto* startLabel = new QLabel(tr("Track%1 Start Code").arg(n), this);
        auto* startEdit = new QLineEdit(this);
        startEdit->setObjectName(QStringLiteral("editTrack%1Start").arg(n));
        NameByLabel(startEdit, startLabel);
        auto* endLabel = new QLabel(tr("Track%1 End Code").arg(n), this);
        auto* endEdit = new QLineEdit(this);
        endEdit->setObjectName(QStringLiteral("editTrack%1End").arg(n));
        NameByLabel(endEdit, endLabel);
        codes->addWidget(startLabel, track, 0);
        codes->addWidget(startEdit, track, 1);
        codes->addWidget(endLabel, track, 2);
        codes->addWidget(endEdit, track, 3);
        startEdits_[static_cast<std::size_t>(track)] = startEdit;
        endEdits_[static_cast<std::size_t>(track)] = endEdit;
    }

    entryMode_ = new QCheckBox(tr(kTemplateEntryModeCaption), this);
    entryMode_->setObjectName(QStringLiteral("checkEntryMode"));
    NameControl(entryMode_, entryMode_->text());
    // Called only after the radios, the code edits and entryMode_ exist.
    ConnectControls();

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("buttonOk"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    NameControl(ok_, ok_->text());
    NameControl(cancel, cancel->text());
    // OK is routed through OnOk instead of accept so that the values are checked first; Cancel
    // rejects at once.
    connect(ok_, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optionFrame);
    layout->addLayout(codes);
    layout->addWidget(entryMode_);
    layout->addLayout(buttons);
}

QString CDlg_MsrAdvance::EntryModeCaption(int hex) const
{
    // A nonzero hex picks caption 237, zero picks 236.
    return StringText(hex ? 237 : 236);
}

void CDlg_MsrAdvance::OnOk()
{
    // A null result means success; otherwise the text is translated and shown under string 157,
    // with string 238 as the title, and the dialog stays open.
    const char* failure = TakeAndCheck(false);
    if (failure) {
        MessageBoxes::Current().Show(this, StringText(157) + QStringLiteral("\r\n") + tr(failure),
                                     StringText(238));
        return;
    }
    accept();
}

} // namespace tessaly
