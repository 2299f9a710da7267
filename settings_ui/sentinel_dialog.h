#pragma once

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tessaly {

// What both programs' MSR sentinel dialogs share: the sentinel option as a
// group of three radio buttons (None, Static, Dynamic; only Dynamic opens
// the six edits), the start and end codes of the three tracks, and the entry
// mode (characters or hexadecimal byte pairs). The caller sets the members,
// runs the dialog and takes them back only when it ended with OK; whatever
// the entry mode, the codes are handed back as bytes. The derived window
// makes the controls and shows the messages.
class SentinelDialog : public QDialog {
    Q_OBJECT

public:
    enum Option { OptionNone = 0, OptionStatic = 1, OptionDynamic = 2 };

    int option = -1;                       // radio position; -1 none chosen
    std::array<std::string, 3> startCode;  // tracks 1, 2, 3
    std::array<std::string, 3> endCode;    // tracks 1, 2, 3
    int hexEntry = 0;                      // 1: codes are typed as hexadecimal pairs

    // Puts the members into the controls (also done when the dialog opens).
    void ShowValues();

    QLineEdit* StartEdit(int track) const { return startEdits_[static_cast<std::size_t>(track)]; }
    QLineEdit* EndEdit(int track) const { return endEdits_[static_cast<std::size_t>(track)]; }
    QRadioButton* OptionRadio(int position) const { return radios_[static_cast<std::size_t>(position)]; }
    QCheckBox* EntryModeBox() const { return entryMode_; }

protected:
    using QDialog::QDialog;
    void showEvent(QShowEvent* event) override;

    // The derived window's controls; each radio's click chooses its option
    // and the box's click switches the entry mode once they are connected.
    void ConnectControls();
    // Switches the entry mode and empties all six codes.
    void ToggleEntryMode();
    // The box caption for an entry mode (hexEntry 0 or 1).
    virtual QString EntryModeCaption(int hex) const = 0;
    // OK: takes the controls, converts and checks the codes; nullptr and the
    // converted codes shown, or the failure text.
    const char* TakeAndCheck(bool unpairedDigitFails);

    std::array<QRadioButton*, 3> radios_{};
    std::array<QLineEdit*, 3> startEdits_{};
    std::array<QLineEdit*, 3> endEdits_{};
    QCheckBox* entryMode_ = nullptr;

private:
    void TakeValues();
    void EnableEdits(bool enable);
    void ChooseOption(int position);

    bool started_ = false;
};

} // namespace tessaly
