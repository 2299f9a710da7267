/*
 * Moves the sentinel option, the six codes and the entry mode between the members and the
 * controls. The first show fills the controls. Radio clicks update option and the edits' enabled
 * state at once. When the derived window handles OK, TakeAndCheck reads the controls back and
 * converts the codes.
 */
#include "settings_ui/sentinel_dialog.h"

#include "protocol/sentinel_codes.h"
#include "settings_ui/widget_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tessaly {

void SentinelDialog::ConnectControls()
{
    // Each lambda captures its own i, so radio 0, 1 or 2 chooses that option.
    for (int i = 0; i < 3; ++i)
        connect(radios_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { ChooseOption(i); });
    connect(entryMode_, &QCheckBox::clicked, this, [this] { ToggleEntryMode(); });
}

void SentinelDialog::showEvent(QShowEvent* event)
{
    // Only the first show fills the controls; a later show keeps what the user left in them.
    if (!started_) {
        started_ = true;
        ShowValues();
        EnableEdits(option == OptionDynamic);
    }
    QDialog::showEvent(event);
}

void SentinelDialog::ShowValues()
{
    // No radio is ticked while the option is outside the group.
    for (auto* radio : radios_)
        radio->setAutoExclusive(false);
    // Qt refuses to uncheck an auto-exclusive radio, so exclusivity is off while an option of -1
    // clears all three.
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

void SentinelDialog::TakeValues()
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

void SentinelDialog::EnableEdits(bool enable)
{
    for (std::size_t t = 0; t < 3; ++t) {
        startEdits_[t]->setEnabled(enable);
        endEdits_[t]->setEnabled(enable);
    }
}

void SentinelDialog::ChooseOption(int position)
{
    option = position;
    EnableEdits(position == OptionDynamic);
}

void SentinelDialog::ToggleEntryMode()
{
    // Any value other than 1 becomes 1.
    hexEntry = hexEntry == 1 ? 0 : 1;
    entryMode_->setText(EntryModeCaption(hexEntry));
    NameControl(entryMode_, entryMode_->text());
    for (std::size_t t = 0; t < 3; ++t) {
        startCode[t].clear();
        endCode[t].clear();
    }
    ShowValues();
}

const char* SentinelDialog::TakeAndCheck(bool unpairedDigitFails)
{
    TakeValues();
    const char* failure = ConvertAndCheckSentinels(startCode, endCode, hexEntry == 1, unpairedDigitFails);
    // On failure the edits keep the text the user typed.
    if (!failure)
        ShowValues();
    return failure;
}

} // namespace tessaly
