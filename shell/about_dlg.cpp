/*
 * Builds the About dialog: an icon at the style's message-box icon size beside the program name,
 * and an OK button that accepts the dialog. The layout fixes the dialog to its contents' size.
 */
#include "shell/about_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tessaly {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(tr("About Tessaly"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    // Taking the size from the style makes the icon match the icons of the platform's message
    // boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(QIcon(QStringLiteral(":/tessaly/tessaly-desk.png")).pixmap(size, size));
    auto* text = new QLabel(tr("Tessaly "), this);
    text->setObjectName(QStringLiteral("aboutText"));
    // Plain text format keeps a translated name from being read as rich text.
    text->setTextFormat(Qt::PlainText);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleName(ok->text());
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addWidget(ok, 0, Qt::AlignRight);
    // The dialog keeps the size its layout needs, and the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tessaly
