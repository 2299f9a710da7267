#include "settings_ui/cdlg_msr_advance.h"

#include "settings_ui/sentinel_codes.h"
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
const char* const kTemplateEntryModeCaption = "ASCII (ex: \"START(1)\")";

} // namespace

CDlg_MsrAdvance::CDlg_MsrAdvance(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDlg_MsrAdvance"));
    setWindowTitle(QStringLiteral("Advanced MSR Settings"));

    auto* optionFrame = new QGroupBox(QStringLiteral("Sentinal Option"), this);
    auto* optionLayout = new QHBoxLayout(optionFrame);
    const char* const radioTexts[] = {"None", "Static Sentinal", "Dynamic Sentinal"};
    const char* const radioNames[] = {"radioSentinelNone", "radioSentinelStatic", "radioSentinelDynamic"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(radioTexts[i]), optionFrame);
        radio->setObjectName(QString::fromLatin1(radioNames[i]));
        NameControl(radio, radio->text());
        optionLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, i] { ChooseOption(i); });
        radios_[static_cast<std::size_t>(i)] = radio;
    }

    auto* codes = new QGridLayout;
    for (int track = 0; track < 3; ++track) {
        const QString n = QString::number(track + 1);
        auto* startLabel = new QLabel(QStringLiteral("Track%1 Start Code").arg(n), this);
        auto* startEdit = new QLineEdit(this);
        startEdit->setObjectName(QStringLiteral("editTrack%1Start").arg(n));
        NameByLabel(startEdit, startLabel);
        auto* endLabel = new QLabel(QStringLiteral("Track%1 End Code").arg(n), this);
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

    entryMode_ = new QCheckBox(QString::fromLatin1(kTemplateEntryModeCaption), this);
    entryMode_->setObjectName(QStringLiteral("checkEntryMode"));
    NameControl(entryMode_, entryMode_->text());
    connect(entryMode_, &QCheckBox::clicked, this, [this] { ToggleEntryMode(); });

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("buttonOk"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    NameControl(ok_, ok_->text());
    NameControl(cancel, cancel->text());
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

void CDlg_MsrAdvance::showEvent(QShowEvent* event)
{
    if (!started_) {
        started_ = true;
        ShowValues();
        EnableEdits(option == OptionDynamic);
    }
    QDialog::showEvent(event);
}

void CDlg_MsrAdvance::ShowValues()
{
    // No radio is ticked while the option is outside the group.
    for (auto* radio : radios_)
        radio->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        radios_[static_cast<std::size_t>(i)]->setChecked(option == i);
    for (auto* radio : radios_)
        radio->setAutoExclusive(true);
    for (std::size_t t = 0; t < 3; ++t) {
        startEdits_[t]->setText(BytesToText(startCode[t]));
        endEdits_[t]->setText(BytesToText(endCode[t]));
    }
    entryMode_->setChecked(hexEntry != 0);
}

void CDlg_MsrAdvance::TakeValues()
{
    // With no radio ticked the option stays as the caller gave it.
    for (int i = 0; i < 3; ++i)
        if (radios_[static_cast<std::size_t>(i)]->isChecked())
            option = i;
    for (std::size_t t = 0; t < 3; ++t) {
        startCode[t] = TextToBytes(startEdits_[t]->text());
        endCode[t] = TextToBytes(endEdits_[t]->text());
    }
}

void CDlg_MsrAdvance::EnableEdits(bool enable)
{
    for (std::size_t t = 0; t < 3; ++t) {
        startEdits_[t]->setEnabled(enable);
        endEdits_[t]->setEnabled(enable);
    }
}

void CDlg_MsrAdvance::ChooseOption(int position)
{
    option = position;
    EnableEdits(position == OptionDynamic);
}

void CDlg_MsrAdvance::ToggleEntryMode()
{
    if (hexEntry == 1) {
        hexEntry = 0;
        entryMode_->setText(StringText(236));
    } else {
        hexEntry = 1;
        entryMode_->setText(StringText(237));
    }
    NameControl(entryMode_, entryMode_->text());
    for (std::size_t t = 0; t < 3; ++t) {
        startCode[t].clear();
        endCode[t].clear();
    }
    ShowValues();
}

void CDlg_MsrAdvance::OnOk()
{
    TakeValues();

    const char* failure = ConvertAndCheckSentinels(startCode, endCode, hexEntry == 1);
    if (failure) {
        MessageBoxes::Current().Show(this, StringText(157) + QStringLiteral("\r\n") + QString::fromLatin1(failure),
                                     StringText(238));
        return;
    }
    ShowValues();
    accept();
}

} // namespace tessaly
