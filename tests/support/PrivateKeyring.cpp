/*
 * Ties a private D-Bus session to a child process: start launches it and takes the bus address
 * from its first output line, useInThisProcess exports that address, and the destructor ends the
 * child. forThisProcess does the first two once and hands out the shared result.
 */
#include "tests/support/PrivateKeyring.h"

#include "tests/support/TestEnvironment.h"

#include <QStandardPaths>

bool PrivateKeyring::start()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        return false;
    // Standard error stays out of what readLine returns, so a warning cannot be taken for the
    // address.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Prints the bus address, then lives until its input closes.
    process.start(QStringLiteral("dbus-run-session"),
        { QStringLiteral("--"), QStringLiteral("bash"),
            TestEnvironment::sourceDir() + QStringLiteral("/scripts/in-keyring.sh"),
            QStringLiteral("bash"), QStringLiteral("-c"),
            QStringLiteral("printf '%s\\n' \"$DBUS_SESSION_BUS_ADDRESS\"; cat >/dev/null") });
    if (!waitFor([this] { return process.canReadLine(); }, 60000))
        return false;
    address = QString::fromUtf8(process.readLine()).trimmed();
    return !address.isEmpty();
}

void PrivateKeyring::useInThisProcess() const
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
}

PrivateKeyring* PrivateKeyring::forThisProcess()
{
    // The initializer runs once per process, so a failed start is remembered as nullptr and not
    // tried again.
    static PrivateKeyring* shared = [] {
        auto* keyring = new PrivateKeyring; // lives as long as the process
        if (!keyring->start()) {
            delete keyring;
            return static_cast<PrivateKeyring*>(nullptr);
        }
        keyring->useInThisProcess();
        return keyring;
    }();
    return shared;
}

PrivateKeyring::~PrivateKeyring()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // End of input ends the child's cat, which lets the session close by itself before kill is
    // needed.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
