#pragma once

#include "platform/NetworkBackend.h"

#include <functional>

class QLocalServer;

// LocalListener on a QLocalServer.
class QtLocalListener : public LocalListener {
public:
    // Null, with error set, when nothing can listen on name.
    static QtLocalListener* listen(const QString& name, qint64 maximumBytes,
        std::function<void(const QByteArray&)> received, QString* error);
    ~QtLocalListener() override;

    // Connects to the local server name, writes message and disconnects; false when no
    // server answered within 500 ms.
    static bool send(const QString& name, const QByteArray& message);

private:
    QtLocalListener() = default;
    void accept();

    QLocalServer* server = nullptr;
    qint64 maximumBytes = 0;
    std::function<void(const QByteArray&)> received;
};
