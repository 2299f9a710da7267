/*
 * Parses the command line before any window-system object exists. It answers errors with exit
 * status 2 and --help or --version with 0, all without a display. Otherwise it installs the
 * requested wire trace, creates the QApplication and sets the program's name, version, desktop
 * file name and icon. It then hands the --firmware choice to CVellUtilityApp and runs it.
 */
#include "link/wire_trace.h"
#include "shell/vell_utility_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    // The command line is read before the window system is opened, so that
    // --help, --version and mistakes are answered without a display.
    QStringList arguments;
    // parse() takes a list of strings, whereas process() would need an application object that
    // does not exist yet.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configures portable thermal printers: memory switches, NV "
                                                    "images and firmware."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Show the \"Firmware Manager\" button, which sends a firmware "
                                                     "file (*.fls) to the printer."));
    parser.addOption(firmware);
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Record every byte sent to and received from the printer in FILE, "
                                                  "one line each with time, direction, hex and text (for support "
                                                  "cases). The environment variable TESSALY_TRACE=FILE does the "
                                                  "same."),
                                   QStringLiteral("FILE"));
    parser.addOption(trace);
    // Any positional argument counts as an error. "tessaly-desk foo" leaves errorText empty, so
    // the message becomes "Unexpected argument 'foo'." and the exit status is 2.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.errorText().isEmpty()
                                    ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                                    : parser.errorText();
        std::fprintf(stderr, "tessaly-desk: %s\nTry 'tessaly-desk --help'.\n", qPrintable(problem));
        return 2;
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("tessaly-desk"))),
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tessaly-desk %s\n", TESSALY_VERSION);
        return 0;
    }

    // A trace file that cannot be opened is no reason not to run.
    std::string traceMessage;
    // The option's value is empty when --trace is absent. Any message from the install is printed,
    // and the program goes on to run.
    tessaly::WireTrace::InstallRequested(parser.value(trace).toLocal8Bit().toStdString(), traceMessage);
    if (!traceMessage.empty())
        std::fprintf(stderr, "tessaly-desk: %s\n", traceMessage.c_str());

    // The application is created only here, after every early exit, so that those exits need no
    // display.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly-desk"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    // The desktop file name lets the desktop match the window to its launcher entry.
    QApplication::setDesktopFileName(QStringLiteral("tessaly-desk"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly/tessaly-desk.png")));

    tessaly::DeskOptions options;
    options.firmwareManager = parser.isSet(firmware);
    // The only command-line choice the application receives is whether the Firmware Manager button
    // is shown.
    tessaly::CVellUtilityApp app(options);
    app.InitInstance();
    return 0;
}
