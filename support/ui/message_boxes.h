#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tessaly {

// Every message box and file dialog of the programs goes through this one
// interface, so that the texts, captions, icons and buttons a user sees can
// be checked in tests and answered by a script there.
class MessageBoxes {
public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };
    enum Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    // The answers, numbered as the classic dialog results.
    enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

    virtual ~MessageBoxes() = default;

    // Shows a modal message and returns the Answer the user chose. "\r\n"
    // in a text is a line break.
    virtual int Show(QWidget* parent, const QString& text, const QString& caption, Icon icon = NoIcon,
                     Buttons buttons = Ok) = 0;
    // A file-open dialog; empty when the user cancels.
    virtual QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                      const QString& filter, bool multiple) = 0;
    // A file-save dialog starting at path (a folder or a suggested file);
    // empty when the user cancels.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                 const QString& filter) = 0;

    // The one the programs use: the Qt implementation unless a test put in
    // another.
    static MessageBoxes& Current();
    // Replaces the current implementation (nullptr restores the Qt one).
    static void SetCurrent(MessageBoxes* boxes);
};

// Message boxes and file dialogs shown with Qt.
class QtMessageBoxes final : public MessageBoxes {
public:
    int Show(QWidget* parent, const QString& text, const QString& caption, Icon icon, Buttons buttons) override;
    QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter, bool multiple) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                         const QString& filter) override;
};

} // namespace tessaly
