/*
 * Starts the local server from the command line: the options are parsed and checked first, then
 * applied to the server, which is started before the event loop runs. The exit code is 2 for a bad
 * port and 1 when the server cannot start.
 */
#include "devserver/DevPrebookRoad.h"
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
    const QCommandLineOption simulateOption(QStringLiteral("simulate-rides"),
        QStringLiteral(
            "Simulated captains and passengers act by themselves (offers, chats, rides)."));
    parser.addOption(simulateOption);
    parser.addOption(portOption);
    parser.addOption(stateOption);
    parser.addOption(fixturesOption);
    // For --help or an unknown option, process() prints its text and ends the program here, before
    // a server exists.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The range has to be checked before the cast to quint16 below: 65536 would wrap to 0, which
    // asks for a free port instead of failing.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "tavro-devserver: --port needs a number from 0 to 65535\n");
        return 2;
    }
    DevServer server;
    server.setLogging(true);
    if (parser.isSet(stateOption))
        server.state().setStateFile(parser.value(stateOption));
    if (parser.isSet(simulateOption))
        server.chat().setAnswerDelay(3000);
    // Set in both cases, unlike the chat delay, which keeps its own default unless rides are
    // simulated.
    server.rides().setSimulating(parser.isSet(simulateOption));
    if (!server.start(quint16(port), parser.value(fixturesOption))) {
        std::fprintf(stderr, "tavro-devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // The prebooking simulation is handed the server itself and begins only once start() has
    // succeeded.
    if (parser.isSet(simulateOption))
        server.prebook().simulate(server);
    std::fprintf(stderr, "tavro-devserver listening on %s (fixtures %s)\n",
        qPrintable(server.origin()), qPrintable(server.fixturesDir()));
    return app.exec();
}
