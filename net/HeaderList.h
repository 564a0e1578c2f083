#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <optional>

// An ordered list of request headers. Setting a name already present (compared
// without regard to letter case) replaces its value in place, a new name is
// appended, and setting no value removes the entry.
class HeaderList {
public:
    HeaderList() = default;
    HeaderList(std::initializer_list<QPair<QByteArray, QByteArray>> entries);

    void set(const QByteArray& name, const std::optional<QByteArray>& value);
    std::optional<QByteArray> value(const QByteArray& name) const;
    bool contains(const QByteArray& name) const { return value(name).has_value(); }
    QList<QByteArray> names() const;
    const HttpHeaders& entries() const { return list; }
    bool isEmpty() const { return list.isEmpty(); }

    bool operator==(const HeaderList&) const = default;

private:
    HttpHeaders list;
};
