/*
 * Gives the pages their shared helpers: the bound printer's version, key handling that leaves
 * Escape and Enter to the editor, and list selection that tolerates positions a list has no entry
 * for.
 */
#include "settings_ui/vmsm_page.h"

#include <QComboBox>
#include <QKeyEvent>

namespace tessaly {

CVmsmPage::CVmsmPage(QWidget* parent) : QDialog(parent) {}

int CVmsmPage::Version() const
{
    // 0 when no printer is bound.
    return vmsm.Util() ? vmsm.Util()->VersionNumber : 0;
}

void CVmsmPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ignored keys pass to the parent widget instead of closing this child dialog.
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CVmsmPage::Select(QComboBox* list, int position)
{
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

int CVmsmPage::Selected(const QComboBox* list, int keep)
{
    const int position = list->currentIndex();
    return position >= 0 ? position : keep;
}

} // namespace tessaly
