#include "handheld/chand_msr_dlg.h"

#include "handheld/hand_ui.h"
#include "settings_ui/sentinel_codes.h"
#include "settings_ui/widget_text.h"
#include "support/ui/message_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tessaly {

namespace {

constexpr const char* kCaption = "VMSM Manager";
constexpr int kEditIds[3][2] = {{1020, 1021}, {1022, 1023}, {1024, 1025}};
constexpr int kRadioIds[3] = {1059, 1060, 1061};

} // namespace

CHandMsrDlg::CHandMsrDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CHandMsrDlg"));
    setWindowTitle(QStringLiteral("MSR Sentinel Settings"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    for (QPushButton* b : {ok, cancel}) {
        NameControl(b, b->text());
        TouchSize(b);
    }
    connect(ok, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    QBoxLayout* body = SmallScreenLayout(this, buttons);

    auto* optionFrame = new QGroupBox(QStringLiteral("Sentinel Option"), this);
    auto* optionLayout = new QHBoxLayout(optionFrame);
    optionLayout->setContentsMargins(4, 2, 4, 2);
    const char* const radioTexts[] = {"None", "Static", "Dynamic"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(radioTexts[i]), optionFrame);
        radio->setObjectName(QStringLiteral("radioSentinel%1").arg(QString::fromLatin1(radioTexts[i])));
        radio->setProperty("controlId", kRadioIds[i]);
        NameControl(radio, radio->text());
        TouchSize(radio);
        optionLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, i] { ChooseOption(i); });
        radios_[static_cast<std::size_t>(i)] = radio;
    }
    body->addWidget(optionFrame);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    for (int track = 0; track < 3; ++track) {
        const QString n = QString::number(track + 1);
        for (int end = 0; end < 2; ++end) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("editTrack%1%2").arg(n, end ? QStringLiteral("End")
                                                                          : QStringLiteral("Start")));
            edit->setProperty("controlId", kEditIds[track][end]);
            TouchSize(edit);
            const QString text = QStringLiteral("Track%1 %2").arg(n, end ? QStringLiteral("End")
                                                                        : QStringLiteral("Start"));
            const int row = track * 2 + end;
            grid->addWidget(LabelFor(edit, text, this), row, 0);
            grid->addWidget(edit, row, 1);
            (end ? endEdits_ : startEdits_)[static_cast<std::size_t>(track)] = edit;
        }
    }
    body->addLayout(grid);

    entryMode_ = new QCheckBox(QStringLiteral("ASCII"), this);
    entryMode_->setObjectName(QStringLiteral("checkEntryMode"));
    entryMode_->setProperty("controlId", 1062);
    NameControl(entryMode_, entryMode_->text());
    TouchSize(entryMode_);
    connect(entryMode_, &QCheckBox::clicked, this, [this] { ToggleEntryMode(); });
    body->addWidget(entryMode_);
    body->addStretch();
}

void CHandMsrDlg::showEvent(QShowEvent* event)
{
    if (!started_) {
        started_ = true;
        ShowValues();
        EnableEdits(option == OptionDynamic);
    }
    QDialog::showEvent(event);
}

void CHandMsrDlg::ShowValues()
{
    // No radio is ticked while the option is outside the group.
    for (auto* radio : radios_)
        radio->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        radios_[static_cast<std::size_t>(i)]->setChecked(option == i);
    for (auto* radio : radios_)
        radio->setAutoExclusive(true);
    for (std::size_t t = 0; t < 3; ++t) {
        startEdits_[t]->setText(BytesToText(startSentinel[t]));
        endEdits_[t]->setText(BytesToText(endSentinel[t]));
    }
    entryMode_->setChecked(hexEntry != 0);
}

void CHandMsrDlg::TakeValues()
{
    for (int i = 0; i < 3; ++i)
        if (radios_[static_cast<std::size_t>(i)]->isChecked())
            option = i;
    for (std::size_t t = 0; t < 3; ++t) {
        startSentinel[t] = TextToBytes(startEdits_[t]->text());
        endSentinel[t] = TextToBytes(endEdits_[t]->text());
    }
}

void CHandMsrDlg::EnableEdits(bool enable)
{
    for (std::size_t t = 0; t < 3; ++t) {
        startEdits_[t]->setEnabled(enable);
        endEdits_[t]->setEnabled(enable);
    }
}

void CHandMsrDlg::ChooseOption(int position)
{
    option = position;
    EnableEdits(position == OptionDynamic);
}

void CHandMsrDlg::ToggleEntryMode()
{
    hexEntry = hexEntry ? 0 : 1;
    entryMode_->setText(hexEntry ? QStringLiteral("HEXA") : QStringLiteral("ASCII"));
    NameControl(entryMode_, entryMode_->text());
    for (std::size_t t = 0; t < 3; ++t) {
        startSentinel[t].clear();
        endSentinel[t].clear();
    }
    ShowValues();
}

void CHandMsrDlg::OnOk()
{
    TakeValues();

    // A digit without its partner is a malformed entry, not an empty
    // sentinel.
    const char* failure = ConvertAndCheckSentinels(startSentinel, endSentinel, hexEntry == 1, true);
    if (failure) {
        MessageBoxes::Current().Show(this, QStringLiteral("Invalid value!\r\n") + QString::fromLatin1(failure),
                                     QString::fromLatin1(kCaption), MessageBoxes::Warning);
        return;
    }
    ShowValues();
    accept();
}

} // namespace tessaly
