#pragma once

#include "firmware/firmware_send_loop.h"
#include "link/cdev.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessaly {

class ComPortResolver;

// Control identifiers of the firmware window; each control carries its
// identifier as the property "controlId".
enum FirmwarednControl : int {
    IdcFirmwareExit = 1,
    IdcFirmwareStatus = 1003,
    IdcFirmwareProgress = 1005,
    IdcStartDownload = 1026,
};

// "Firmware Download Manager": sends a firmware file (*.fls) to the printer
// unchanged over a link of its own, with a progress bar. The caller sets the
// port values (those of its communication setting) and runs it modally;
// nothing is handed back. While a file is being sent, "Exit", Escape and the
// close box are refused; the window keeps repainting and its bar moves.
class CFirmwarednDlg final : public QDialog, private FirmwareSendView {
    Q_OBJECT

public:
    // timers: where the send loop's timer runs; nullptr uses the window's own
    // Qt timer (tests give a virtual queue).
    CFirmwarednDlg(Clock& clock, OsSeam& os, const ComPortResolver* resolver, TimerHost* timers = nullptr,
                   QWidget* parent = nullptr);
    ~CFirmwarednDlg() override;

    CDev link;
    std::string filePath;
    std::string portName;
    std::uint32_t rate = 0;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
    int flowControl = 0;
    int portType = PortSerial;

    // Takes the caller's port values (before the window runs).
    void SetPortValues(const ConnectionParams& params);

    // "Start Download": choose a file and send it.
    void OnStartDownload();

    bool Sending() const { return loop_.Running(); }
    QProgressBar* Bar() const { return bar_; }
    QLabel* StatusLine() const { return status_; }
    QPushButton* ExitButton() const { return exit_; }
    QPushButton* StartButton() const { return start_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Start();
    void SetStatus(const QString& text);
    void SendBegins() override;
    void ShowProgress(int percent, std::size_t sent) override;
    void SendEnded(FirmwareSendResult result) override;

    std::unique_ptr<TimerHost> ownTimers_;
    FirmwareSendLoop loop_;
    QLabel* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* exit_ = nullptr;
    bool started_ = false;
};

} // namespace tessaly
