/*
 * Builds the five pages of the handheld settings wizard on a shared page frame. CHandStepPage
 * supplies the Prev, Next and Cancel buttons and a body layout. On the first showing after
 * construction or after it closed, it calls the page's InitControls, which fills the controls from
 * the page's public members. Prev or Next calls TakeValues, which checks the controls, copies them
 * back into those members and accepts, with wentBack telling which way. What each page offers
 * depends on its version member and, on page 2, on msrSetValue.
 */
#include "handheld/chand_step_dlgs.h"

#include "handheld/chand_msr_dlg.h"
#include "handheld/hand_ui.h"
#include "protocol/version_gates.h"
#include "settings_ui/widget_text.h"
#include "support/ui/message_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

namespace tessaly {

namespace {

// Message-box captions passed as cancelCaption_: pages 1 and 5 use the first, pages 2 to 4 the
// second.
const QString kCaptionTessaly = QStringLiteral("Tessaly");
const QString kCaptionVmsm = QStringLiteral("VMSM Manager");

// Digits a number edit takes: enough for every range of the pages, never so
// many that the number could overflow.
constexpr int kNumberEditMaxLength = 5;
constexpr int kRowButtonMinWidth = 52;

// Gives a control its object name and controlId property, then touch-sizes it. A later
// setObjectName replaces this name, as it does for the font radios.
void Identify(QWidget* w, const char* objectName, int controlId)
{
    w->setObjectName(QString::fromLatin1(objectName));
    w->setProperty("controlId", controlId);
    TouchSize(w);
}

QComboBox* NewList(QWidget* parent, const char* objectName, int controlId)
{
    auto* list = new QComboBox(parent);
    Identify(list, objectName, controlId);
    return list;
}

QLineEdit* NewEdit(QWidget* parent, const char* objectName, int controlId, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    Identify(edit, objectName, controlId);
    edit->setMaxLength(maxLength);
    return edit;
}

// Replaces the entries and selects selected, or selects nothing (-1) when selected lies outside
// the new list. For example, a record value of 9 on a two-entry list leaves no selection, and the
// pages' TakeValues then keep the member's value.
void Fill(QComboBox* list, const QStringList& entries, int selected)
{
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : -1);
}

// A frame holding a row of radio buttons, their positions 0, 1, ...
QButtonGroup* RadioGroup(QWidget* parent, QBoxLayout* into, const QString& title,
                         const std::vector<std::pair<const char*, int>>& radios)
{
    auto* frame = new QGroupBox(title, parent);
    NameControl(frame, title);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    auto* group = new QButtonGroup(frame);
    int position = 0;
    for (const auto& [text, id] : radios) {
        auto* radio = new QRadioButton(QString::fromLatin1(text), frame);
        radio->setObjectName(QStringLiteral("radio%1").arg(id));
        radio->setProperty("controlId", id);
        NameControl(radio, radio->text());
        TouchSize(radio);
        // The group id is the position, not the controlId, so checkedId() returns the 0-based
        // value the record stores, or -1 when nothing is checked.
        group->addButton(radio, position++);
        row->addWidget(radio);
    }
    into->addWidget(frame);
    return group;
}

void Check(QButtonGroup* group, int position)
{
    // Exclusivity is off while setting because an exclusive group will not uncheck its checked
    // button. With it off, a position that matches no button, such as -1, leaves every button
    // unchecked.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(group->id(b) == position);
    group->setExclusive(true);
}

// Record density -> list position, the same for every firmware; and back.
int DensityPosition(int density)
{
    // Traced: density 3 gives position 0, density 5 gives position 1 and density 0 gives position
    // 2. Values 6 and 7 keep their own position, and anything else gives -1, meaning no selection.
    static constexpr int kTable[] = {2, 3, 4, 0, 5, 1};
    if (density >= 0 && density <= 5)
        return kTable[density];
    return density <= 7 ? density : -1;
}

int DensityFromPosition(int position)
{
    // The inverse of DensityPosition: position 0 gives 3 and position 2 gives 0. Positions past 5
    // pass through unchanged, so 6 and 7 round-trip.
    static constexpr int kTable[] = {3, 5, 0, 1, 2, 4};
    return position >= 0 && position <= 5 ? kTable[position] : position;
}

// The order of page 4's Baudrate list; a list position indexes this array.
constexpr int kBaudrates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};

} // namespace

