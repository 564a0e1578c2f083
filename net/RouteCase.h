#pragma once

#include "net/URLRequestBuilder.h"

// One row of a route enum's table: the case name, its path when it differs from the
// name (nullptr: the name as written), and its method.
struct RouteCaseInfo {
    const char* name;
    const char* path;
    HTTPMethod method;
};

// The shared part of every route enum: a case is its table row plus the parameter
// dictionary made from the case's values.
class RouteCase : public URLRequestBuilder {
public:
    QString caseName() const { return QString::fromLatin1(info->name); }
    QString path() const override;
    HTTPMethod method() const override { return info->method; }
    std::optional<Parameters> parameters() const override { return params; }

protected:
    QByteArray baseAndPath(const QString& base) const override;

    RouteCase(const RouteCaseInfo& info, std::optional<Parameters> params)
        : info(&info)
        , params(std::move(params))
    {
    }

private:
    const RouteCaseInfo* info;
    std::optional<Parameters> params;
};
