#include "shell/vell_utility_app.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly-desk"));
    QApplication::setDesktopFileName(QStringLiteral("tessaly-desk"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly/tessaly-desk.png")));

    tessaly::CVellUtilityApp app;
    app.InitInstance();
    return 0;
}
