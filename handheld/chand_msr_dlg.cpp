/*
 * Builds the handheld MSR sentinel window on top of SentinelDialog: three option radios, a start
 * and an end edit for each of three tracks, and the ASCII/HEXA check box, all stored in the base
 * class's members. ConnectControls from the base class is called once they all exist.
 * EntryModeCaption gives the check box its caption for either mode. OnOk closes the dialog only
 * when TakeAndCheck reports no failure.
 */
#include "handheld/chand_msr_dlg.h"

#include "handheld/hand_ui.h"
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
// Control identifiers indexed by [track][end], with end 0 for start and 1 for end: Track2 End gets
// kEditIds[1][1], which is 1023.
constexpr int kEditIds[3][2] = {{1020, 1021}, {1022, 1023}, {1024, 1025}};
// In the same order as radioTexts: None, Static, Dynamic.
constexpr int kRadioIds[3] = {1059, 1060, 1061};

} // namespace

CHandMsrDlg::CHandMsrDlg(QWidget* parent) : SentinelDialog(parent)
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
    // SmallScreenLayout takes the button row and returns the box that the rest of the body fills.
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
            // Each track takes two grid rows, start above end: Track3 End has track 2 and end 1,
            // so it goes in row 5.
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
    // Called only after radios_, startEdits_, endEdits_ and entryMode_ are all set, so every
    // control it can reach already exists.
    ConnectControls();
    body->addWidget(entryMode_);
    body->addStretch();
}

// Any nonzero hex gives "HEXA" and zero gives "ASCII", which is the text the check box is created
// with.
QString CHandMsrDlg::EntryModeCaption(int hex) const
{
    return hex ? QStringLiteral("HEXA") : QStringLiteral("ASCII");
}

void CHandMsrDlg::OnOk()
{
    // A digit without its partner is a malformed entry, not an empty
    // sentinel.
    if (const char* failure = TakeAndCheck(true)) {
        // The dialog stays open so the entry can be corrected; TakeAndCheck's text follows
        // "Invalid value!" on a new line.
        MessageBoxes::Current().Show(this, QStringLiteral("Invalid value!\r\n") + QString::fromLatin1(failure),
                                     QString::fromLatin1(kCaption), MessageBoxes::Warning);
        return;
    }
    accept();
}

} // namespace tessaly
