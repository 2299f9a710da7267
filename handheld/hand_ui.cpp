#include "handheld/hand_ui.h"

#include "settings_ui/widget_text.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// A scroll area asks for little room of its own, so a window around one
// would open smaller than its content on any screen. At its first showing
// the window takes the room its body and buttons need, as far as the
// screen allows; the body scrolls only when the screen is smaller.
class OpenAtContentSize final : public QObject {
public:
    OpenAtContentSize(QDialog* window, QScrollArea* scroll) : QObject(window), scroll_(scroll) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        window->removeEventFilter(this);
        // A size the program gave, or the window manager's maximising, stays.
        if (window->testAttribute(Qt::WA_Resized) || window->isMaximized() || window->isFullScreen())
            return false;
        const QSize body = scroll_->widget()->sizeHint();
        const QSize around = window->sizeHint() - scroll_->sizeHint(); // margins and buttons
        QSize want(body.width() + around.width() + scroll_->verticalScrollBar()->sizeHint().width(),
                   body.height() + around.height());
        want = want.expandedTo(window->size());
        if (const QScreen* screen = window->screen())
            want = want.boundedTo(screen->availableGeometry().size());
        window->resize(want);
        return false;
    }

private:
    QScrollArea* scroll_;
};

} // namespace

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
    window->installEventFilter(new OpenAtContentSize(window, scroll));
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
