#pragma once

#include "shell/language_pack.h"

#include <QString>

namespace tessaly {

// What the command line of tessaly-desk chose.
struct DeskOptions {
    // --firmware: offer the firmware download (button 1002).
    bool firmwareManager = false;
};

// The application object of tessaly-desk: chooses the language pack by the
// user's locale, then runs the main window modally for the whole life of the
// program.
class CVellUtilityApp {
public:
    explicit CVellUtilityApp(DeskOptions options = {}) : options_(options) {}

    // Chooses and installs the language pack, then runs the main window
    // until it ends. Returns false: nothing runs after the main window, the
    // program ends.
    bool InitInstance();

    // Installs the pack that the locale asks for, looked up in folders (the
    // program's folder, then the installed data folder); true when one was
    // installed. A missing or unusable pack leaves English, without a
    // message. Called once, before any window exists.
    bool ChooseLanguage(const QString& localeName, const QStringList& folders);
    // The file of the installed pack, "" when the program runs in English.
    const QString& LanguagePackPath() const { return pack_.path; }

private:
    DeskOptions options_;
    LoadedLanguagePack pack_;
};

} // namespace tessaly