// ---- The page frame --------------------------------------------------------

CHandStepPage::CHandStepPage(const char* objectName, const QString& title, const QString& cancelCaption,
                             bool hasPrev, const QString& nextText, QWidget* parent)
    : QDialog(parent), cancelCaption_(cancelCaption)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(4);
    // Only pages 2 to 5 pass hasPrev, so page 1's row starts without Prev.
    if (hasPrev)
        prev_ = AddButton(QStringLiteral("Prev"), "buttonPrev", IdcPrev);
    next_ = AddButton(nextText, "buttonNext", IdcNext);
    // Next is the only default button, so Enter means Next; AddButton turns autoDefault off on all
    // the others.
    next_->setDefault(true);
    cancel_ = AddButton(QStringLiteral("Cancel"), "buttonCancel", IdcCancel);
    // buttons_ stays the live row under the body, so buttons added later, such as page 1's
    // Default, join the same row.
    body_ = SmallScreenLayout(this, buttons_);

    // Prev and Next both go through Leave, so both directions check and take the page's values
    // before closing.
    if (prev_)
        connect(prev_, &QPushButton::clicked, this, [this] { Leave(true); });
    connect(next_, &QPushButton::clicked, this, [this] { Leave(false); });
    connect(cancel_, &QPushButton::clicked, this, &CHandStepPage::reject);
}

// index is the position in the button row; page 1 passes 0 to put Default before Next and Cancel.
QPushButton* CHandStepPage::AddButton(const QString& text, const char* objectName, int controlId, int index)
{
    auto* button = new QPushButton(text, this);
    Identify(button, objectName, controlId);
    button->setAutoDefault(false);
    // Three or four buttons share a row 240 pixels wide.
    button->setMinimumWidth(kRowButtonMinWidth);
    NameControl(button, text);
    buttons_->insertWidget(index, button);
    return button;
}

void CHandStepPage::showEvent(QShowEvent* event)
{
    // InitControls runs once per showing, not on every showEvent, so a show event while the page
    // is already open does not overwrite what the user has entered.
    if (!initialised_) {
        initialised_ = true;
        InitControls();
    }
    QDialog::showEvent(event);
}

void CHandStepPage::done(int result)
{
    // The next showing starts again from the members.
    initialised_ = false;
    QDialog::done(result);
}

void CHandStepPage::Leave(bool back)
{
    // A failed TakeValues has already shown its message and keeps the page open; wentBack is set
    // only on success.
    if (!TakeValues())
        return;
    wentBack = back;
    accept();
}

void CHandStepPage::reject()
{
    // Escape and the close box reach this override as well as the Cancel button; the page closes
    // as Rejected only when the answer is Yes.
    if (MessageBoxes::Current().Show(this, QStringLiteral("VMSM Manager Cancel?"), cancelCaption_,
                                     MessageBoxes::Question, MessageBoxes::YesNo) == MessageBoxes::AnswerYes)
        QDialog::reject();
}

void CHandStepPage::ShowMessage(const QString& text)
{
    MessageBoxes::Current().Show(this, text, cancelCaption_, MessageBoxes::Warning);
}

