// The official JavaScript SignalR client against the devserver's hub: proof that the hub
// speaks the protocol, so that the app's own client can be tested against it.
#include "devserver/DevServer.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The parameter is a transport name used three ways: to set up the hub, as an argument to the
// script and as the test's name suffix.
class SignalrConformanceTest : public ::testing::TestWithParam<const char*> { };

TEST_P(SignalrConformanceTest, OfficialClientReceivesAndInvokes)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed";
    const QString modules = TestEnvironment::buildDir() + QStringLiteral("/node/node_modules");
    if (!QFileInfo::exists(modules + QStringLiteral("/@microsoft/signalr/package.json")))
        GTEST_SKIP() << "@microsoft/signalr is not installed in " << modules.toStdString()
                     << " (./test installs it)";

    DevServer server;
    ASSERT_TRUE(server.start());
    // Done before the client starts, so that the long-polling run has no WebSocket to connect
    // with.
    if (QString(GetParam()) == QLatin1String("LongPolling"))
        server.hub().setWebSocketsEnabled(false);

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The modules are in the build directory, which node would not search when resolving a require
    // from the script's own folder.
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::SeparateChannels);
    client.start(node,
        { TestEnvironment::sourceDir() + QStringLiteral("/tests/devserver/signalr-conformance.js"),
            server.origin(), QString::fromLatin1(GetParam()) });
    ASSERT_TRUE(client.waitForStarted(5000));

    // The update must wait until the hub counts the client, or it could go out with nobody there
    // to receive it. waitFor lets this process keep handling events meanwhile.
    const bool connected = waitFor([&] { return server.hub().clientCount() == 1; }, 20000);
    // Ending the client first lets the failure message below include all it wrote to stderr.
    if (!connected) {
        client.kill();
        client.waitForFinished(2000);
    }
    ASSERT_TRUE(connected) << client.readAllStandardError().toStdString();

    server.hub().send(QStringLiteral("ReceiveTripUpdate"),
        { QJsonObject { { "TripId", 42 }, { "TripStatusId", 3 } } });
    EXPECT_TRUE(waitFor([&] { return client.state() == QProcess::NotRunning; }, 20000));
    if (client.state() != QProcess::NotRunning) {
        client.kill();
        client.waitForFinished(2000);
    }
    const QByteArray out = client.readAllStandardOutput();
    EXPECT_EQ(client.exitCode(), 0)
        << out.toStdString() << client.readAllStandardError().toStdString();
    // QJsonObject keeps its keys sorted, so TripId comes before TripStatusId and the text can be
    // matched exactly.
    EXPECT_TRUE(out.contains("RECEIVED {\"TripId\":42,\"TripStatusId\":3}")) << out.toStdString();
    EXPECT_TRUE(out.contains("COMPLETED")) << out.toStdString();

    const QList<DevInvocation> received = server.hub().received();
    // Has to be an ASSERT, as the lines below index element 0.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].target, "SendDriverLocation");
    // In SignalR an invocation carries an id when its caller awaits a completion, so this tells an
    // invoke from a one-way send.
    EXPECT_FALSE(received[0].invocationId.isEmpty());
    EXPECT_EQ(received[0].arguments[0].toObject().value("TripId").toInt(), 42);
    EXPECT_EQ(server.hub().authorizationHeaders().value(0), QByteArray("Bearer conformance-token"));
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, so a value added here
// must keep to them.
INSTANTIATE_TEST_SUITE_P(Transports, SignalrConformanceTest,
    ::testing::Values("WebSockets", "LongPolling"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
