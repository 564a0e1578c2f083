#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// An id-and-name lookup item (cancellation reasons, seat counts, trip types...).
struct BaseNameModel {
    std::optional<qint64> id;
    std::optional<QString> nameEN;
    std::optional<QString> nameLT;

    static std::optional<BaseNameModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
