#pragma once

#include "support/ui/message_boxes.h"

#include <deque>
#include <vector>

namespace tessaly::test {

// Message boxes for tests: remembers every message shown and answers from a
// queue (AnswerOk, or the first button's answer, when the queue is empty).
// File dialogs return the queued selections. Installs itself as the current
// implementation while it lives.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString text;
        QString caption;
        Icon icon;
        Buttons buttons;
    };

    ScriptedMessageBoxes() { SetCurrent(this); }
    ~ScriptedMessageBoxes() override { SetCurrent(nullptr); }

    std::deque<int> answers;
    std::deque<QStringList> fileSelections;
    // The answers of save dialogs, and what the last one started at.
    std::deque<QString> saveSelections;
    int saveDialogs = 0;
    QString savePath;
    std::vector<Shown> shown;
    int fileDialogs = 0;
    // What the last file dialog was opened with.
    QString fileDirectory;
    QString fileFilter;

    int Show(QWidget*, const QString& text, const QString& caption, Icon icon, Buttons buttons) override
    {
        shown.push_back({text, caption, icon, buttons});
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == YesNo || buttons == YesNoCancel ? AnswerYes : AnswerOk;
    }

    QStringList OpenFileNames(QWidget*, const QString&, const QString& directory, const QString& filter,
                              bool) override
    {
        ++fileDialogs;
        fileDirectory = directory;
        fileFilter = filter;
        if (fileSelections.empty())
            return {};
        QStringList s = fileSelections.front();
        fileSelections.pop_front();
        return s;
    }

    QString SaveFileName(QWidget*, const QString&, const QString& path, const QString& filter) override
    {
        ++saveDialogs;
        savePath = path;
        fileFilter = filter;
        if (saveSelections.empty())
            return {};
        QString s = saveSelections.front();
        saveSelections.pop_front();
        return s;
    }
};

} // namespace tessaly::test
