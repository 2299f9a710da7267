#pragma once

#include "settings_ui/vmsm_page.h"

#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tessaly {

// "Printer Setting 2": service (receipt or label), beeps, automatic
// power-off and power-saving times, tear-off position, MSR trigger and the
// MSR sentinels.
class CDlgVMSMTab2 : public CVmsmPage {
    Q_OBJECT

public:
    explicit CDlgVMSMTab2(QWidget* parent = nullptr);

    // Limits of the edits.
    static constexpr unsigned kTimeOffMax = 90;
    static constexpr unsigned kTimeSaveMax = 255;
    static constexpr unsigned kCuttingMax = 320;

    // Exchanged values.
    unsigned timeOff = 0;
    unsigned timeSave = 0;
    unsigned cuttingPosition = 0;
    int service = 0;
    int beepPaper = 0;
    int beepLowBat = 0;
    int msr = 0;
    int sentinel = 0;
    std::array<std::string, 3> startSentinel;
    std::array<std::string, 3> endSentinel;

    void Start() override;
    bool ReadValues() override;
    void TakeListChoices() override;
    void Refresh() override;

    QComboBox* ServiceList() const { return serviceList_; }
    QComboBox* PaperBeepList() const { return paperBeepList_; }
    QComboBox* LowBatteryBeepList() const { return lowBatteryBeepList_; }
    QComboBox* MsrList() const { return msrList_; }
    QLineEdit* TimeOffEdit() const { return timeOffEdit_; }
    QLineEdit* TimeSaveEdit() const { return timeSaveEdit_; }
    QLineEdit* CuttingEdit() const { return cuttingEdit_; }
    QPushButton* AdvanceButton() const { return advance_; }

    // Opens the MSR sentinel dialog with the page's sentinel values and
    // takes them back when it ends with OK (the "Advance" button).
    void OpenSentinelDialog();

private:
    void ShowValues();
    void ServiceChanged();
    // Reads one edit; false (after the message) when it is refused.
    bool ReadNumber(QLineEdit* edit, unsigned max, unsigned& value);

    QComboBox* serviceList_ = nullptr;        // 1007
    QComboBox* paperBeepList_ = nullptr;      // 1008
    QComboBox* lowBatteryBeepList_ = nullptr; // 1107
    QComboBox* msrList_ = nullptr;            // 1102
    QLineEdit* timeOffEdit_ = nullptr;        // 1100
    QLineEdit* timeSaveEdit_ = nullptr;       // 1101
    QLineEdit* cuttingEdit_ = nullptr;        // 1014
    QPushButton* advance_ = nullptr;          // 1000
};

} // namespace tessaly
