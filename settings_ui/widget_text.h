#pragma once

#include "protocol/settings_lists.h"

#include <QString>

#include <string>

class QComboBox;
class QLabel;
class QObject;
class QWidget;

namespace tessaly {

// Printer texts are bytes in the printer's code page; the windows show them
// one byte per character (Latin-1) and give them back the same way. A
// character that has no single byte becomes 0xFF, which every check of a
// printer text refuses, so nothing typed is silently turned into another
// valid byte.
QString BytesToText(const std::string& bytes);
std::string TextToBytes(const QString& text);

// Ties a control to the label a user sees next to it: the label becomes its
// buddy and the label's text (without '&' and a trailing colon) its
// accessible name, so screen readers, tests and automation find it by that
// text.
void NameByLabel(QWidget* control, QLabel* label);
// The accessible name for a control without a separate label.
void NameControl(QWidget* control, const QString& visibleText);

// An entry of an editor list as the window shows it: its fixed texts
// translated as the window's own texts (the window's translation context),
// its numbered string from the string table.
QString EntryText(const ListEntry& entry, const QObject& window);
// Fills a list with the texts of its entries.
void FillList(QComboBox* list, const SettingsList& entries, const QObject& window);

} // namespace tessaly
