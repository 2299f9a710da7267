#pragma once

#include "protocol/common_vmsm.h"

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
//
// "Export..." writes the record as the pages hold it to a settings file
// (protocol/settings_file.h) with the printer's identity as its origin;
// "Import..." reads such a file, takes its values over the pages' record
// (refusing a file of another model, leaving alone what this printer's
// firmware does not have) and shows them on every page. Neither talks to
// the printer: only Save writes.
class CDlgVMSM : public QDialog {
    Q_OBJECT

public:
    CDlgVMSM(CDlgVMSMTab1& page1, CDlgVMSMTab2& page2, CDlgVMSMTab3& page3, QWidget* parent = nullptr);
    ~CDlgVMSM() override;

    // The printer's identity, given by the caller.
    std::string FirmwareText;
    int VersionNumber = 0;
    std::string ModelName;
    int defaultRequested = 0;

    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* DefaultButton() const { return default_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ExportButton() const { return export_; }
    QPushButton* ImportButton() const { return import_; }

    // The largest settings file Import reads.
    static constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Start();
    void OnSave();
    void OnDefault();
    void OnExport();
    void OnImport();
    // The record as the pages hold it now, with the list choices taken.
    CCommonVmsm CurrentRecord();
    // A message about a settings file, captioned like every editor message.
    void Tell(const QString& text);

    CDlgVMSMTab1& page1_;
    CDlgVMSMTab2& page2_;
    CDlgVMSMTab3& page3_;
    QTabWidget* tabs_ = nullptr;   // 1022
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    bool started_ = false;
};

} // namespace tessaly
