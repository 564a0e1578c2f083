// Shared main of every test executable: an offscreen QApplication and a private
// HOME, so that no test touches the user's own files.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "devserver/DevServer.h"
#include "platform/NetworkActivity.h"
#include "tests/support/TestEnvironment.h"
#include "ui/Accessibility.h"
#include "ui/ScreenFeedback.h"

namespace {
// A crash in a test program prints where it happened, so a rare one under a loaded
// parallel run can be traced from the log alone.
void printBacktrace(int signal)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    const char header[] = "\n*** crashed, backtrace:\n";
    [[maybe_unused]] auto written = write(STDERR_FILENO, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGSEGV, printBacktrace);
    std::signal(SIGABRT, printBacktrace);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine's sandbox cannot start as root (containers, CI); ./test does the same.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavro-test-XXXXXX"));
    const QByteArray root = home.path().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_STATE_HOME", root + "/.local/state");
    // A private runtime folder (sockets such as the single-instance one live there).
    const QString runtime = home.path() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(
        runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // The local server's "today", from which its sample trips are dated: fixed, so that
    // lists, assertions and gallery pictures stay the same from day to day.
    qputenv("TAVRO_DEVSERVER_TODAY", "2024-03-07");
    qputenv("QT_LOGGING_RULES",
        qgetenv("QT_LOGGING_RULES").isEmpty() ? "qt.*=false" : qgetenv("QT_LOGGING_RULES"));

    // As the app: the web engine's plugin needs shared GL contexts from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavro"));
    QApplication::setApplicationName(QStringLiteral("TavroTests"));
    TestEnvironment::setHome(home.path());
    // As the shell: screens show their banners and loader through the UI layer.
    ScreenFeedback::installHooks();
    // The local server's waits cover what the app has in flight.
    DevServer::setAppActivity([] {
        DevAppActivity activity;
        activity.exchangesInFlight = NetworkActivity::exchangesInFlight();
        for (const NetworkActivity::HubStream& stream : NetworkActivity::hubStreams())
            activity.hubStreams.append(
                { stream.connectionToken, stream.bytesSent, stream.bytesReceived });
        return activity;
    });
    // As the app's start: views are described by the app's own descriptions from their
    // first query on, also before a test's reader starts.
    Accessibility::install();

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
