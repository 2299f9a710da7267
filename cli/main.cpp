// tessaly: the printers' identification, settings files, NV images and
// firmware from the command line, on one printer or several at once.
#include "cli/cli_app.h"

#include <QCoreApplication>

#include <csignal>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A reader of the output that goes away (tessaly ... | head) ends the
    // writes with an error instead of killing the program mid-transfer.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return tessaly::cli::RunTessaly(args, stdout, stderr, ::isatty(STDERR_FILENO) == 1);
}
