#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>


namespace tessaly {

// A language pack is a Qt translation file named after its language
// ("German.qm", "SimplifiedChinese.qm", ...) that carries every text of
// tessaly-desk: the numbered strings and every window's texts.

// The pack that a locale asks for, without the ".qm"; "" when the program
// has none for it (it then stays English). German, Spanish, French,
// Hungarian, Italian, Japanese, Korean, Polish and Russian go by language
// alone; Chinese by territory: Taiwan, Hong Kong and Macau read Traditional,
// China and Singapore Simplified, any other none.
// A Chinese locale without a territory is "any other" Chinese, as is one of
// a territory that Qt has no data for: the territory is taken as written.
// localeName is a locale as the environment or Qt spells it: "de_DE.UTF-8",
// "zh-Hant-TW", "es", "C".
QString LanguagePackName(const QString& localeName);

// The locale the user asked for, as Qt reads it from the environment
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): its first user-interface
// language.
QString UserInterfaceLanguage();

// Where packs are looked for, in this order: the program's own folder, then
// the installed data folder (share/tessaly/translations beside the bin
// folder that holds the program).
QStringList LanguagePackFolders();

// A pack loaded from the first of the folders that holds a readable, valid
// file of that name. Null when name is empty or no folder has one: a missing,
// empty or damaged pack and a folder that cannot be read all leave English,
// without a message.
struct LoadedLanguagePack {
    std::unique_ptr<QByteArray> data; // the file's bytes, read by the translator
    std::unique_ptr<QTranslator> translator;
    QString path;
};
LoadedLanguagePack LoadLanguagePack(const QString& name, const QStringList& folders);

} // namespace tessaly
