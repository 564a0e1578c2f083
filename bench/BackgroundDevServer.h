#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

class DevServer;

// The local marketplace server on its own thread and event loop, for benchmarks that
// wait on a child process and so cannot spin the main event loop.
class BackgroundDevServer {
public:
    BackgroundDevServer();
    ~BackgroundDevServer();
    bool isRunning() const { return port != 0; }
    QString origin() const;
    // An INI file like config/local.ini pointing the app at this server.
    QString writeConfig(const QString& folder) const;
    // A child app's environment: a private home in folder, the configuration written there
    // (with extraConfig appended) and the platform the bench runs on.
    QList<QByteArray> childEnvironment(
        const QString& folder, const QByteArray& extraConfig = {}) const;
    // A bearer token for a sample user, issued on the server's thread.
    QString issueToken(int userId) const;
    // The sample user's record as the sign-in reply carries it.
    QByteArray userJson(int userId) const;
    // Runs work on the server's thread and waits for it.
    void onServer(const std::function<void(DevServer&)>& work) const;

private:
    std::unique_ptr<QThread> thread;
    QObject* live = nullptr; // the server, on its thread
    quint16 port = 0;
};
