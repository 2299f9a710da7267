#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <cstdint>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QBoxLayout;

namespace tessaly {

// Control identifiers of the wizard pages shared by every page.
enum HandStepControl : int {
    IdcNext = 1, // "Next", "Save" on page 5
    IdcCancel = 2,
    IdcPrev = 1031,
};

// One page of the handheld settings wizard: a small modal window with Prev
// (pages 2-5), Next (or Save) and Cancel. The wizard copies the record
// fields into the page's members before it shows the page and back after
// the page ended with OK; both Next and Prev end it with OK, Prev with the
// went-back flag set. Each showing starts from the members. Cancel (the
// button, Escape or the close box) asks first and ends the page with
// Cancel only on Yes.
class CHandStepPage : public QDialog {
    Q_OBJECT

public:
    bool wentBack = false;
    // Firmware version of the printer, for the pages that depend on it.
    int version = 0;

    QPushButton* NextButton() const { return next_; }
    QPushButton* PrevButton() const { return prev_; }
    QPushButton* CancelButton() const { return cancel_; }

    void reject() override;
    void done(int result) override;

protected:
    CHandStepPage(const char* objectName, const QString& title, const QString& cancelCaption, bool hasPrev,
                  const QString& nextText, QWidget* parent);
    void showEvent(QShowEvent* event) override;

    // Puts the members into the controls.
    virtual void InitControls() = 0;
    // Takes the controls into the members; false (after a message, the
    // page staying open) when a value is not acceptable.
    virtual bool TakeValues() = 0;

    QBoxLayout* Body() const { return body_; }
    // An unsigned number of an edit within [min, max]; a message and the
    // focus on the edit otherwise.
    bool ReadNumber(QLineEdit* edit, unsigned min, unsigned max, unsigned& value);
    // The range and number messages of the pages.
    void ShowMessage(const QString& text);
    // A button of the bottom row, at index (-1: after the others).
    QPushButton* AddButton(const QString& text, const char* objectName, int controlId, int index = -1);

private:
    void Leave(bool back);

    QString cancelCaption_;
    QBoxLayout* body_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool initialised_ = false;
};

// Page 1: print density, print speed, font; "Default" restores the
// printer's factory settings instead of writing the record.
class CHandStep1Dlg final : public CHandStepPage {
    Q_OBJECT

public:
    explicit CHandStep1Dlg(QWidget* parent = nullptr);

    int density = 0;
    int speed = 0;
    int font = 0;
    bool defaultRequested = false;

    QPushButton* DefaultButton() const { return default_; }

private:
    void InitControls() override;
    bool TakeValues() override;

    QComboBox* speedList_ = nullptr;
    QComboBox* densityList_ = nullptr;
    std::array<QRadioButton*, 3> fonts_{};
    QPushButton* default_ = nullptr;
};

// Page 2: code page, MSR trigger mode and sentinels ("Advance.."), service
// and tear-off position.
class CHandStep2Dlg final : public CHandStepPage {
    Q_OBJECT

public:
    explicit CHandStep2Dlg(QWidget* parent = nullptr);

    int codePage = 0;
    int msr = 0;
    int service = 0;
    int cuttingPosition = 0;
    int sentinel = 0;
    std::array<std::string, 3> startSentinel;
    std::array<std::string, 3> endSentinel;
    std::uint8_t msrSetValue = 0;
    // How "Advance.." runs the sentinel dialog; empty: modally (tests answer
    // it from a script).
    std::function<int(QDialog&)> execSentinels;

    static constexpr unsigned kTearOffMax = 640;

private:
    void InitControls() override;
    bool TakeValues() override;
    void ChooseService(int position);
    void OpenSentinels();

    QComboBox* codePageList_ = nullptr;
    QComboBox* msrList_ = nullptr;
    QPushButton* advance_ = nullptr;
    std::array<QRadioButton*, 2> services_{};
    QLineEdit* tearOff_ = nullptr;
};

// Page 3: paper-end beep, low-battery beep, double-byte character mode.
class CHandStep3Dlg final : public CHandStepPage {
    Q_OBJECT

public:
    explicit CHandStep3Dlg(QWidget* parent = nullptr);

    int beepPaper = 0;
    int beepLowBat = 0;
    int charMode = 0;

private:
    void InitControls() override;
    bool TakeValues() override;

    std::array<QButtonGroup*, 3> groups_{};
};

// Page 4: the printer's serial interface and its power-off and
// power-saving times.
class CHandStep4Dlg final : public CHandStepPage {
    Q_OBJECT

public:
    explicit CHandStep4Dlg(QWidget* parent = nullptr);

    int baudrate = 115200;
    int dataBits = 8;
    int parity = 0;
    int flowControl = 1; // shown as stop bits
    int timeOff = 0;
    int timeSave = 0;

    static constexpr unsigned kTimeOffMax = 90;
    static constexpr unsigned kTimeSaveMax = 255;

private:
    void InitControls() override;
    bool TakeValues() override;

    QComboBox* baudList_ = nullptr;
    QComboBox* parityList_ = nullptr;
    QComboBox* dataList_ = nullptr;
    QComboBox* stopList_ = nullptr;
    QLineEdit* timeOff_ = nullptr;
    QLineEdit* timeSave_ = nullptr;
};

// Page 5: the Bluetooth settings, written only when "Enable to change BT
// Setting" is ticked.
class CHandStep5Dlg final : public CHandStepPage {
    Q_OBJECT

public:
    explicit CHandStep5Dlg(QWidget* parent = nullptr);

    int encryption = 1;
    int connMode = 1;
    std::string pinCode;
    std::string deviceName;
    bool changeBt = false;

    static constexpr int kPinMax = 12;
    static constexpr int kNameMax = 30;

private:
    void InitControls() override;
    bool TakeValues() override;
    void EnableBt(bool enable);
    void TakeNow();

    QCheckBox* enableBt_ = nullptr;
    QButtonGroup* encryptionGroup_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QLineEdit* pin_ = nullptr;
    QLineEdit* name_ = nullptr;
};

} // namespace tessaly
