#pragma once

#include "settings_ui/sentinel_dialog.h"

class QPushButton;

namespace tessaly {

// "Advanced MSR Settings": the magnetic-stripe reader's sentinel option and
// the start and end sentinel codes of the three tracks. Codes are typed as
// characters or as hexadecimal byte pairs; whatever the entry mode, the
// dialog hands back bytes. The caller sets the members, runs the dialog and
// takes the members back only when it ended with OK.
class CDlg_MsrAdvance : public SentinelDialog {
    Q_OBJECT

public:
    explicit CDlg_MsrAdvance(QWidget* parent = nullptr);

    QPushButton* OkButton() const { return ok_; }

private:
    QString EntryModeCaption(int hex) const override;
    void OnOk();

    QPushButton* ok_ = nullptr;
};

} // namespace tessaly
