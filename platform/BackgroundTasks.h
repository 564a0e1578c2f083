#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// Named requests for background running time. The desktop keeps running anyway, so a
// task only records that it was asked for; its expiration handler is called by expire()
// (which tests use in place of the platform running out of time).
class BackgroundTasks : public QObject {
    Q_OBJECT
public:
    using Identifier = qint64;
    static constexpr Identifier invalid = 0;

    static BackgroundTasks& shared();

    Identifier begin(const QString& name, std::function<void()> expirationHandler);
    void end(Identifier id);
    QStringList activeNames() const;
    // Runs the expiration handler of every running task.
    void expireAll();

Q_SIGNALS:
    void begun(const QString& name);
    void ended(const QString& name);

private:
    struct Task {
        QString name;
        std::function<void()> expiration;
    };
    QHash<Identifier, Task> tasks;
    Identifier next = 1;
};
