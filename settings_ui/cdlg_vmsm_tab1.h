#pragma once

#include "protocol/settings_lists.h"
#include "settings_ui/vmsm_page.h"

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QRadioButton;

namespace tessaly {

// "Printer Setting 1": printing density and speed, default code page, font
// type and double-byte font mode.
class CDlgVMSMTab1 : public CVmsmPage {
    Q_OBJECT

public:
    explicit CDlgVMSMTab1(QWidget* parent = nullptr);

    // Exchanged values. The radio index counts from the first radio of the
    // group, visible or not (below 101000 the first one is hidden).
    int fontRadio = 0;
    int doubleByteRadio = 0;
    std::string fontName;
    int density = 0;   // a record value; Save stores it translated back
    int speed = 0;
    int codePage = 0;

    void Start() override;
    bool ReadValues() override;
    void TakeListChoices() override;
    void Refresh() override;

    QComboBox* DensityList() const { return densityList_; }
    QComboBox* SpeedList() const { return speedList_; }
    QComboBox* CodePageList() const { return codePageList_; }
    QRadioButton* FontRadio(int index) const { return fontRadios_[static_cast<std::size_t>(index)]; }
    QRadioButton* DoubleByteRadio(int index) const { return doubleByteRadios_[static_cast<std::size_t>(index)]; }
    QLabel* FontNameText() const { return fontNameText_; }

private:
    void ShowValues();

    QComboBox* densityList_ = nullptr;     // 1092
    QComboBox* speedList_ = nullptr;       // 1093
    QComboBox* codePageList_ = nullptr;    // 1094
    std::array<QRadioButton*, 3> fontRadios_{};       // 1003, 1004, 1005
    std::array<QRadioButton*, 2> doubleByteRadios_{}; // 1006 "Off", 1015 "On"
    QLabel* fontNameText_ = nullptr;       // 1108
};

} // namespace tessaly
