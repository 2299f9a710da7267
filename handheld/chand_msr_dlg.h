#pragma once

#include "settings_ui/sentinel_dialog.h"

namespace tessaly {

// "MSR Sentinel Settings", opened by "Advance.." on page 2 of the wizard:
// the MSR sentinel option and the start and end sentinels of the three
// tracks, typed as characters ("ASCII") or hexadecimal byte pairs ("HEXA").
// A digit left without its partner is a malformed entry.
class CHandMsrDlg final : public SentinelDialog {
    Q_OBJECT

public:
    explicit CHandMsrDlg(QWidget* parent = nullptr);

private:
    QString EntryModeCaption(int hex) const override;
    void OnOk();
};

} // namespace tessaly
