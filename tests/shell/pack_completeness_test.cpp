// Every language pack translates every text of tessaly-desk, and keeps what
// the program relies on: the format placeholders, the line breaks and the
// '&' accelerator of each source text. The source texts are those lupdate
// finds in the program's folders now, so a text added without bringing the
// packs up to date fails here.
#include "fakes/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <utility>

#if !defined(TESSALY_LUPDATE) || !defined(TESSALY_SOURCE_ROOT)
#error "TESSALY_LUPDATE must name the lupdate program, TESSALY_SOURCE_ROOT the source folder"
#endif

namespace {

// One entry of a .ts catalogue, with the translation state taken from the type attribute.
struct Message {
    QString source;
    QString translation;
    bool unfinished = false;
    bool gone = false; // obsolete or vanished
};

// (context, source) -> message
using Catalogue = std::map<std::pair<QString, QString>, Message>;

// The text of the element just opened. Control characters such as the CR of
// "\r\n" are written as <byte value="xd"/> inside it.
QString ReadText(QXmlStreamReader& xml)
{
    // depth counts the elements opened inside the current one, so reading stops at its own end
    // tag. A byte element adds the character its value gives: hex after an 'x', otherwise decimal,
    // so "xd" adds 13. Values that do not parse add nothing.
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
                if (ok)
                    text += QChar(char16_t(code));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

Catalogue ReadCatalogue(const QString& path, QString* error)
{
    // If the file cannot be opened, error is set and the catalogue comes back empty.
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Opening a context clears the previous name, so messages are never filed under the
            // preceding context's name.
            if (xml.name() == QLatin1String("context"))
                context.clear();
            else if (xml.name() == QLatin1String("name"))
                context = ReadText(xml);
            else if (xml.name() == QLatin1String("message"))
                message = Message{};
            else if (xml.name() == QLatin1String("source"))
                message.source = ReadText(xml);
            else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // The type attribute decides the state: "unfinished" marks a draft, while
                // "obsolete" and "vanished" mark texts no longer in use.
                message.unfinished = type == QLatin1String("unfinished");
                message.gone = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                message.translation = ReadText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Each message is stored at its end tag under (context, source); a later duplicate
            // overwrites an earlier one.
            catalogue[{context, message.source}] = message;
        }
    }
    // On a parse error, the message is reported and whatever was read before it is still returned.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return catalogue;
}

// Format placeholders: Qt's %1-%99 and %n, and the printf conversions.
QStringList Placeholders(const QString& text)
{
    // Matches Qt's %1 to %99 (optionally with L), %n, a literal %%, and printf conversions with
    // flags, width, precision and length. The result is sorted, so a translation may reorder
    // placeholders but must keep the same ones with the same counts: "%1 ist %1" and "%1 is %2"
    // differ.
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9][0-9]?|n|%|[-+ #0]*[0-9]*(?:\\.[0-9]+)?[lh]*[dsucxXf])"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Accelerator marks: a single '&' before a character; "&&" shows an '&'.
int Accelerators(const QString& text, bool* dangling)
{
    // "&&" is skipped as one literal '&'. A single '&' at the end or before whitespace still
    // counts but sets dangling; "Info &" gives 1 with dangling set.
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i + 1 >= text.size() || text[i + 1].isSpace())
            *dangling = true;
        ++count;
    }
    return count;
}

QString Describe(const std::pair<QString, QString>& key)
{
    return key.first + QStringLiteral(" / \"") + key.second + QStringLiteral("\"");
}

// The texts of the program as they are now: lupdate run over its folders
// into a fresh source file, once per test run.
struct ProgramTexts {
    Catalogue texts;
    QString error;
};

const ProgramTexts& CurrentTexts()
{
    // A static local initialised by a lambda, so lupdate runs once per test run however many tests
    // ask for the texts.
    static const ProgramTexts current = [] {
        ProgramTexts result;
        tessaly::test::TempDir temp;
        const QString reference = QString::fromStdString(temp.File("reference.ts"));
        // -no-obsolete and -locations none keep only the current texts without source positions;
        // only .cpp and .h files are scanned.
        QStringList args{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                         QStringLiteral("-extensions"), QStringLiteral("cpp,h")};
        // TESSALY_TRANSLATED_DIRS is a comma-separated list of folders relative to the source
        // root.
        for (const QString& dir : QStringLiteral(TESSALY_TRANSLATED_DIRS).split(QLatin1Char(',')))
            args << QStringLiteral(TESSALY_SOURCE_ROOT "/") + dir;
        args << QStringLiteral("-ts") << reference;
        QProcess lupdate;
        lupdate.start(QStringLiteral(TESSALY_LUPDATE), args);
        // A run over 120 seconds, a crash or a non-zero exit all count as failure, and lupdate's
        // error output becomes the error.
        if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit ||
            lupdate.exitCode() != 0) {
            result.error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
            return result;
        }
        // The reference file is read before the temporary folder goes out of scope at the end of
        // the lambda.
        result.texts = ReadCatalogue(reference, &result.error);
        return result;
    }();
    return current;
}

