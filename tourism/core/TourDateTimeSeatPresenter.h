#pragma once

#include <QObject>
#include <QVariantMap>

// The tour booking step's presenter over the reservation parameters of the pickup step.
class TourDateTimeSeatPresenter : public QObject {
    Q_OBJECT
public:
    explicit TourDateTimeSeatPresenter(const QVariantMap& parameters, QObject* parent = nullptr)
        : QObject(parent)
        , params(parameters)
    {
    }
    const QVariantMap& parameters() const { return params; }

private:
    QVariantMap params;
};
