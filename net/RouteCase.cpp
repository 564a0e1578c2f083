#include "net/RouteCase.h"

#include <QHash>

QString RouteCase::path() const
{
    // Every request asks for its path: each table row's text is made once per thread.
    thread_local QHash<const RouteCaseInfo*, QString> made;
    const auto it = made.constFind(info);
    if (it != made.cend())
        return *it;
    return made.insert(info, QString::fromLatin1(info->path ? info->path : info->name)).value();
}