const QString kPackDir = QStringLiteral(TESSALY_SOURCE_ROOT "/shell/translations");

TEST(PackCompleteness, TheProgramHasTextsToTranslate)
{
    const ProgramTexts& sources = CurrentTexts();
    ASSERT_TRUE(sources.error.isEmpty()) << sources.error.toStdString();
    // The numbered strings alone are more than a hundred.
    EXPECT_GT(sources.texts.size(), 100u);
}

TEST(PackCompleteness, EveryPackTranslatesEveryTextAndKeepsItsForm)
{
    const ProgramTexts& sources = CurrentTexts();
    ASSERT_TRUE(sources.error.isEmpty()) << sources.error.toStdString();
    const QStringList packs = QDir(kPackDir).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // The number of .ts files is fixed, so adding or removing a pack also means changing this
    // count.
    EXPECT_EQ(packs.size(), 11) << packs.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : packs) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        const Catalogue pack = ReadCatalogue(kPackDir + QLatin1Char('/') + name, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        int faults = 0;
        // Every fault is counted, but only the first 20 per pack are listed, so a badly outdated
        // pack does not flood the output.
        auto fault = [&faults](const QString& what) {
            if (++faults <= 20)
                ADD_FAILURE() << what.toStdString();
        };
        // Only the program's current texts are checked; extra entries in a pack do not fail.
        for (const auto& [key, source] : sources.texts) {
            const auto it = pack.find(key);
            if (it == pack.end()) {
                fault(QStringLiteral("missing: ") + Describe(key));
                continue;
            }
            const Message& m = it->second;
            // An entry that is missing, unfinished, obsolete, vanished or empty skips the form
            // checks, since there is no translation to compare.
            if (m.unfinished || m.gone || m.translation.isEmpty()) {
                fault(QStringLiteral("not translated: ") + Describe(key));
                continue;
            }
            if (Placeholders(m.translation) != Placeholders(key.second))
                fault(QStringLiteral("placeholders differ: ") + Describe(key) + QStringLiteral(" -> ") + m.translation);
            // LF and CR are counted separately, so a "\r\n" in the source needs both in the
            // translation.
            if (m.translation.count(QLatin1Char('\n')) != key.second.count(QLatin1Char('\n')) ||
                m.translation.count(QLatin1Char('\r')) != key.second.count(QLatin1Char('\r')))
                fault(QStringLiteral("line breaks differ: ") + Describe(key) + QStringLiteral(" -> ") + m.translation);
            bool dangling = false;
            // Both calls share one dangling flag, so a dangling '&' in either the translation or
            // its source text marks the entry.
            if (Accelerators(m.translation, &dangling) != Accelerators(key.second, &dangling) || dangling)
                fault(QStringLiteral("accelerator differs: ") + Describe(key) + QStringLiteral(" -> ") + m.translation);
        }
        EXPECT_EQ(faults, 0) << "entries at fault (the first 20 are listed)";
    }
}

// The checks themselves catch what they are for.
TEST(PackChecks, FindPlaceholdersLineBreaksAndAccelerators)
{
    EXPECT_EQ(Placeholders(QStringLiteral("%1 is %2")), (QStringList{QStringLiteral("%1"), QStringLiteral("%2")}));
    // "%%" is found like any other placeholder, and sorting puts it before "%d" and "%s".
    EXPECT_EQ(Placeholders(QStringLiteral("%s : %d %%")),
              (QStringList{QStringLiteral("%%"), QStringLiteral("%d"), QStringLiteral("%s")}));
    EXPECT_NE(Placeholders(QStringLiteral("%1 ist %1")), Placeholders(QStringLiteral("%1 is %2")));
    bool dangling = false;
    EXPECT_EQ(Accelerators(QStringLiteral("&About Tessaly"), &dangling), 1);
    EXPECT_EQ(Accelerators(QStringLiteral("Print && Save"), &dangling), 0);
    EXPECT_FALSE(dangling);
    EXPECT_EQ(Accelerators(QStringLiteral("Info &"), &dangling), 1);
    EXPECT_TRUE(dangling);
}

} // namespace
