#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One body type; its English name is read from "Name". Every field is optional; a present value of
// the wrong type fails the record and whatever holds it.
struct CarTypes {
    std::optional<QString> nameLT;
    std::optional<QString> nameEN;
    std::optional<qint64> id;

    static std::optional<CarTypes> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;

    bool operator==(const CarTypes& other) const;
    size_t hash() const;
};

inline size_t qHash(const CarTypes& record, size_t seed = 0)
{
    return qHashMulti(seed, record.hash());
}
