/*
 * Converts the reply envelope of a trip alert list between JSON, a dictionary, an archive map and
 * typed optional parts. Each conversion treats metas, model and errors independently, so a bad
 * part does not affect the other two. The alerts themselves are converted by TripAlertsModel, one
 * element at a time. An archive written by archive is meant to be read by fromArchive, which looks
 * for the same three keys and container types.
 */
#include "carpool/core/TripAlerts.h"

#include <QJsonArray>
#include <QJsonObject>

TripAlerts TripAlerts::map(const QJsonValue& json)
{
    // A value that is no object becomes an empty object here, so every lookup below misses and the
    // result has all parts absent.
    const QJsonObject o = json.toObject();
    TripAlerts m;
    // The kind is tested before mapping so that a missing part stays absent instead of turning
    // into an empty Metas.
    if (o.value(QStringLiteral("metas")).isObject())
        m.metas = Metas::map(o.value(QStringLiteral("metas")));
    if (o.value(QStringLiteral("errors")).isObject())
        m.errors = Errors::map(o.value(QStringLiteral("errors")));
    // An empty array still sets model, to an empty list; only a missing or non-array value leaves
    // it absent. Skipped elements shorten the list: two objects and a null give two alerts.
    if (o.value(QStringLiteral("model")).isArray()) {
        QList<TripAlertsModel> alerts;
        for (const QJsonValue& item : o.value(QStringLiteral("model")).toArray()) {
            if (item.isObject())
                alerts.append(TripAlertsModel::map(item));
        }
        m.model = alerts;
    }
    return m;
}

// Uses the dictionary form of each nested part, whereas archive uses their archive form; the outer
// keys are the same.
QVariantMap TripAlerts::toDictionary() const
{
    QVariantMap d;
    if (metas)
        d.insert(QStringLiteral("metas"), metas->toDictionary());
    if (model) {
        QVariantList list;
        for (const TripAlertsModel& alert : *model)
            list.append(alert.toDictionary());
        d.insert(QStringLiteral("model"), list);
    }
    if (errors)
        d.insert(QStringLiteral("errors"), errors->toDictionary());
    return d;
}

QVariantMap TripAlerts::archive() const
{
    QVariantMap a;
    if (metas)
        a.insert(QStringLiteral("metas"), metas->archive());
    if (model) {
        // Each alert is stored as a map inside a variant list, the two types fromArchive tests
        // for.
        QVariantList list;
        for (const TripAlertsModel& alert : *model)
            list.append(alert.archive());
        a.insert(QStringLiteral("model"), list);
    }
    if (errors)
        a.insert(QStringLiteral("errors"), errors->archive());
    return a;
}

TripAlerts TripAlerts::fromArchive(const QVariantMap& archive)
{
    TripAlerts m;
    const QVariant metas = archive.value(QStringLiteral("metas"));
    // Compares the stored type exactly, with no conversion. A missing key yields an invalid
    // variant, whose type differs, so it takes the same path as a mistyped one.
    if (metas.typeId() == QMetaType::QVariantMap)
        m.metas = Metas::fromArchive(metas.toMap());
    const QVariant errors = archive.value(QStringLiteral("errors"));
    if (errors.typeId() == QMetaType::QVariantMap)
        m.errors = Errors::fromArchive(errors.toMap());
    const QVariant model = archive.value(QStringLiteral("model"));
    if (model.typeId() == QMetaType::QVariantList) {
        QList<TripAlertsModel> alerts;
        for (const QVariant& item : model.toList()) {
            if (item.typeId() == QMetaType::QVariantMap)
                alerts.append(TripAlertsModel::fromArchive(item.toMap()));
        }
        m.model = alerts;
    }
    return m;
}
