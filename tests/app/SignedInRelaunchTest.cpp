// The signed-in road from outside: the real app program against the local server
// (push service included) and the real Secret Service keychain. The user signs in
// through a trip link, quits, and starts the app again three times; every launch must
// reach the signed-in home, register its push token and stay up.
#include "devserver/DevServer.h"
#include "devserver/DevServices.h"
#include "platform/UserDefaults.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// This is the first launch's one argument; later launches get none, so they can be signed in only
// through what that first run stored.
const QString signInLink
    = QStringLiteral("tavrocar://127.0.0.1/details?tripId=1001&deepLinkCode=482913");

class SignedInRelaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port asked for is 0, so the one in use is known only after this call; writeConfig()
        // reads it back from the server.
        ASSERT_TRUE(
            server.start(0, TestEnvironment::sourceDir() + QStringLiteral("/devserver/fixtures")));
        // Both counters only go up on a connection and ignore disconnects, so the test zeroes them
        // before a launch to count that launch alone.
        QObject::connect(&server.hub(), &DevHub::clientConnected, [this] { ++hubClients; });
        QObject::connect(&server.services(), &DevServices::pushClientRegistered,
            [this](const QString&) { ++pushClients; });
        home = TestEnvironment::freshDir(QStringLiteral("relaunch"));
        // This has to be the file the app opens itself: appEnvironment() points XDG_DATA_HOME at
        // the same .local/share, and the test both seeds this file and reads the app's token from
        // it.
        defaultsPath = home + QStringLiteral("/.local/share/Tavro/Tavro/defaults.ini");
        QDir().mkpath(QFileInfo(defaultsPath).path());
        // The tutorials were seen before.
        UserDefaults defaults(defaultsPath);
        defaults.set(QStringLiteral("sliderKey"), true);
        defaults.synchronize();
    }

    // The app's configuration with every service on this test's server.
    QString writeConfig() const
    {
        QFile local(TestEnvironment::sourceDir() + QStringLiteral("/config/local.ini"));
        EXPECT_TRUE(local.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(local.readAll());
        text.replace(QStringLiteral("127.0.0.1:8787"),
            QStringLiteral("127.0.0.1:") + QString::number(server.port()));
        const QString path = home + QStringLiteral("/local.ini");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        return path;
    }

    QProcessEnvironment appEnvironment(const QString& busAddress) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // keys() hands out a separate list, so entries can be removed inside the loop. TAVRO_
        // variables from the developer's shell would otherwise reach the app; TAVRO_CONFIG is set
        // after this loop for the same reason.
        for (const QString& name : env.keys()) {
            if (name.startsWith(QLatin1String("TAVRO_")))
                env.remove(name);
        }
        const QString runtime = home + QStringLiteral("/run");
        QDir().mkpath(runtime);
        // The XDG rules want the runtime directory open to its owner alone.
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("TAVRO_CONFIG"), writeConfig());
        return env;
    }

    // Builds a new UserDefaults for each call, because the value is written by another process
    // while the test polls. A missing key is no string and gives false.
    bool storedPushToken() const
    {
        return UserDefaults(defaultsPath).object(QStringLiteral("AppDeviceToken")).isString();
    }

    DevServer server;
    QString home;
    QString defaultsPath;
    int hubClients = 0;
    int pushClients = 0;
};

// Looks at the state first, as the exit status means something only for a finished process.
// Reading takes the output out of the process, so a second call would show only what came later.
QString describe(QProcess& app)
{
    QString what = app.state() == QProcess::Running ? QStringLiteral("still running")
        : app.exitStatus() == QProcess::CrashExit
        ? QStringLiteral("crashed (signal %1)").arg(app.exitCode())
        : QStringLiteral("exited with %1").arg(app.exitCode());
    return what + QStringLiteral("; its output ended with:\n")
        + QString::fromUtf8(app.readAll().right(3000));
}

TEST_F(SignedInRelaunch, StaysUpOnEveryLaunchWithTheRealKeychainAndPushService)
{
    // Lives outside the loop, so what the first launch puts in the keychain is still there for the
    // three relaunches.
    PrivateKeyring keyring;
    if (!keyring.start())
        GTEST_SKIP() << "no D-Bus session with gnome-keyring can be started here";
    const QProcessEnvironment env = appEnvironment(keyring.address);

    for (int launch = 0; launch < 4; ++launch) {
        SCOPED_TRACE(launch == 0 ? "sign-in launch" : "relaunch " + std::to_string(launch));
        server.clearRequests();
        hubClients = 0;
        pushClients = 0;
        // A new process object per launch; if an assertion leaves the test early, its destructor
        // ends the running app.
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(TAVRO_APP_BINARY),
            launch == 0 ? QStringList { signInLink } : QStringList {});
        ASSERT_TRUE(app.waitForStarted(10000));

        // Signed in at home: the hub accepted the stored token, the push service knows
        // the app and its token is stored; a relaunch also registered that token.
        const bool settled = waitFor(
            [&] {
                // A dead app ends the wait at once instead of using up the 60 seconds; the state
                // check after the wait then reports it as a failure.
                if (app.state() != QProcess::Running)
                    return true;
                // From the second launch on, the stored token is there from the start and would
                // prove nothing, so a relaunch has to show an AddToken request, counted since
                // clearRequests().
                const bool registered = launch == 0
                    ? storedPushToken()
                    : !server.requestsTo(QStringLiteral("/api/users/AddToken")).isEmpty();
                return hubClients > 0 && pushClients > 0 && registered;
            },
            60000);
        ASSERT_TRUE(settled) << describe(app).toStdString();
        ASSERT_EQ(app.state(), QProcess::Running) << describe(app).toStdString();

        app.terminate(); // quit
        if (!app.waitForFinished(10000)) {
            app.kill();
            app.waitForFinished(5000);
        }
    }
}

} // namespace
