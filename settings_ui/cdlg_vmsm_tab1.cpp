#include "settings_ui/cdlg_vmsm_tab1.h"

#include "settings_ui/widget_text.h"
#include "support/ui/string_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {

constexpr int kPositionOfDensity[] = {2, 3, 4, 0, 5, 1}; // record value 0..5 -> position
constexpr int kDensityOfPosition[] = {3, 5, 0, 1, 2, 4}; // position 0..5 -> record value

const char* const kDensityPercents[] = {" 150%", " 140%", " 130%", " 120%", " 110%", " 100%", "  90%", "  80%"};

// Code-page list entries: strings 107-136 are positions 0-29.
constexpr int kFirstCodePageString = 107;
constexpr int kLastCodePageString = 136;
constexpr int kReservedString = 128;
constexpr int kVietnameseString = 137;
constexpr int kKhmerString = 138;
constexpr int kLatin2String = 139;

QGroupBox* Frame(const QString& title, QWidget* control, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(control);
    NameControl(control, title);
    return frame;
}

void SetRadio(QRadioButton* const* radios, int count, int index)
{
    for (int i = 0; i < count; ++i)
        radios[i]->setAutoExclusive(false);
    for (int i = 0; i < count; ++i)
        radios[i]->setChecked(i == index);
    for (int i = 0; i < count; ++i)
        radios[i]->setAutoExclusive(true);
}

int CheckedRadio(QRadioButton* const* radios, int count, int keep)
{
    for (int i = 0; i < count; ++i)
        if (radios[i]->isChecked())
            return i;
    return keep;
}

} // namespace

int DensityToPosition(int density)
{
    return density >= 0 && density <= 5 ? kPositionOfDensity[density] : density;
}

int PositionToDensity(int position)
{
    return position >= 0 && position <= 5 ? kDensityOfPosition[position] : position;
}

CDlgVMSMTab1::CDlgVMSMTab1(QWidget* parent) : CVmsmPage(parent)
{
    setObjectName(QStringLiteral("CDlgVMSMTab1"));

    densityList_ = new QComboBox(this);
    densityList_->setObjectName(QStringLiteral("listDensity"));
    speedList_ = new QComboBox(this);
    speedList_->setObjectName(QStringLiteral("listSpeed"));
    codePageList_ = new QComboBox(this);
    codePageList_->setObjectName(QStringLiteral("listCodePage"));

    auto* fontFrame = new QGroupBox(tr("Default Font Type"), this);
    auto* fontLayout = new QVBoxLayout(fontFrame);
    const char* const fontTexts[] = {QT_TR_NOOP("Font A ( 12 x 24 )"), QT_TR_NOOP("Font B ( 9 x 17 ) "),
                                     QT_TR_NOOP("Font C ( 9 x 24 )")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(tr(fontTexts[i]), fontFrame);
        radio->setObjectName(QStringLiteral("radioFont%1").arg(i));
        fontLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { ReadValues(); });
        fontRadios_[static_cast<std::size_t>(i)] = radio;
    }

    auto* doubleByteFrame = new QGroupBox(tr("Double Byte Font Mode"), this);
    auto* doubleByteLayout = new QHBoxLayout(doubleByteFrame);
    const char* const onOff[] = {QT_TR_NOOP("Off"), QT_TR_NOOP("On")};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(tr(onOff[i]), doubleByteFrame);
        radio->setObjectName(QStringLiteral("radioDoubleByte%1").arg(QString::fromLatin1(onOff[i])));
        NameControl(radio, radio->text());
        doubleByteLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { ReadValues(); });
        doubleByteRadios_[static_cast<std::size_t>(i)] = radio;
    }
    fontNameText_ = new QLabel(tr("(KOREA C-5601)"), doubleByteFrame);
    fontNameText_->setObjectName(QStringLiteral("textFontName"));
    doubleByteLayout->addWidget(fontNameText_);

    for (QComboBox* list : {densityList_, speedList_, codePageList_})
        connect(list, &QComboBox::activated, this, [this] { ReadValues(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame(tr("Printing Density"), densityList_, this));
    layout->addWidget(Frame(tr("Printing Speed"), speedList_, this));
    layout->addWidget(Frame(tr("Default Code Page"), codePageList_, this));
    layout->addWidget(fontFrame);
    layout->addWidget(doubleByteFrame);
    layout->addStretch();
}

void CDlgVMSMTab1::Start()
{
    const int version = Version();
    const bool bluetoothFirmware = version >= kVersionBluetoothFrom;

    densityList_->clear();
    for (const char* percent : kDensityPercents)
        densityList_->addItem(StringText(106) + QString::fromLatin1(percent));
    Select(densityList_, DensityToPosition(density));

    speedList_->clear();
    speedList_->addItems({bluetoothFirmware ? QStringLiteral("90mm/s") : QStringLiteral("80mm/s"),
                          QStringLiteral("50mm/s")});
    Select(speedList_, speed);

    codePageList_->clear();
    for (int id = kFirstCodePageString; id <= kLastCodePageString; ++id)
        codePageList_->addItem(StringText(id));
    const QString position30 = StringText(version >= kVersionCodePage6BitFrom ? kVietnameseString : kReservedString);
    codePageList_->addItem(position30);
    if (bluetoothFirmware) {
        codePageList_->addItem(StringText(kKhmerString));
        for (int i = 0; i < 4; ++i)
            codePageList_->addItem(StringText(kReservedString));
        codePageList_->addItem(StringText(kLatin2String));
    } else {
        codePageList_->addItem(position30);
    }
    Select(codePageList_, codePage);

    if (bluetoothFirmware) {
        fontRadios_[0]->setVisible(true);
        fontRadios_[0]->setText(tr("Font A ( 12 x 24 )"));
        fontRadios_[1]->setText(tr("Font B ( 9 x 17 ) "));
        fontRadios_[2]->setText(tr("Font C ( 9 x 24 )"));
    } else {
        fontRadios_[0]->setVisible(false);
        fontRadios_[1]->setText(QStringLiteral("A ") + StringText(150) + QStringLiteral("(12x24)"));
        fontRadios_[2]->setText(QStringLiteral("B ") + StringText(150) + QStringLiteral("(9x24)"));
    }
    for (QRadioButton* radio : fontRadios_)
        NameControl(radio, radio->text());
    ShowValues();
}

void CDlgVMSMTab1::ShowValues()
{
    SetRadio(fontRadios_.data(), 3, fontRadio);
    SetRadio(doubleByteRadios_.data(), 2, doubleByteRadio);
    fontNameText_->setText(BytesToText(fontName));
}

bool CDlgVMSMTab1::ReadValues()
{
    fontRadio = CheckedRadio(fontRadios_.data(), 3, fontRadio);
    doubleByteRadio = CheckedRadio(doubleByteRadios_.data(), 2, doubleByteRadio);
    return true;
}

void CDlgVMSMTab1::TakeListChoices()
{
    // The density list is ordered by percentage; the table gives the
    // printer's step for every firmware, so a value survives a Save
    // unchanged.
    const int position = densityList_->currentIndex();
    if (position >= 0)
        density = PositionToDensity(position);
    speed = Selected(speedList_, speed);
    codePage = Selected(codePageList_, codePage);
}

} // namespace tessaly
