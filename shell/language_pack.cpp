#include "shell/language_pack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <cstring>

namespace tessaly {

namespace {

// The packs name each window's texts after its class as the sources spell
// it ("CVellUtilityDlg"), while a window's tr() asks under the name its
// meta-object gives, namespace included ("tessaly::CVellUtilityDlg"). The
// pack's translator answers both.
class PackTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        static constexpr char kNamespace[] = "tessaly::";
        constexpr std::size_t kNamespaceLength = sizeof(kNamespace) - 1;
        if (context && std::strncmp(context, kNamespace, kNamespaceLength) == 0)
            context += kNamespaceLength;
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// Far above any pack of this program (a few hundred kilobytes); a larger file
// is not one of them.
constexpr qint64 kMaxPackBytes = 16 * 1024 * 1024;

// The languages whose pack goes by language alone, whatever the territory.
constexpr struct {
    QLocale::Language language;
    const char* pack;
} kPacksByLanguage[] = {
    {QLocale::German, "German"},       {QLocale::Spanish, "Spanish"}, {QLocale::French, "French"},
    {QLocale::Hungarian, "Hungarian"}, {QLocale::Italian, "Italian"}, {QLocale::Japanese, "Japanese"},
    {QLocale::Korean, "Korean"},       {QLocale::Polish, "Polish"},   {QLocale::Russian, "Russian"},
};

} // namespace

QString LanguagePackName(const QString& localeName)
{
    // language[_Script][_TERRITORY][.codeset][@modifier], "-" or "_" between
    QString name = localeName.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QLocale::Language language = QLocale::codeToLanguage(parts.first());
    QLocale::Territory territory = QLocale::AnyTerritory;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() != 4) // not a script
            territory = QLocale::codeToTerritory(parts[i]);
    if (language == QLocale::Chinese) {
        switch (territory) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macao:
            return QStringLiteral("TraditionalChinese");
        case QLocale::China:
        case QLocale::Singapore:
            return QStringLiteral("SimplifiedChinese");
        default:
            return {};
        }
    }
    for (const auto& [packLanguage, pack] : kPacksByLanguage)
        if (packLanguage == language)
            return QString::fromLatin1(pack);
    return {};
}

QString UserInterfaceLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system().name() : languages.first();
}

QStringList LanguagePackFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TESSALY_PACK_DIR_FROM_PROGRAM)))};
}

LoadedLanguagePack LoadLanguagePack(const QString& name, const QStringList& folders)
{
    LoadedLanguagePack pack;
    if (name.isEmpty())
        return pack;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
        // Only a regular file of a sensible size: a folder, a device or a
        // FIFO of that name is no pack.
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > kMaxPackBytes)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto data = std::make_unique<QByteArray>(file.read(kMaxPackBytes + 1));
        if (data->isEmpty() || data->size() > kMaxPackBytes)
            continue;
        // The translator reads the bytes in place for as long as it lives.
        auto translator = std::make_unique<PackTranslator>();
        if (!translator->load(reinterpret_cast<const uchar*>(data->constData()), static_cast<int>(data->size())) ||
            translator->isEmpty())
            continue;
        pack.data = std::move(data);
        pack.translator = std::move(translator);
        pack.path = path;
        return pack;
    }
    return pack;
}

} // namespace tessaly
