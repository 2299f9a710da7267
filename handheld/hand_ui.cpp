#include "handheld/hand_ui.h"

#include "settings_ui/widget_text.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tessaly {

void TouchSize(QWidget* control)
{
    control->setMinimumHeight(kTouchHeight);
}

QBoxLayout* SmallScreenLayout(QDialog* window, QLayout* buttons)
{
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(4, 4, 4, 4);
    bodyLayout->setSpacing(4);
    scroll->setWidget(body);

    auto* top = new QVBoxLayout(window);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(2);
    top->addWidget(scroll, 1);
    if (buttons)
        top->addLayout(buttons);
    return bodyLayout;
}

QString OneLine(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QLabel* LabelFor(QWidget* control, const QString& text, QWidget* parent)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* label = new QLabel(shown, parent);
    label->setBuddy(control);
    NameControl(control, OneLine(text));
    return label;
}

} // namespace tessaly
