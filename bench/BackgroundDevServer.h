#pragma once

#include <QString>
#include <QThread>
#include <memory>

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

private:
    std::unique_ptr<QThread> thread;
    quint16 port = 0;
};