bool CHandStepPage::ReadNumber(QLineEdit* edit, unsigned min, unsigned max, unsigned& value)
{
    const QString text = edit->text().trimmed();
    // The nine-digit limit keeps toUInt within 32 bits. For example, " 640 " trims to 640 and
    // passes for 0..640, while "-1", "6.4" and "" fail the digit check.
    bool digits = !text.isEmpty() && text.size() <= 9;
    for (const QChar c : text)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    QString failure;
    if (!digits)
        failure = QStringLiteral("Enter a positive integer.");
    else if (text.toUInt() < min || text.toUInt() > max)
        failure = QStringLiteral("Enter an integer between %1 and %2.").arg(min).arg(max);
    // On failure, value is left untouched and the bad field gets focus with its text selected,
    // ready to be retyped.
    if (!failure.isEmpty()) {
        ShowMessage(failure);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    value = text.toUInt();
    return true;
}

// ---- Page 1 ----------------------------------------------------------------

CHandStep1Dlg::CHandStep1Dlg(QWidget* parent)
    : CHandStepPage("CHandStep1Dlg", QStringLiteral("<Step1-5> VMSM  Manager"), kCaptionTessaly, false,
                    QStringLiteral("Next"), parent)
{
    speedList_ = NewList(this, "speedList", 1022);
    Body()->addWidget(LabelFor(speedList_, QStringLiteral("Printing Speed :"), this));
    Body()->addWidget(speedList_);
    densityList_ = NewList(this, "densityList", 1023);
    Body()->addWidget(LabelFor(densityList_, QStringLiteral("Printing density :"), this));
    Body()->addWidget(densityList_);

    auto* fontFrame = new QGroupBox(QStringLiteral("Default Font Type"), this);
    NameControl(fontFrame, fontFrame->title());
    auto* fontLayout = new QVBoxLayout(fontFrame);
    fontLayout->setContentsMargins(4, 2, 4, 2);
    const std::pair<const char*, int> fonts[] = {{"12x24 A Font", 1044}, {"9x 24 B Font", 1040}, {"9x24 C Font", 1077}};
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(fonts[i].first), fontFrame);
        Identify(radio, "radioFont", fonts[i].second);
        // Replaces the name Identify gave, so the radios become radioFont0, radioFont1 and so on.
        radio->setObjectName(QStringLiteral("radioFont%1").arg(i));
        NameControl(radio, radio->text());
        fontLayout->addWidget(radio);
        fonts_[i] = radio;
    }
    Body()->addWidget(fontFrame);
    Body()->addStretch();

    // Inserted at index 0, so page 1's row reads Default, Next, Cancel.
    default_ = AddButton(QStringLiteral("Default"), "buttonDefault", 1056, 0);
    connect(default_, &QPushButton::clicked, this, [this] {
        // Straight to the factory default: the controls are not read.
        defaultRequested = true;
        wentBack = false;
        accept();
    });
}

void CHandStep1Dlg::InitControls()
{
    // defaultRequested stays true after a Default click until the next showing clears it here.
    defaultRequested = false;
    QStringList densities;
    for (const char* d : {"150%", "140%", "130%", "120%", "110%", "100%", "90%", "80%"})
        densities << QStringLiteral("print density %1").arg(QString::fromLatin1(d));
    // For example, a record density of 0 maps to position 2 and selects "print density 130%".
    Fill(densityList_, densities, DensityPosition(density));
    // speed is used directly as the list position; any value other than 0 or 1 leaves no
    // selection.
    Fill(speedList_, {QStringLiteral("100mm/s"), QStringLiteral("50mm/s")}, speed);
    // The third font exists from the Bluetooth firmware on.
    fonts_[2]->setEnabled(version >= kVersionBluetoothFrom);
    // Auto-exclusive radios will not uncheck the checked one, so exclusivity is off while font is
    // applied; a font with no matching button leaves all of them unchecked.
    for (auto* radio : fonts_)
        radio->setAutoExclusive(false);
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        fonts_[i]->setChecked(static_cast<int>(i) == font);
    for (auto* radio : fonts_)
        radio->setAutoExclusive(true);
}

bool CHandStep1Dlg::TakeValues()
{
    // A list without a selection keeps the record's value.
    if (densityList_->currentIndex() >= 0)
        density = DensityFromPosition(densityList_->currentIndex());
    if (speedList_->currentIndex() >= 0)
        speed = speedList_->currentIndex();
    // With no font checked, font keeps its value.
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i]->isChecked())
            font = static_cast<int>(i);
    return true;
}

// ---- Page 2 ----------------------------------------------------------------

