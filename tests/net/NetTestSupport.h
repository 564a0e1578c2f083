#pragma once

#include "devserver/DevServer.h"
#include "net/JsonReader.h"
#include "net/NetHooks.h"
#include "tests/support/MemoryKeychain.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

// A small record to decode replies into: every member optional, as most models are.
struct TestRecord {
    std::optional<qint64> id;
    std::optional<QString> name;

    static std::optional<TestRecord> fromJson(const QJsonValue& v);
    QJsonObject toJson() const;
    bool operator==(const TestRecord&) const = default;
};

// Hooks that count what the shell would have been asked to do.
struct HookLog {
    int sessionTimeouts = 0;
    int keyRefreshes = 0;
    QString requestKey;
};

// Every net test: an in-memory keychain, hooks that record into log, and the API
// origin pointing at a local server (started on demand).
class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the in-process server and points the API origin at it.
    DevServer& server();
    void setOrigin(const QString& origin);
    void setToken(const std::optional<QString>& token);

    std::shared_ptr<MemoryKeychain> keychain;
    std::shared_ptr<HookLog> log;

private:
    std::unique_ptr<DevServer> devServer;
    QString origin = QStringLiteral("http://127.0.0.1:9");
};
