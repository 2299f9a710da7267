#include "shell/vell_utility_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly-desk"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tessaly-desk"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly/tessaly-desk.png")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configures portable thermal printers: memory switches, NV "
                                                    "images and firmware."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Show the \"Firmware Manager\" button, which sends a firmware "
                                                     "file (*.fls) to the printer."));
    parser.addOption(firmware);
    // Unknown options and stray arguments end the program with a message.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(1);

    tessaly::DeskOptions options;
    options.firmwareManager = parser.isSet(firmware);
    tessaly::CVellUtilityApp app(options);
    app.InitInstance();
    return 0;
}