CHandStep2Dlg::CHandStep2Dlg(QWidget* parent)
    : CHandStepPage("CHandStep2Dlg", QStringLiteral("<Step2-5> VMSM  Manager"), kCaptionVmsm, true,
                    QStringLiteral("Next"), parent)
{
    codePageList_ = NewList(this, "codePageList", 1046);
    Body()->addWidget(LabelFor(codePageList_, QStringLiteral("Default Code Page"), this));
    Body()->addWidget(codePageList_);

    msrList_ = NewList(this, "msrList", 1028);
    Body()->addWidget(LabelFor(msrList_, QStringLiteral("MSR Trigger mode"), this));
    auto* msrRow = new QHBoxLayout;
    msrRow->addWidget(msrList_, 1);
    advance_ = new QPushButton(QStringLiteral("Advance.."), this);
    Identify(advance_, "buttonAdvance", 1058);
    advance_->setAutoDefault(false);
    NameControl(advance_, advance_->text());
    msrRow->addWidget(advance_);
    Body()->addLayout(msrRow);
    // The sentinel settings are edited in a separate dialog; see OpenSentinels.
    connect(advance_, &QPushButton::clicked, this, [this] { OpenSentinels(); });

    auto* serviceFrame = new QGroupBox(QStringLiteral("Service :"), this);
    NameControl(serviceFrame, serviceFrame->title());
    auto* serviceRow = new QHBoxLayout(serviceFrame);
    serviceRow->setContentsMargins(4, 2, 4, 2);
    const std::pair<const char*, int> services[] = {{"Receipt", 1052}, {"Label", 1053}};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(services[i].first), serviceFrame);
        Identify(radio, i ? "radioLabel" : "radioReceipt", services[i].second);
        NameControl(radio, radio->text());
        serviceRow->addWidget(radio);
        services_[static_cast<std::size_t>(i)] = radio;
        // A click only updates the tear-off edit; service itself is read in TakeValues.
        connect(radio, &QRadioButton::clicked, this, [this, i] { ChooseService(i); });
    }
    Body()->addWidget(serviceFrame);

    tearOff_ = NewEdit(this, "tearOffEdit", 1076, kNumberEditMaxLength);
    Body()->addWidget(LabelFor(tearOff_, QStringLiteral("tear off position :\n<0~640 units>"), this));
    Body()->addWidget(tearOff_);
    Body()->addStretch();
}

void CHandStep2Dlg::InitControls()
{
    // codePage is the list position. These fixed entries occupy positions 0 to 29.
    QStringList pages = {
        "PC437 - USA, Standard Europe", "Katakana", "PC850 - Multilingual", "PC860 - Portuguese",
        "PC863 - Canadian-French", "PC865 - Nordic", "WPC1252 - Latin I", "PC866 - Cyrillic #2", "PC852 - Latin 2",
        "PC858 - Euro", "PC862 - Hebrew DOS code", "PC864 - Arabic", "Thai character code 42", "WPC1253 - Greek",
        "WPC1254 - Turkish", "WPC1257 - Baltic", "Farsi", "WPC1251 - Cyrillic", "PC737 - Greek", "PC775 - Baltic",
        "Thai character code 14", "Reserved", "WPC1255 - Hebrew new code", "Thai character code 11",
        "Thai character code 18", "PC855 - Cyrillic", "PC857 - Turkish", "PC928 - Greek", "Thai character code 16",
        "WPC1256 - Arabic"};
    // Position 30 depends on the firmware. The Bluetooth firmware then adds six more entries (37
    // in all) and older firmware adds one (32), so a codePage past the end leaves no selection.
    pages << (version >= kVersionCodePage6BitFrom ? QStringLiteral("WPC1258 - Vietnamese")
                                                  : QStringLiteral("Reserved"));
    if (version >= kVersionBluetoothFrom)
        pages << QStringLiteral("KHMER") << QStringLiteral("Reserved") << QStringLiteral("Reserved")
              << QStringLiteral("Reserved") << QStringLiteral("Reserved") << QStringLiteral("WPC1250 ");
    else
        pages << QStringLiteral("Reserved");

    QStringList triggers;
    // msrSetValue is compared as a character. Below '9', or on firmware before
    // kVersionMsrUpperNibbleFrom, the nine-entry list is shown; otherwise the eight-entry list.
    // msr is the position in whichever list is shown.
    if (msrSetValue < '9' || version < kVersionMsrUpperNibbleFrom)
        triggers = {"Track 1/2 read mode command",      "Track 2/3 read mode command",
                    "Track 1 read mode AUTO trigger",   "Track 2 read mode AUTO trigger",
                    "Track 1/2 read mode AUTO trigger", "Track 2 read mode AUTO trigger",
                    "Track 3 read mode AUTO trigger",   "Track 2/3 read mode AUTO trigger",
                    "Not used MSR trigger"};
    else
        triggers = {"Track 1/2/3 read mode command",      "Track 1 read mode AUTO trigger",
                    "Track 2 read mode AUTO trigger",     "Track 3 read mode AUTO trigger",
                    "Track 1/2 read mode AUTO trigger",   "Track 2/3 read mode AUTO trigger",
                    "Track 1/2/3 read mode AUTO trigger", "Not used MSR trigger"};
    Fill(msrList_, triggers, msr);
    msrList_->setEnabled(true);
    advance_->setEnabled(true);
    // This replaces the list just filled with a single entry; being disabled, the list is not read
    // back into msr.
    if (msrSetValue == 'P' || version == kVersionWithoutSwitch7) {
        msrList_->setEnabled(false);
        Fill(msrList_, {QStringLiteral("Only Encription MSR")}, 0);
    }
    Fill(codePageList_, pages, codePage);
    // On firmware without sentinels, Advance is disabled and sentinel is forced to 0, whatever the
    // record held.
    if (version < kVersionSentinelsFrom) {
        advance_->setEnabled(false);
        sentinel = 0;
    }
    // Checked last, so its single entry replaces any list set above and Advance stays disabled.
    if (msrSetValue == '`') {
        msrList_->setEnabled(false);
        Fill(msrList_, {QStringLiteral("IC card mode")}, 0);
        advance_->setEnabled(false);
        sentinel = 0;
    }

    // The same exclusivity switch as for the fonts; a service with no matching radio leaves both
    // unchecked.
    for (auto* radio : services_)
        radio->setAutoExclusive(false);
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->setChecked(static_cast<int>(i) == service);
    for (auto* radio : services_)
        radio->setAutoExclusive(true);
    // The tear-off edit is editable only for service 1 (Label) on firmware from
    // kVersionTearOffFrom.
    if (version < kVersionTearOffFrom) {
        tearOff_->setText(QStringLiteral("0"));
        tearOff_->setEnabled(false);
    } else {
        tearOff_->setText(QString::number(cuttingPosition));
        tearOff_->setEnabled(service == 1);
    }
}

