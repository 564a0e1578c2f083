/*
 * Deletes registered objects from a Qt post routine, which runs as the application object is
 * destroyed.
 */
#include "platform/AppLifetime.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace {
QList<QPointer<QObject>>& objects()
{
    static QList<QPointer<QObject>> list;
    return list;
}

void releaseAll()
{
    QList<QPointer<QObject>> list = std::move(objects());
    objects().clear();
    // The QPointer is null for an object deleted earlier, or registered twice and already handled,
    // and delete then does nothing.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        delete it->data();
}
} // namespace

namespace AppLifetime {

void releaseWithApp(QObject* object)
{
    if (!object)
        return;
    // An empty list means no routine is pending, so one is added per batch rather than per object.
    if (objects().isEmpty())
        qAddPostRoutine(releaseAll);
    objects().append(object);
}

} // namespace AppLifetime
