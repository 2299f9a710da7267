#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QLayout;
class QWidget;

namespace tessaly {

// Controls of the handheld's windows are sized for a finger: every button,
// list, edit, check box and radio button is at least this tall.
inline constexpr int kTouchHeight = 32;

// Makes a control touch-sized.
void TouchSize(QWidget* control);

// Lays a window out for a small screen: the body scrolls when the screen
// is smaller than it (every window stays usable from 240 x 320 and fits a
// 320 x 240 screen), the buttons stay visible below it. Returns the body's
// layout.
QBoxLayout* SmallScreenLayout(QDialog* window, QLayout* buttons);

// A label whose text may hold "\r\n" line breaks, tied to its control: the
// control's accessible name is the label's text on one line.
QLabel* LabelFor(QWidget* control, const QString& text, QWidget* parent);

// The one-line form of a control text ("\r\n" and "\n" become blanks, "&&"
// one '&').
QString OneLine(const QString& text);

} // namespace tessaly
