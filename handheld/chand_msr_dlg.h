#pragma once

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

// "MSR Sentinel Settings": the MSR sentinel option and the start and end
// sentinels of the three magnetic-stripe tracks. Sentinels are typed as
// characters or as hexadecimal byte pairs; whatever the entry mode, the
// dialog hands back the bytes. The caller sets the members, runs the dialog
// and takes them back only when it ended with OK.
class CHandMsrDlg : public QDialog {
    Q_OBJECT

public:
    enum Option { OptionNone = 0, OptionStatic = 1, OptionDynamic = 2 };

    explicit CHandMsrDlg(QWidget* parent = nullptr);

    int option = -1;                          // radio position; -1 until the caller sets it
    std::array<std::string, 3> startSentinel; // tracks 1, 2, 3
    std::array<std::string, 3> endSentinel;   // tracks 1, 2, 3
    int hexEntry = 0;                         // 1: typed as hexadecimal byte pairs

    void ShowValues();

    QLineEdit* StartEdit(int track) const { return startEdits_[static_cast<std::size_t>(track)]; }
    QLineEdit* EndEdit(int track) const { return endEdits_[static_cast<std::size_t>(track)]; }
    QRadioButton* OptionRadio(int position) const { return radios_[static_cast<std::size_t>(position)]; }
    QCheckBox* EntryModeBox() const { return entryMode_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TakeValues();
    void EnableEdits(bool enable);
    void ChooseOption(int position);
    void ToggleEntryMode();
    void OnOk();

    std::array<QRadioButton*, 3> radios_{};
    std::array<QLineEdit*, 3> startEdits_{};
    std::array<QLineEdit*, 3> endEdits_{};
    QCheckBox* entryMode_ = nullptr;
    bool started_ = false;
};

} // namespace tessaly
