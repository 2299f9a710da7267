// The language choice at start-up: which pack a locale asks for, where it is
// looked for, and what happens when it is missing or unusable. The packs are
// the built ones, copied into a temporary folder that plays the program's
// folder.
#include "shell/language_pack.h"
#include "shell/vell_utility_app.h"
#include "shell/vell_utility_dlg.h"
#include "settings_ui/cdlg_vmsm.h"

#include "fakes/temp_dir.h"
#include "support/ui/string_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#ifndef TESSALY_PACK_BUILD_DIR
#error "TESSALY_PACK_BUILD_DIR must name the folder of the built packs"
#endif

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace tessaly;
using tessaly::test::TempDir;

namespace {

// The English text of string 172; comparing against it shows whether a pack took effect.
const QString kNoUsbPrinter = QStringLiteral("Not connected USB printer!"); // string 172

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The built pack of that name, copied into folder.
void PlacePack(const TempDir& folder, const QString& name)
{
    // The build folder and "/" are joined at compile time; the copy keeps the "<name>.qm" form
    // that the choice looks up by pack name.
    const QString from = QStringLiteral(TESSALY_PACK_BUILD_DIR "/") + name + QStringLiteral(".qm");
    // A failing ASSERT here ends only this helper; the calling test records the failure and
    // continues.
    ASSERT_TRUE(QFile::copy(from, Q(folder.File(name.toStdString() + ".qm")))) << from.toStdString();
}

void WriteFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(Q(path));
    // WriteOnly creates or truncates the file, so empty bytes leave an empty file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct LocaleCase {
    const char* locale;
    const char* pack; // "" for none
};

class PackForLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(PackForLocale, FollowsTheLanguageTable)
{
    EXPECT_EQ(LanguagePackName(QString::fromLatin1(GetParam().locale)),
              QString::fromLatin1(GetParam().pack));
}

