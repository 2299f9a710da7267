/*
 * Converts between printer byte strings and the Latin-1 text that widgets show, and builds the
 * texts and accessible names that windows give their controls. The byte conversions work one
 * character per byte in both directions. NameControl strips mnemonic markers and a trailing colon
 * from visible text. EntryText and FillList join an entry's translated fixed texts around its
 * numbered string.
 */
#include "settings_ui/widget_text.h"

#include "support/ui/string_text.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace tessaly {

QString BytesToText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string TextToBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // A character above 0xFF has no Latin-1 byte: 'é' (0xE9) stays 0xE9, while '€' (0x20AC)
    // becomes 0xFF.
    for (const QChar c : text)
        bytes.push_back(static_cast<char>(c.unicode() <= 0xFF ? c.unicode() : 0xFF));
    return bytes;
}

void NameControl(QWidget* control, const QString& visibleText)
{
    // A single '&' marks the mnemonic and is not shown; "&&" shows one '&'.
    QString name;
    // For "Save && &Quit: " this gives "Save & Quit: ". Trimming and removing the colon then leave
    // "Save & Quit".
    for (qsizetype i = 0; i < visibleText.size(); ++i) {
        if (visibleText[i] == QLatin1Char('&')) {
            if (i + 1 < visibleText.size() && visibleText[i + 1] == QLatin1Char('&'))
                name += QLatin1Char('&');
            else
                continue;
            // Steps past the second '&' of the pair so that it is not read as a new marker.
            ++i;
            continue;
        }
        name += visibleText[i];
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    control->setAccessibleName(name.trimmed());
}

QString EntryText(const ListEntry& entry, const QObject& window)
{
    const auto fixed = [&window](const char* text) {
        // An empty fixed text gives an empty string without a lookup. Any other is translated in
        // the context of the window's own class.
        return *text ? window.metaObject()->tr(text, nullptr) : QString();
    };
    // A stringId of 0 means the entry has only its fixed texts.
    return fixed(entry.before) + (entry.stringId ? StringText(entry.stringId) : QString()) + fixed(entry.after);
}

void FillList(QComboBox* list, const SettingsList& entries, const QObject& window)
{
    // Clearing first means a refill replaces the items instead of appending to them.
    list->clear();
    for (const ListEntry& entry : entries)
        list->addItem(EntryText(entry, window));
}

void NameByLabel(QWidget* control, QLabel* label)
{
    label->setBuddy(control);
    NameControl(control, label->text());
}

} // namespace tessaly
