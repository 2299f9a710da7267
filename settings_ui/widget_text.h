#pragma once

#include <QString>

#include <string>

class QLabel;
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

} // namespace tessaly