// Gives each parameter case a readable name that gtest accepts. Every character that is not a
// letter or digit becomes '_', and the index prefix keeps names unique and non-empty. For example,
// index 24 "zh-Hant-TW" becomes "24_zh_Hant_TW", and index 29 "" becomes "29_".
std::string CaseName(const ::testing::TestParamInfo<LocaleCase>& info)
{
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = info.param.locale; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// As the table shows, the territory chooses the Chinese script, and the language alone chooses
// every other pack. Codeset and @ suffixes are ignored, and English, Portuguese, Dutch and "C"
// have no pack.
INSTANTIATE_TEST_SUITE_P(
    Locales, PackForLocale,
    ::testing::Values(LocaleCase{"de_DE", "German"}, LocaleCase{"de_AT", "German"}, LocaleCase{"de_CH", "German"},
                      LocaleCase{"es_ES", "Spanish"}, LocaleCase{"es_MX", "Spanish"}, LocaleCase{"es_AR", "Spanish"},
                      LocaleCase{"es_US", "Spanish"}, LocaleCase{"fr_FR", "French"}, LocaleCase{"fr_CA", "French"},
                      LocaleCase{"hu_HU", "Hungarian"}, LocaleCase{"it_IT", "Italian"},
                      LocaleCase{"ja_JP", "Japanese"}, LocaleCase{"ko_KR", "Korean"}, LocaleCase{"pl_PL", "Polish"},
                      LocaleCase{"ru_RU", "Russian"}, LocaleCase{"ru_UA", "Russian"},
                      LocaleCase{"zh_TW", "TraditionalChinese"}, LocaleCase{"zh_HK", "TraditionalChinese"},
                      LocaleCase{"zh_MO", "TraditionalChinese"}, LocaleCase{"zh_CN", "SimplifiedChinese"},
                      LocaleCase{"zh_SG", "SimplifiedChinese"}, LocaleCase{"zh_MY", ""}, LocaleCase{"zh_US", ""},
                      LocaleCase{"zh", ""}, LocaleCase{"zh-Hant-TW", "TraditionalChinese"},
                      LocaleCase{"zh-Hans-CN", "SimplifiedChinese"}, LocaleCase{"zh_TW.UTF-8", "TraditionalChinese"},
                      LocaleCase{"de", "German"}, LocaleCase{"de_DE.UTF-8@euro", "German"}, LocaleCase{"", ""},
                      LocaleCase{"en_US", ""}, LocaleCase{"en_GB", ""}, LocaleCase{"pt_BR", ""},
                      LocaleCase{"nl_NL", ""}, LocaleCase{"C", ""}),
    CaseName);

TEST(LanguageChoice, GermanWithItsPackTranslatesTheStringsAndTheWindows)
{
    TempDir program;
    PlacePack(program, QStringLiteral("German"));
    {
        // The application lives in its own block, so the check after the block runs once it has
        // been destroyed.
        CVellUtilityApp app;
        ASSERT_TRUE(app.ChooseLanguage(QStringLiteral("de_DE"), {Q(program.Path())}));
        EXPECT_EQ(app.LanguagePackPath(), Q(program.File("German.qm")));
        // The translated string 172 must be present and must differ from the English one.
        const QString text = StringText(172);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_NE(text, kNoUsbPrinter);
        // Texts filed under the window's class name are translated too, not only the numbered
        // strings.
        EXPECT_NE(QCoreApplication::translate("CVellUtilityDlg", "Interface :"), QStringLiteral("Interface :"));
        // A window's own tr() asks under its class name with the namespace.
        EXPECT_EQ(CVellUtilityDlg::tr("Exit"), QStringLiteral("Beenden"));
        EXPECT_EQ(CDlgVMSM::tr("Export..."), QStringLiteral("Exportieren..."));
    }
    // The pack goes with the application object.
    EXPECT_EQ(StringText(172), kNoUsbPrinter);
}

TEST(LanguageChoice, WithoutAPackTheProgramStaysEnglish)
{
    TempDir program;
    CVellUtilityApp app;
    // With no German.qm in the only folder, ChooseLanguage reports failure and records no path.
    EXPECT_FALSE(app.ChooseLanguage(QStringLiteral("de_DE"), {Q(program.Path())}));
    EXPECT_TRUE(app.LanguagePackPath().isEmpty());
    EXPECT_EQ(StringText(172), kNoUsbPrinter);
}

TEST(LanguageChoice, EnglishLooksForNoPack)
{
    TempDir program;
    // Even a file that would match a name is not taken for English.
    PlacePack(program, QStringLiteral("German"));
    // German text under the English name: if an English pack were searched for, string 172 would
    // come out in German.
    ASSERT_TRUE(QFile::copy(Q(program.File("German.qm")), Q(program.File("English.qm"))));
    CVellUtilityApp app;
    EXPECT_FALSE(app.ChooseLanguage(QStringLiteral("en_US"), {Q(program.Path())}));
    EXPECT_EQ(StringText(172), kNoUsbPrinter);
}

TEST(LanguageChoice, ChineseTerritoriesTakeTheirScriptsPack)
{
    TempDir program;
    PlacePack(program, QStringLiteral("TraditionalChinese"));
    PlacePack(program, QStringLiteral("SimplifiedChinese"));
    const struct {
        const char* locale;
        const char* file;
    } cases[] = {{"zh_TW", "TraditionalChinese.qm"}, {"zh_HK", "TraditionalChinese.qm"},
                 {"zh_CN", "SimplifiedChinese.qm"}, {"zh_SG", "SimplifiedChinese.qm"}, {"zh_MY", ""}};
    // String 172 is kept under each script to show that the two packs really differ.
    QString traditional, simplified;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A new application for each case, so one case's pack cannot carry over into the next.
        CVellUtilityApp app;
        const bool loaded = app.ChooseLanguage(QString::fromLatin1(c.locale), {Q(program.Path())});
        // An empty file name in the table means no pack is expected, as for zh_MY.
        EXPECT_EQ(loaded, *c.file != '\0');
        EXPECT_EQ(app.LanguagePackPath(), *c.file ? Q(program.File(c.file)) : QString());
        if (std::string(c.locale) == "zh_TW")
            traditional = StringText(172);
        if (std::string(c.locale) == "zh_CN")
            simplified = StringText(172);
    }
    EXPECT_NE(traditional, kNoUsbPrinter);
    EXPECT_NE(simplified, kNoUsbPrinter);
    EXPECT_NE(traditional, simplified);
}

// A pack that cannot be used is passed over without a message: the next
// folder is tried, and with none left the program stays English.
TEST(LanguageChoice, UnusablePacksLeaveEnglish)
{
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*make)(const TempDir&);
    } cases[] = {
        {"empty file", [](const TempDir& d) { WriteFile(d.File("German.qm"), {}); }},
        {"damaged file", [](const TempDir& d) { WriteFile(d.File("German.qm"), QByteArray(4096, '\x5a')); }},
        {"cut-off pack",
         [](const TempDir& d) {
             QFile built(QStringLiteral(TESSALY_PACK_BUILD_DIR "/German.qm"));
             ASSERT_TRUE(built.open(QIODevice::ReadOnly));
             // Only the first 40 bytes of a real pack are kept, giving a file that starts
             // correctly but is cut off.
             WriteFile(d.File("German.qm"), built.readAll().left(40));
         }},
        {"folder of that name", [](const TempDir& d) { ASSERT_EQ(::mkdir(d.File("German.qm").c_str(), 0755), 0); }},
        {"FIFO of that name", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.File("German.qm").c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the unusable files do not accumulate.
        TempDir program;
        c.make(program);
        CVellUtilityApp app;
        EXPECT_FALSE(app.ChooseLanguage(QStringLiteral("de_DE"), {Q(program.Path())}));
        EXPECT_EQ(StringText(172), kNoUsbPrinter);

        // The installed data folder still serves.
        TempDir installed;
        PlacePack(installed, QStringLiteral("German"));
        CVellUtilityApp second;
        // The folder with the unusable pack comes first; the good pack in the second folder is
        // still found and its path recorded.
        EXPECT_TRUE(second.ChooseLanguage(QStringLiteral("de_DE"), {Q(program.Path()), Q(installed.Path())}));
        EXPECT_EQ(second.LanguagePackPath(), Q(installed.File("German.qm")));
    }
}

