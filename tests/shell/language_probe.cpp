// Prints what tessaly-desk's start-up would choose in the environment it was
// started in: the pack's name ("-" for none) and the file loaded ("-" for
// none), from the folder given as the only argument, or without one from
// where tessaly-desk looks (the program's folder, then the installed data
// folder).
#include "shell/language_pack.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString name = tessaly::LanguagePackName(tessaly::UserInterfaceLanguage());
    const QStringList folders =
        argc > 1 ? QStringList{QString::fromLocal8Bit(argv[1])} : tessaly::LanguagePackFolders();
    const tessaly::LoadedLanguagePack pack = tessaly::LoadLanguagePack(name, folders);
    std::printf("%s %s\n", name.isEmpty() ? "-" : qPrintable(name),
                pack.path.isEmpty() ? "-" : qPrintable(pack.path));
    return 0;
}