void CHandStep2Dlg::ChooseService(int position)
{
    // Applies the same rule InitControls uses, for the radio just clicked.
    tearOff_->setEnabled(position == 1 && version >= kVersionTearOffFrom);
}

void CHandStep2Dlg::OpenSentinels()
{
    CHandMsrDlg dlg(this);
    dlg.option = sentinel;
    dlg.startCode = startSentinel;
    dlg.endCode = endSentinel;
    // execSentinels, when set, runs the dialog in place of exec(); the three values are copied
    // back only when it returns Accepted.
    if ((execSentinels ? execSentinels(dlg) : dlg.exec()) != QDialog::Accepted)
        return;
    sentinel = dlg.option;
    startSentinel = dlg.startCode;
    endSentinel = dlg.endCode;
}

bool CHandStep2Dlg::TakeValues()
{
    // Only an edit the user can change is checked; a disabled one keeps
    // what it shows (0 below firmware 160902, else the record's value).
    unsigned position = static_cast<unsigned>(version < kVersionTearOffFrom ? 0 : cuttingPosition);
    // A value above kTearOffMax fails, shows the allowed range and keeps the page open.
    if (tearOff_->isEnabled() && !ReadNumber(tearOff_, 0, kTearOffMax, position))
        return false;
    // A disabled edit stores the fallback above, so firmware before kVersionTearOffFrom always
    // leaves cuttingPosition at 0.
    cuttingPosition = static_cast<int>(position);
    if (codePageList_->currentIndex() >= 0)
        codePage = codePageList_->currentIndex();
    // A list the user cannot change keeps the printer's value, so a write
    // leaves switch 7 as it is.
    if (msrList_->isEnabled() && msrList_->currentIndex() >= 0)
        msr = msrList_->currentIndex();
    // With no service checked, service keeps its value.
    for (std::size_t i = 0; i < services_.size(); ++i)
        if (services_[i]->isChecked())
            service = static_cast<int>(i);
    return true;
}

// ---- Page 3 ----------------------------------------------------------------

CHandStep3Dlg::CHandStep3Dlg(QWidget* parent)
    : CHandStepPage("CHandStep3Dlg", QStringLiteral("<Step3-5> VMSM  Manager"), kCaptionVmsm, true,
                    QStringLiteral("Next"), parent)
{
    // Each value is its button's position in the row: for beepPaper, False is 0 and True is 1; for
    // beepLowBat, On is 0 and Off is 1.
    groups_[0] = RadioGroup(this, Body(), QStringLiteral("Beeps for roll paper end"), {{"False", 1045}, {"True", 1042}});
    groups_[1] =
        RadioGroup(this, Body(), QStringLiteral("Beep mode for low battery status"), {{"On", 1047}, {"Off", 1038}});
    groups_[2] = RadioGroup(this, Body(), QStringLiteral("Double byte character mode"), {{"Off", 1048}, {"On", 1040}});
    Body()->addStretch();
}

