#pragma once

#include <QDialog>

#include <string>

class QPushButton;
class QTabWidget;

namespace tessaly {

class CDlgVMSMTab1;
class CDlgVMSMTab2;
class CDlgVMSMTab3;

// The settings editor, "Virtual Memory Switch Manager": three borrowed
// pages in a tab control and the buttons Save, Cancel and Default. It ends
// with OK for Save (the list choices taken into the pages) and for Default
// (defaultRequested set, list choices not taken), or cancelled. The pages
// stay with their owner when the editor goes.
class CDlgVMSM : public QDialog {
    Q_OBJECT

public:
    CDlgVMSM(CDlgVMSMTab1& page1, CDlgVMSMTab2& page2, CDlgVMSMTab3& page3, QWidget* parent = nullptr);
    ~CDlgVMSM() override;

    // The printer's identity, given by the caller.
    std::string FirmwareText;
    int VersionNumber = 0;
    int defaultRequested = 0;

    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* DefaultButton() const { return default_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Start();
    void OnSave();
    void OnDefault();

    CDlgVMSMTab1& page1_;
    CDlgVMSMTab2& page2_;
    CDlgVMSMTab3& page3_;
    QTabWidget* tabs_ = nullptr;   // 1022
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* default_ = nullptr;
    bool started_ = false;
};

} // namespace tessaly
