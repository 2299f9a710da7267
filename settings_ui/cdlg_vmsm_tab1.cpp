/*
 * Builds the first settings page from three lists and two radio groups, and moves values between
 * the page's public fields and those controls. Start fills the lists for the printer's firmware
 * version, relabels the font radios and shows the fields. Refresh only reselects and redisplays. A
 * radio click writes its field at once through ReadValues. The lists are written back only by
 * TakeListChoices, which the editor calls on Save, Export and Import.
 */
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

// Wraps one control in a titled group box and names the control after that title.
QGroupBox* Frame(const QString& title, QWidget* control, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(control);
    NameControl(control, title);
    return frame;
}

// Auto-exclusive is switched off first because in an exclusive group the checked radio cannot be
// unchecked with setChecked(false). With it off, an index that matches no radio (for example -1 or
// 5) leaves every radio unchecked. Exclusivity is then restored.
void SetRadio(QRadioButton* const* radios, int count, int index)
{
    for (int i = 0; i < count; ++i)
        radios[i]->setAutoExclusive(false);
    for (int i = 0; i < count; ++i)
        radios[i]->setChecked(i == index);
    for (int i = 0; i < count; ++i)
        radios[i]->setAutoExclusive(true);
}

// Returns the first checked radio's index, or keep when none is checked. After SetRadio with -1,
// for example, the field stays unchanged.
int CheckedRadio(QRadioButton* const* radios, int count, int keep)
{
    for (int i = 0; i < count; ++i)
        if (radios[i]->isChecked())
            return i;
    return keep;
}

} // namespace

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
    // The labels built here come from the list for kVersionBluetoothFrom; Start relabels them for
    // the printer's own version.
    const SettingsList fonts = FontTypeList(kVersionBluetoothFrom);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(EntryText(fonts[static_cast<std::size_t>(i)], *this), fontFrame);
        radio->setObjectName(QStringLiteral("radioFont%1").arg(i));
        fontLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { ReadValues(); });
        fontRadios_[static_cast<std::size_t>(i)] = radio;
    }

    auto* doubleByteFrame = new QGroupBox(tr("Double Byte Font Mode"), this);
    auto* doubleByteLayout = new QHBoxLayout(doubleByteFrame);
    const SettingsList onOff = DoubleByteList();
    for (int i = 0; i < 2; ++i) {
        const ListEntry& entry = onOff[static_cast<std::size_t>(i)];
        auto* radio = new QRadioButton(EntryText(entry, *this), doubleByteFrame);
        // Each radio's object name is formed from its entry's before text.
        radio->setObjectName(QStringLiteral("radioDoubleByte%1").arg(QString::fromLatin1(entry.before)));
        NameControl(radio, radio->text());
        doubleByteLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { ReadValues(); });
        doubleByteRadios_[static_cast<std::size_t>(i)] = radio;
    }
    // The text shown here is replaced by the fontName field in ShowValues.
    fontNameText_ = new QLabel(tr("(KOREA C-5601)"), doubleByteFrame);
    fontNameText_->setObjectName(QStringLiteral("textFontName"));
    doubleByteLayout->addWidget(fontNameText_);

    // Activating a list runs ReadValues, which reads only the radios. The list choice itself
    // reaches its field in TakeListChoices.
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

    densityList_->clear();
    for (const char* percent : kDensityPercents)
        densityList_->addItem(StringText(kDensityString) + QString::fromLatin1(percent));
    // density holds a record value. DensityToPosition turns it into a list position, and
    // TakeListChoices turns the position back.
    Select(densityList_, DensityToPosition(density));

    FillList(speedList_, tessaly::SpeedList(version), *this);
    Select(speedList_, speed);

    FillList(codePageList_, tessaly::CodePageList(version), *this);
    Select(codePageList_, codePage);

    // Below 101000 the first radio is hidden and the two fonts take the
    // second and third.
    const SettingsList fonts = FontTypeList(version);
    // With three fonts firstRadio is 0 and all radios are visible. With two fonts it is 1: radio 0
    // is hidden and the fonts go to radios 1 and 2, and fontRadio still counts the hidden radio.
    const std::size_t firstRadio = fontRadios_.size() - fonts.size();
    fontRadios_[0]->setVisible(firstRadio == 0);
    for (std::size_t i = 0; i < fonts.size(); ++i)
        fontRadios_[firstRadio + i]->setText(EntryText(fonts[i], *this));
    // Names are set again after relabelling so they follow the new captions.
    for (QRadioButton* radio : fontRadios_)
        NameControl(radio, radio->text());
    ShowValues();
}

void CDlgVMSMTab1::Refresh()
{
    // The list entries and font labels stay as Start built them; only the selections follow the
    // fields.
    Select(densityList_, DensityToPosition(density));
    Select(speedList_, speed);
    Select(codePageList_, codePage);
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
    // currentIndex is -1 when the list is empty, and density is then kept.
    if (position >= 0)
        density = PositionToDensity(position);
    speed = Selected(speedList_, speed);
    codePage = Selected(codePageList_, codePage);
}

} // namespace tessaly
