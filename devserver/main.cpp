#include "devserver/DevRidesRoad.h"
#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavro-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in for the Tavro marketplace server."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."), QStringLiteral("N"),
        QStringLiteral("8787"));
    const QCommandLineOption fixturesOption(QStringLiteral("fixtures"),
        QStringLiteral("Folder of fixture files."), QStringLiteral("DIR"));
    const QCommandLineOption stateOption(QStringLiteral("state"),
        QStringLiteral("File keeping issued tokens and registered accounts between runs."),
        QStringLiteral("FILE"));
    parser.addOption(portOption);
    parser.addOption(stateOption);
    parser.addOption(fixturesOption);
    const QCommandLineOption simulateRidesOption(QStringLiteral("simulate-rides"),
        QStringLiteral("A simulated captain takes and drives the instant rides passengers post."));
    parser.addOption(simulateRidesOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "tavro-devserver: --port needs a number from 0 to 65535\n");
        return 2;
    }
    DevServer server;
    server.setLogging(true);
    if (parser.isSet(stateOption))
        server.state().setStateFile(parser.value(stateOption));
    server.rides().setSimulating(parser.isSet(simulateRidesOption));
    if (!server.start(quint16(port), parser.value(fixturesOption))) {
        std::fprintf(stderr, "tavro-devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::fprintf(stderr, "tavro-devserver listening on %s (fixtures %s)\n",
        qPrintable(server.origin()), qPrintable(server.fixturesDir()));
    return app.exec();
}