TEST(LanguageChoice, TheProgramsFolderComesBeforeTheInstalledOne)
{
    TempDir program, installed;
    PlacePack(program, QStringLiteral("German"));
    PlacePack(installed, QStringLiteral("German"));
    CVellUtilityApp app;
    ASSERT_TRUE(app.ChooseLanguage(QStringLiteral("de_DE"), {Q(program.Path()), Q(installed.Path())}));
    // Both folders hold a usable pack, and the one in the first listed folder wins.
    EXPECT_EQ(app.LanguagePackPath(), Q(program.File("German.qm")));
}

TEST(LanguageChoice, AFolderThatCannotBeReadLeavesEnglish)
{
    TempDir program;
    PlacePack(program, QStringLiteral("German"));
    WriteFile(program.File("not-a-folder"), QByteArray("x"));
    // A folder that does not exist, a plain file given as a folder, and an empty folder name.
    const QStringList unreadable[] = {{Q(program.File("missing-folder"))}, {Q(program.File("not-a-folder"))}, {QString()}};
    for (const QStringList& folders : unreadable) {
        SCOPED_TRACE(folders.join(QLatin1Char(' ')).toStdString());
        CVellUtilityApp app;
        EXPECT_FALSE(app.ChooseLanguage(QStringLiteral("de_DE"), folders));
        EXPECT_EQ(StringText(172), kNoUsbPrinter);
    }

    // A folder without read and search permission (root reads it anyway).
    ASSERT_EQ(::chmod(program.Path().c_str(), 0), 0);
    // Checks whether this user can still read the pack despite the mode, which decides below
    // whether the case means anything.
    const bool readable = ::access(program.File("German.qm").c_str(), R_OK) == 0;
    CVellUtilityApp app;
    const bool loaded = app.ChooseLanguage(QStringLiteral("de_DE"), {Q(program.Path())});
    ::chmod(program.Path().c_str(), 0755);
    if (readable)
        GTEST_SKIP() << "this user reads folders whatever their permissions (root)";
    EXPECT_FALSE(loaded);
    EXPECT_EQ(StringText(172), kNoUsbPrinter);
}

// The locale comes from the environment the way Qt reads it: LANGUAGE first,
// then LC_ALL, LC_MESSAGES and LANG.
TEST(LanguageChoice, TheEnvironmentChoosesThePack)
{
    TempDir program;
    PlacePack(program, QStringLiteral("German"));
    PlacePack(program, QStringLiteral("French"));
    PlacePack(program, QStringLiteral("TraditionalChinese"));
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", "German German.qm"},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", "French French.qm"},
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "German German.qm"},
        {"fr_FR", "de_DE.UTF-8", "", "en_US.UTF-8", "French French.qm"},
        {"", "", "", "zh_TW.UTF-8", "TraditionalChinese TraditionalChinese.qm"},
        {"", "", "", "es_MX.UTF-8", "Spanish -"},
        {"", "", "", "en_US.UTF-8", "- -"},
        {"", "", "", "C", "- -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case runs the probe as its own process, because the locale is taken from that
        // process's environment at start-up.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All four variables are removed first so the test machine's own settings cannot mix in;
        // an empty table entry leaves a variable unset.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        auto set = [&env](const char* name, const char* value) {
            if (*value)
                env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        };
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        QProcess probe;
        probe.setProcessEnvironment(env);
        // The probe gets the folder as its only argument and prints the pack name and the loaded
        // file, with "-" for either when there is none.
        probe.start(QStringLiteral(TESSALY_LANGUAGE_PROBE), {Q(program.Path())});
        // The probe gets 30 seconds to finish.
        ASSERT_TRUE(probe.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
        const QString expected = QString::fromLatin1(c.expected);
        // The expected line is "Name File". "Spanish -" means Spanish is chosen, but no Spanish
        // pack was placed, so no file loads.
        const QString file = expected.section(QLatin1Char(' '), 1);
        EXPECT_EQ(out.section(QLatin1Char(' '), 0, 0), expected.section(QLatin1Char(' '), 0, 0));
        // A file name in the table stands for its full path in the temporary folder; "-" is
        // compared as it is.
        EXPECT_EQ(out.section(QLatin1Char(' '), 1), file == QStringLiteral("-") ? file : Q(program.File(file.toStdString())));
    }
}

} // namespace
