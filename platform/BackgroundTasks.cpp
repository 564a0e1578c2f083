/*
 * Keeps a table of running tasks keyed by id: begin() adds, end() removes, and both record the
 * call and emit a signal once the table is up to date. Ids start at 1, which leaves 0 free for
 * invalid.
 */
#include "platform/BackgroundTasks.h"

#include "platform/PlatformCalls.h"

BackgroundTasks& BackgroundTasks::shared()
{
    static BackgroundTasks instance;
    return instance;
}

BackgroundTasks::Identifier BackgroundTasks::begin(
    const QString& name, std::function<void()> expirationHandler)
{
    const Identifier id = next++;
    tasks.insert(id, Task { name, std::move(expirationHandler) });
    PlatformCalls::record(QStringLiteral("BackgroundTasks.begin:") + name);
    Q_EMIT begun(name);
    return id;
}

// An unknown or already ended id is ignored.
void BackgroundTasks::end(Identifier id)
{
    const auto it = tasks.find(id);
    if (it == tasks.end())
        return;
    const QString name = it->name;
    tasks.erase(it);
    PlatformCalls::record(QStringLiteral("BackgroundTasks.end:") + name);
    Q_EMIT ended(name);
}

QStringList BackgroundTasks::activeNames() const
{
    QStringList names;
    for (const Task& t : tasks)
        names.append(t.name);
    return names;
}

void BackgroundTasks::expireAll()
{
    // Handlers may call end(), which changes the table, so this walks a copy of the keys, looks
    // each one up again and copies the handler before running it. A task whose handler does not
    // end it stays listed.
    const auto ids = tasks.keys();
    for (Identifier id : ids) {
        const auto it = tasks.constFind(id);
        if (it != tasks.constEnd() && it->expiration) {
            auto handler = it->expiration;
            handler();
        }
    }
}
