#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One car colour. Every field is optional; a present value of the wrong type fails the
// record and whatever holds it.
struct CarColors {
    std::optional<QString> nameLT;
    std::optional<QString> name;
    std::optional<qint64> id;

    static std::optional<CarColors> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;

    bool operator==(const CarColors& other) const;
    size_t hash() const;
};

inline size_t qHash(const CarColors& record, size_t seed = 0)
{
    return qHashMulti(seed, record.hash());
}
