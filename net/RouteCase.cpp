#include "net/RouteCase.h"

QString RouteCase::path() const
{
    return QString::fromLatin1(info->path ? info->path : info->name);
}
