/*
 * Builds the second settings page: three lists, three numeric edits, a trigger list and a sentinel
 * button, all in one grid. Start fills the lists and applies the firmware-version rules, and
 * Refresh reapplies the selections and the tear-off rule. Each edit keystroke runs ReadValues,
 * which checks the three numbers in order and warns about the first one refused. List choices
 * reach the fields only through TakeListChoices. OpenSentinelDialog exchanges the sentinel fields
 * with a modal dialog.
 */
#include "settings_ui/cdlg_vmsm_tab2.h"

#include "settings_ui/cdlg_msr_advance.h"
#include "settings_ui/widget_text.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tessaly {

namespace {

constexpr int kLabelPosition = 1; // "Label" in the service list

// An unsigned decimal number, blanks around it allowed; nothing else.
bool ParseUnsigned(const QString& text, unsigned& value)
{
    // Examples: " 42 " gives 42, while "", "+5", "-5" and "4 2" are refused.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    unsigned long long v = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // v is at most the unsigned maximum before each step, so v * 10 + 9 still fits in unsigned
        // long long. The check after each digit refuses a number as soon as it passes that
        // maximum.
        v = v * 10 + static_cast<unsigned>(c.unicode() - '0');
        if (v > std::numeric_limits<unsigned>::max())
            return false;
    }
    value = static_cast<unsigned>(v);
    return true;
}

} // namespace

