#pragma once

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

// "Advanced MSR Settings": the magnetic-stripe reader's sentinel option and
// the start and end sentinel codes of the three tracks. Codes are typed as
// characters or as hexadecimal byte pairs; whatever the entry mode, the
// dialog hands back bytes. The caller sets the members, runs the dialog and
// takes the members back only when it ended with OK.
class CDlg_MsrAdvance : public QDialog {
    Q_OBJECT

public:
    enum Option { OptionNone = 0, OptionStatic = 1, OptionDynamic = 2 };

    explicit CDlg_MsrAdvance(QWidget* parent = nullptr);

    int option = -1;                       // radio position; -1 none chosen
    std::array<std::string, 3> startCode;  // tracks 1, 2, 3
    std::array<std::string, 3> endCode;    // tracks 1, 2, 3
    int hexEntry = 0;                      // 1: codes are typed as hexadecimal pairs

    // Puts the members into the controls (also done when the dialog opens).
    void ShowValues();

    // The controls, for the page that lends them and for tests.
    QLineEdit* StartEdit(int track) const { return startEdits_[static_cast<std::size_t>(track)]; }
    QLineEdit* EndEdit(int track) const { return endEdits_[static_cast<std::size_t>(track)]; }
    QRadioButton* OptionRadio(int position) const { return radios_[static_cast<std::size_t>(position)]; }
    QCheckBox* EntryModeBox() const { return entryMode_; }
    QPushButton* OkButton() const { return ok_; }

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
    QPushButton* ok_ = nullptr;
    bool started_ = false;
};

} // namespace tessaly
