#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One model of a car brand. Every field is optional; a present value of the wrong type fails the
// record and whatever holds it.
struct CarModels {
    std::optional<qint64> carBrandId;
    std::optional<QString> nameLT;
    std::optional<QString> name;
    std::optional<qint64> id;

    static std::optional<CarModels> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;

    bool operator==(const CarModels& other) const;
    size_t hash() const;
};

inline size_t qHash(const CarModels& record, size_t seed = 0)
{
    return qHashMulti(seed, record.hash());
}
