#include "handheld/chand_app.h"
#include "link/wire_trace.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // TESSALY_TRACE=FILE records the link's traffic; a file that cannot be
    // opened is no reason not to run.
    std::string traceMessage;
    tessaly::WireTrace::InstallRequested(std::string(), traceMessage);
    if (!traceMessage.empty())
        std::fprintf(stderr, "tessaly-hand: TESSALY_TRACE: %s\n", traceMessage.c_str());

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly-hand"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly/tessaly-hand.png")));

    tessaly::CHandApp app;
    app.InitInstance();
    return 0;
}
