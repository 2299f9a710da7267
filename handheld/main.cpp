#include "handheld/chand_app.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly-hand"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly/tessaly-hand.png")));

    tessaly::CHandApp app;
    app.InitInstance();
    return 0;
}
