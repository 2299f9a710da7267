#pragma once

#include "protocol/common_vmsm.h"

#include <QDialog>

class QComboBox;
class QKeyEvent;

namespace tessaly {

// What the three settings pages share: each is a child dialog inside the
// editor's tab control, carries its own copy of the settings record (bound
// to the same printer object, through which it reads VersionNumber,
// FontName and ModelName) and its exchanged values. The main window owns
// the pages for its whole life and lends them to each editor run; the
// editor calls Start when it shows them.
class CVmsmPage : public QDialog {
    Q_OBJECT

public:
    explicit CVmsmPage(QWidget* parent = nullptr);

    // The page's copy of the settings record; the caller assigns the main
    // record to it before each run.
    CCommonVmsm vmsm;

    // Page start: fills the lists for this printer and shows the values.
    virtual void Start() = 0;
    // Takes the page's exchanged values (radio indices, edit numbers and
    // texts) from the controls; false when a value was refused (the page
    // then shows the message and keeps the last accepted value).
    virtual bool ReadValues() = 0;
    // The editor's Save: takes the list choices into the page values.
    virtual void TakeListChoices() = 0;
    // Shows the page values again after they were changed while the page
    // is shown (an imported settings file): the lists keep the entries
    // Start gave them.
    virtual void Refresh() = 0;

protected:
    int Version() const;
    // Escape and Enter belong to the editor around the page.
    void keyPressEvent(QKeyEvent* event) override;
    // A list position to select; nothing is selected when it has no entry.
    static void Select(QComboBox* list, int position);
    // The selected position, or keep when nothing is selected: a value the
    // list cannot show is carried through unchanged.
    static int Selected(const QComboBox* list, int keep);
};

} // namespace tessaly
