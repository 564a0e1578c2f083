/*
 * Exercises plugin loading through PluginLoader and through the classes built on it, with the
 * plugins present and with chosen ones made to count as missing. Two scoped helpers carry the
 * state: LogCapture routes Qt's messages into one shared list, and Missing overrides a plugin
 * until it is destroyed. Tests that use both create the LogCapture first, so the plugins come back
 * before the previous message handler does.
 */
#include "platform/PluginLoader.h"
#include "platform/CameraDevices.h"
#include "platform/HttpClient.h"
#include "platform/HubWebSocketTransport.h"
#include "platform/NetworkBackend.h"
#include "platform/PhoneNumbers.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/StringExtensions.h"
#include "tests/support/TestEnvironment.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// A Qt message handler is a plain function pointer without user data, so the messages go to a
// global. It is emptied when a LogCapture starts, not when it ends.
QStringList logged;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged.append(message);
}

// Captures what is logged while it lives.
struct LogCapture {
    QtMessageHandler previous;
    LogCapture()
    {
        logged.clear();
        // The call returns the handler it displaces, which the destructor puts back. Until then
        // messages are not passed on to it.
        previous = qInstallMessageHandler(&capture);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
};

// Makes a plugin count as missing while it lives.
struct Missing {
    QString name;
    explicit Missing(const QString& name)
        : name(name)
    {
        // A null instance under the name makes every lookup come back empty. The destructor lifts
        // this again, so later tests find the real plugin.
        PluginLoader::replace(name, nullptr);
    }
    ~Missing() { PluginLoader::reset(name); }
};

} // namespace

TEST(PluginLoader, AMissingPluginIsNullAndLogsOneLine)
{
    LogCapture log;
    EXPECT_FALSE(PluginLoader::instance(QStringLiteral("tavro_nosuchplugin")));
    EXPECT_FALSE(PluginLoader::load<PhoneNumbers>(QStringLiteral("tavro_nosuchplugin")));
    // The name was asked for twice, untyped and through load(), yet one line is expected.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(
        logged.first().startsWith(QStringLiteral("plugin tavro_nosuchplugin not available:")))
        << logged.first().toStdString();
}

TEST(PluginLoader, NamesThatLeaveThePluginFolderAreRefused)
{
    LogCapture log;
    // A path that climbs out, an absolute path, a subfolder and an empty name: four refusals,
    // hence four logged lines.
    for (const QString& name : { QStringLiteral("../plugins/tavro_phonenumbers"),
             QStringLiteral("/usr/lib/tavro_phonenumbers"), QStringLiteral("plugins/tavro_pdf"),
             QString() })
        EXPECT_FALSE(PluginLoader::instance(name)) << name.toStdString();
    EXPECT_EQ(logged.size(), 4);
}

TEST(PluginLoader, LoadsEachPluginOnceAcrossThreads)
{
    // Sized before the threads start, so each thread writes its own element without a lock and the
    // vector never reallocates. The elements are read after the joins.
    std::vector<PhoneNumbers*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = PhoneNumbers::shared(); });
    for (std::thread& t : threads)
        t.join();
    // Without this check, eight null results would pass as equal.
    ASSERT_TRUE(seen.front());
    for (PhoneNumbers* numbers : seen)
        EXPECT_EQ(numbers, seen.front());
    // An instance of another interface is not taken for this one.
    EXPECT_FALSE(PluginLoader::load<CameraDevices>(PhoneNumbers::pluginName));
}

TEST(PluginLoader, EveryBuiltPluginLoads)
{
    // The names go to instance() untyped, so this shows that each plugin loads, not which
    // interface it offers.
    for (const QString& name :
        { PhoneNumbers::pluginName, CameraDevices::pluginName, SecretServiceKeychain::pluginName,
            NetworkBackend::pluginName, QStringLiteral("tavro_pdf") })
        EXPECT_TRUE(PluginLoader::instance(name)) << name.toStdString();
}

TEST(PluginLoader, WithoutThePluginsCallersCarryOn)
{
    LogCapture log;
    {
        // The braces end the override before the same text is tried again. The number must then be
        // found, so a plugin's absence may not stick in the caller.
        Missing phones(PhoneNumbers::pluginName);
        EXPECT_TRUE(StringExtensions::phoneNumbers(QStringLiteral("Call 0551234567")).isEmpty());
    }
    EXPECT_EQ(StringExtensions::phoneNumbers(QStringLiteral("Call 0551234567")),
        QStringList { QStringLiteral("0551234567") });
    {
        Missing cameras(CameraDevices::pluginName);
        EXPECT_FALSE(CameraDevices::shared());
    }
    // Declared before the keychain and alive to the end of the test, so all three calls below meet
    // the missing plugin.
    Missing secrets(SecretServiceKeychain::pluginName);
    SecretServiceKeychain keychain;
    EXPECT_FALSE(keychain.write({ QStringLiteral("svc"), QStringLiteral("acc"), "secret", {} }));
    EXPECT_FALSE(keychain.read(QStringLiteral("svc"), QStringLiteral("acc")));
    EXPECT_FALSE(keychain.remove(QStringLiteral("svc"), QStringLiteral("acc")));
    // Reported once, not on every call.
    EXPECT_EQ(logged.filter(QStringLiteral("Keychain unavailable")).size(), 1);
}

TEST(PluginLoader, WithoutTheNetworkEveryExchangeFailsLater)
{
    LogCapture log;
    Missing network(NetworkBackend::pluginName);
    HttpClient client;
    // Filled by the callback through a reference, so it has to stay in scope until the answer has
    // come.
    std::optional<HttpResponse> response;
    client.send(HttpClient::prepare("http://127.0.0.1:1/x", {}, 1000), "GET", QByteArray(), &client,
        [&](const HttpResponse& r) { response = r; });
    // Answered after send() has returned, as a reply would be.
    EXPECT_FALSE(response);
    ASSERT_TRUE(waitFor([&] { return response.has_value(); }));
    // No status but an error: callers see a failed transport, not an HTTP answer.
    EXPECT_FALSE(response->hasStatus());
    EXPECT_NE(response->error, HttpError::none);

    HubWebSocketTransport transport;
    std::optional<QString> closed;
    // Connected before open(), so the signal is not missed however early it comes.
    QObject::connect(&transport, &HubTransport::closed, [&](const QString& e) { closed = e; });
    transport.open(QUrl(QStringLiteral("ws://127.0.0.1:1/hub")), {});
    ASSERT_TRUE(waitFor([&] { return closed.has_value(); }));
    EXPECT_TRUE(closed->startsWith(QStringLiteral("WebSocket failed"))) << closed->toStdString();
}
