/*
 * Implements the program-wide choice of message-box back end and the Qt back end itself. Current()
 * returns whatever SetCurrent last installed, or else a QtMessageBoxes made on first use, so a
 * test can swap in its own object and restore Qt with nullptr. QtMessageBoxes::Show maps the
 * abstract icon and button sets onto a QMessageBox, relabels its buttons through the
 * "MessageBoxes" translation context and maps Qt's result back to the Answer numbers. The file
 * dialogs are thin wrappers over the static QFileDialog calls.
 */
#include "support/ui/message_boxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace tessaly {

namespace {

// Holds a pointer without ownership: the installed object must outlive its use through Current()
// and stays installed until SetCurrent is called again.
MessageBoxes* g_current = nullptr;

// NoIcon breaks out of the switch to share the fallback return, which also covers any value
// outside the enum.
QMessageBox::Icon QtIcon(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Information:
        return QMessageBox::Information;
    case MessageBoxes::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Critical:
        return QMessageBox::Critical;
    case MessageBoxes::Question:
        return QMessageBox::Question;
    case MessageBoxes::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBoxes& MessageBoxes::Current()
{
    // Built on the first call to Current() and kept for the rest of the program, whether or not a
    // replacement is installed.
    static QtMessageBoxes qt;
    return g_current ? *g_current : qt;
}

void MessageBoxes::SetCurrent(MessageBoxes* boxes)
{
    g_current = boxes;
}

int QtMessageBoxes::Show(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                         Buttons buttons)
{
    QString shown = text;
    // Turns the "\r\n" breaks used by the numbered strings into the "\n" that QMessageBox shows as
    // a single line break.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QtIcon(icon), caption, shown, QMessageBox::NoButton, parent);
    switch (buttons) {
    case Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The button texts come from the language pack like every other text.
    for (const auto& [button, text] :
         {std::pair{QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBoxes", "OK")},
          std::pair{QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageBoxes", "Cancel")},
          std::pair{QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBoxes", "&Yes")},
          std::pair{QMessageBox::No, QT_TRANSLATE_NOOP("MessageBoxes", "&No")}})
        if (QAbstractButton* shownButton = box.button(button))
            shownButton->setText(QCoreApplication::translate("MessageBoxes", text));
    // Any result other than Ok, Yes or No, such as Cancel, is reported as AnswerCancel.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return AnswerOk;
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    default:
        return AnswerCancel;
    }
}

QStringList QtMessageBoxes::OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                          const QString& filter, bool multiple)
{
    if (multiple)
        return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
    // In single-selection mode, the empty string Qt returns on cancel becomes an empty list, so
    // both modes report a cancel the same way.
    const QString one = QFileDialog::getOpenFileName(parent, caption, directory, filter);
    return one.isEmpty() ? QStringList() : QStringList{one};
}

QString QtMessageBoxes::SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                     const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

} // namespace tessaly