void CHandStep3Dlg::InitControls()
{
    Check(groups_[0], beepPaper);
    Check(groups_[1], beepLowBat);
    Check(groups_[2], charMode);
}

bool CHandStep3Dlg::TakeValues()
{
    // values pairs with groups_ by index; a group with nothing checked keeps its member.
    int* values[] = {&beepPaper, &beepLowBat, &charMode};
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i]->checkedId() >= 0)
            *values[i] = groups_[i]->checkedId();
    return true;
}

// ---- Page 4 ----------------------------------------------------------------

CHandStep4Dlg::CHandStep4Dlg(QWidget* parent)
    : CHandStepPage("CHandStep4Dlg", QStringLiteral("<Step4-5> VMSM  Manager"), kCaptionVmsm, true,
                    QStringLiteral("Next"), parent)
{
    auto* frame = new QGroupBox(QStringLiteral("Serial Interface configuration"), this);
    NameControl(frame, frame->title());
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setColumnStretch(1, 1);
    baudList_ = NewList(frame, "baudList", 1049);
    parityList_ = NewList(frame, "parityList", 1023);
    dataList_ = NewList(frame, "dataLengthList", 1024);
    stopList_ = NewList(frame, "stopBitsList", 1025);
    const std::pair<QComboBox*, const char*> rows[] = {
        {baudList_, "Baudrate :"}, {parityList_, "Parity :"}, {dataList_, "Data Length :"}, {stopList_, "Stop bits :"}};
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(LabelFor(rows[r].first, QString::fromLatin1(rows[r].second), frame), r, 0);
        grid->addWidget(rows[r].first, r, 1);
    }
    Body()->addWidget(frame);

    timeOff_ = NewEdit(this, "timeOffEdit", 1033, kNumberEditMaxLength);
    Body()->addWidget(LabelFor(timeOff_, QStringLiteral("Auto Power Off Time\r\n<0~90 min>"), this));
    Body()->addWidget(timeOff_);
    timeSave_ = NewEdit(this, "timeSaveEdit", 1034, kNumberEditMaxLength);
    Body()->addWidget(LabelFor(timeSave_, QStringLiteral("Auto Power Saving\r\nTime <10~255 sec>"), this));
    Body()->addWidget(timeSave_);
    Body()->addStretch();
}

