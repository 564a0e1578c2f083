#include "net/RouteCase.h"

#include "net/UrlConstantForGenericNetwork.h"

#include <QHash>

namespace {
// Every request asks for its path and address: each table row's texts are made once
// per thread, and its address again only when the base changed.
struct MadeTexts {
    QString path;
    QString base;
    QByteArray address;
};

MadeTexts& textsOf(const RouteCaseInfo* info)
{
    thread_local QHash<const RouteCaseInfo*, MadeTexts> made;
    const auto it = made.find(info);
    if (it != made.end())
        return *it;
    return *made.insert(
        info, { QString::fromLatin1(info->path ? info->path : info->name), {}, {} });
}
} // namespace

QString RouteCase::path() const
{
    return textsOf(info).path;
}

QByteArray RouteCase::baseAndPath(const QString& base) const
{
    MadeTexts& texts = textsOf(info);
    if (texts.address.isNull() || texts.base != base) {
        texts.base = base;
        texts.address = UrlConstantForGenericNetwork::makeURL(base, Parameters(), texts.path);
    }
    return texts.address;
}