CDlgVMSMTab2::CDlgVMSMTab2(QWidget* parent) : CVmsmPage(parent)
{
    setObjectName(QStringLiteral("CDlgVMSMTab2"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Each row puts the label in column 0 and the control in column 1; edits also get a unit label
    // in column 2. Each call advances row.
    const auto addList = [&](const char* label, const char* name) {
        auto* text = new QLabel(tr(label), this);
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(name));
        NameByLabel(list, text);
        grid->addWidget(text, row, 0);
        grid->addWidget(list, row, 1, 1, 2);
        ++row;
        connect(list, &QComboBox::activated, this, [this] { ReadValues(); });
        return list;
    };
    const auto addEdit = [&](const char* label, const char* name, const char* unit) {
        auto* text = new QLabel(tr(label), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        NameByLabel(edit, text);
        grid->addWidget(text, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(tr(unit), this), row, 2);
        ++row;
        // textEdited fires only on user edits and not on setText, so ShowValues filling the edits
        // does not run ReadValues.
        connect(edit, &QLineEdit::textEdited, this, [this] { ReadValues(); });
        return edit;
    };

    serviceList_ = addList(QT_TR_NOOP("Service :"), "listService");
    paperBeepList_ = addList(QT_TR_NOOP("Paper End Beep :"), "listPaperEndBeep");
    lowBatteryBeepList_ = addList(QT_TR_NOOP("Low Battery Beep :"), "listLowBatteryBeep");
    timeOffEdit_ = addEdit(QT_TR_NOOP("Auto Power Off Time :"), "editPowerOffTime", QT_TR_NOOP("min (0~90 ex> 30)"));
    timeSaveEdit_ = addEdit(QT_TR_NOOP("Power Saving Time :"), "editPowerSavingTime",
                            QT_TR_NOOP("sec (0, 10~255 ex> 100)"));
    cuttingEdit_ = addEdit(QT_TR_NOOP("Tear Off Position :"), "editTearOffPosition", QT_TR_NOOP("units (0~320)"));
    msrList_ = addList(QT_TR_NOOP("MSR Trigger :"), "listMsrTrigger");

    advance_ = new QPushButton(tr("Advance"), this);
    advance_->setObjectName(QStringLiteral("buttonAdvance"));
    advance_->setAutoDefault(false);
    NameControl(advance_, advance_->text());
    grid->addWidget(advance_, row, 2);
    // The stretch below the button row keeps the rows packed at the top.
    grid->setRowStretch(row + 1, 1);

    // The service list has its own handler: the tear-off edit follows it.
    disconnect(serviceList_, &QComboBox::activated, this, nullptr);
    connect(serviceList_, &QComboBox::activated, this, [this] { ServiceChanged(); });
    connect(advance_, &QPushButton::clicked, this, [this] { OpenSentinelDialog(); });
}

void CDlgVMSMTab2::Start()
{
    const int version = Version();

    FillList(serviceList_, tessaly::ServiceList(), *this);
    for (QComboBox* list : {paperBeepList_, lowBatteryBeepList_})
        FillList(list, BeepList(), *this);
    Select(serviceList_, service);
    Select(paperBeepList_, beepPaper);
    Select(lowBatteryBeepList_, beepLowBat);

    // Below kVersionTearOffFrom the position is forced to 0 and the edit locked. Otherwise the
    // edit is enabled only when the service is the label entry, position 1.
    if (version < kVersionTearOffFrom) {
        cuttingPosition = 0;
        cuttingEdit_->setEnabled(false);
    } else {
        cuttingEdit_->setEnabled(service == kLabelPosition);
    }

    FillList(msrList_, tessaly::MsrTriggerList(), *this);
    Select(msrList_, msr);

    // The trigger and the sentinels are not edited on this page.
    msrList_->setEnabled(false);
    advance_->setEnabled(false);
    if (version < kVersionSentinelsFrom)
        sentinel = 0;
    ShowValues();
}

void CDlgVMSMTab2::Refresh()
{
    Select(serviceList_, service);
    Select(paperBeepList_, beepPaper);
    Select(lowBatteryBeepList_, beepLowBat);
    Select(msrList_, msr);
    // The same tear-off rule as in Start, but without zeroing cuttingPosition.
    cuttingEdit_->setEnabled(Version() >= kVersionTearOffFrom && service == kLabelPosition);
    ShowValues();
}

void CDlgVMSMTab2::ShowValues()
{
    timeOffEdit_->setText(QString::number(timeOff));
    timeSaveEdit_->setText(QString::number(timeSave));
    cuttingEdit_->setText(QString::number(cuttingPosition));
}

bool CDlgVMSMTab2::ReadNumber(QLineEdit* edit, unsigned max, unsigned& value)
{
    unsigned typed = 0;
    QString failure;
    // With max 90, "95" gets the range message and "abc" the integer message. Focus then returns
    // to the edit and the field keeps its value.
    if (!ParseUnsigned(edit->text(), typed))
        failure = tr("Enter a positive integer.");
    else if (typed > max)
        failure = tr("Enter an integer between %1 and %2.").arg(0).arg(max);
    if (!failure.isEmpty()) {
        MessageBoxes::Current().Show(this, failure, StringText(168), MessageBoxes::Warning);
        edit->setFocus();
        return false;
    }
    value = typed;
    return true;
}

bool CDlgVMSMTab2::ReadValues()
{
    // The first refused value stops the reading; it and the values after it
    // keep their last accepted state.
    return ReadNumber(timeOffEdit_, kTimeOffMax, timeOff) && ReadNumber(timeSaveEdit_, kTimeSaveMax, timeSave) &&
           ReadNumber(cuttingEdit_, kCuttingMax, cuttingPosition);
}

void CDlgVMSMTab2::ServiceChanged()
{
    // Uses the list's current index rather than service, because service changes only in
    // TakeListChoices.
    cuttingEdit_->setEnabled(Version() >= kVersionTearOffFrom && serviceList_->currentIndex() == kLabelPosition);
    ReadValues();
}

void CDlgVMSMTab2::TakeListChoices()
{
    service = Selected(serviceList_, service);
    beepPaper = Selected(paperBeepList_, beepPaper);
    beepLowBat = Selected(lowBatteryBeepList_, beepLowBat);
    msr = Selected(msrList_, msr);
}

void CDlgVMSMTab2::OpenSentinelDialog()
{
    // The fields are copied in, and copied back only when the dialog is accepted, so Cancel leaves
    // them as they were.
    CDlg_MsrAdvance dlg(this);
    dlg.option = sentinel;
    dlg.startCode = startSentinel;
    dlg.endCode = endSentinel;
    if (dlg.exec() != QDialog::Accepted)
        return;
    sentinel = dlg.option;
    startSentinel = dlg.startCode;
    endSentinel = dlg.endCode;
}

} // namespace tessaly