void CHandStep4Dlg::InitControls()
{
    QStringList rates;
    for (int rate : kBaudrates)
        rates << QString::number(rate);
    int baudPosition = 3; // any other rate, 19200 included
    // Index 3 is skipped because it is already the fallback. For example, 57600 gives position 5,
    // while 1200 falls back to 3 (19200).
    for (int i : {0, 1, 2, 4, 5, 6})
        if (kBaudrates[i] == baudrate)
            baudPosition = i;
    Fill(baudList_, rates, baudPosition);
    // Any dataBits other than 7 shows as 8.
    Fill(dataList_, {QStringLiteral("7"), QStringLiteral("8")}, dataBits == 7 ? 0 : 1);
    Fill(parityList_, {QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even")}, parity);
    // The Stop bits list is read from and written to flowControl: 1 shows as "1", and any other
    // value as "2".
    Fill(stopList_, {QStringLiteral("1"), QStringLiteral("2")}, flowControl == 1 ? 0 : 1);
    timeOff_->setText(QString::number(timeOff));
    timeSave_->setText(QString::number(timeSave));
}

bool CHandStep4Dlg::TakeValues()
{
    unsigned off = 0;
    unsigned save = 0;
    // The label names 10 as the lowest power-saving time; 0 to 9 are taken
    // as printers have always taken them.
    if (!ReadNumber(timeOff_, 0, kTimeOffMax, off) || !ReadNumber(timeSave_, 0, kTimeSaveMax, save))
        return false;
    timeOff = static_cast<int>(off);
    timeSave = static_cast<int>(save);
    const int baud = baudList_->currentIndex();
    // Positions 0 to 5 index kBaudrates; position 6 and no selection both give 115200.
    baudrate = baud >= 0 && baud <= 5 ? kBaudrates[baud] : 115200;
    // No selection (-1) counts as the second entry here, giving dataBits 8 and, below, flowControl
    // 2.
    dataBits = dataList_->currentIndex() == 0 ? 7 : 8;
    if (parityList_->currentIndex() >= 0)
        parity = parityList_->currentIndex();
    flowControl = stopList_->currentIndex() == 0 ? 1 : 2;
    return true;
}

// ---- Page 5 ----------------------------------------------------------------

CHandStep5Dlg::CHandStep5Dlg(QWidget* parent)
    : CHandStepPage("CHandStep5Dlg", QStringLiteral("<Step5-5> VMSM  Manager"), kCaptionTessaly, true,
                    QStringLiteral("Save"), parent)
{
    enableBt_ = new QCheckBox(QStringLiteral("Enable to change BT Setting"), this);
    Identify(enableBt_, "checkEnableBt", 1055);
    NameControl(enableBt_, enableBt_->text());
    Body()->addWidget(enableBt_);
    // The check box sets changeBt at once, which decides whether TakeValues checks the texts.
    connect(enableBt_, &QCheckBox::toggled, this, [this](bool on) {
        changeBt = on;
        EnableBt(on);
    });

    encryptionGroup_ = RadioGroup(this, Body(), QStringLiteral("Authentication && Encryption"),
                                  {{"Disable", 1037}, {"Enable", 1038}});
    modeGroup_ =
        RadioGroup(this, Body(), QStringLiteral("Connection mode"), {{"Mode1", 1039}, {"Mode2", 1040}, {"Mode3", 1041}});
    pin_ = NewEdit(this, "pinEdit", 1036, kPinMax);
    Body()->addWidget(LabelFor(pin_, QStringLiteral("PIN code <Max 12 chars>"), this));
    Body()->addWidget(pin_);
    name_ = NewEdit(this, "printerNameEdit", 1032, kNameMax);
    Body()->addWidget(LabelFor(name_, QStringLiteral("Printer Name <Max 30 chars>"), this));
    Body()->addWidget(name_);
    Body()->addStretch();

    // Each radio click or typed edit is copied into the members right away by TakeNow, not only
    // when the page is left.
    connect(encryptionGroup_, &QButtonGroup::idClicked, this, [this] { TakeNow(); });
    connect(modeGroup_, &QButtonGroup::idClicked, this, [this] { TakeNow(); });
    connect(pin_, &QLineEdit::textEdited, this, [this] { TakeNow(); });
    connect(name_, &QLineEdit::textEdited, this, [this] { TakeNow(); });
}

void CHandStep5Dlg::EnableBt(bool enable)
{
    for (QButtonGroup* group : {encryptionGroup_, modeGroup_})
        for (QAbstractButton* b : group->buttons())
            b->setEnabled(enable);
    pin_->setEnabled(enable);
    name_->setEnabled(enable);
}

void CHandStep5Dlg::InitControls()
{
    {
        // Blocked so that the toggled handler does not run; changeBt and the enabled state are set
        // explicitly just below.
        const QSignalBlocker block(enableBt_);
        enableBt_->setChecked(false);
    }
    changeBt = false;
    EnableBt(false);
    Check(encryptionGroup_, encryption);
    Check(modeGroup_, connMode);
    pin_->setText(BytesToText(pinCode));
    name_->setText(BytesToText(deviceName));
}

void CHandStep5Dlg::TakeNow()
{
    if (encryptionGroup_->checkedId() >= 0)
        encryption = encryptionGroup_->checkedId();
    if (modeGroup_->checkedId() >= 0)
        connMode = modeGroup_->checkedId();
    pinCode = TextToBytes(pin_->text());
    deviceName = TextToBytes(name_->text());
}

bool CHandStep5Dlg::TakeValues()
{
    // The Bluetooth command ends each text with a carriage return, so a
    // text that goes to the printer takes printable ASCII only.
    if (changeBt) {
        for (QLineEdit* edit : {pin_, name_}) {
            for (const QChar c : edit->text()) {
                // For example, a tab (0x09) or "é" fails, while a blank (0x20) and "~" (0x7E)
                // pass.
                if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
                    ShowMessage(QStringLiteral("Use letters, digits, blanks and punctuation only."));
                    edit->setFocus();
                    return false;
                }
            }
        }
    }
    // Values are copied even when changeBt is off; only the character check is skipped then.
    TakeNow();
    return true;
}

} // namespace tessaly
