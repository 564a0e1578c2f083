#include "platform/mapview/Marker.h"

#include "platform/mapview/MapView.h"
#include "platform/uikit/Animations.h"

#include <QVariantAnimation>

#include <cmath>

namespace {
// Below these a marker's image, drawn on whole pixels, looks the same.
constexpr double minStep = 0.5; // points
constexpr double minTurn = 1.0; // degrees
} // namespace

Marker::Marker(const QGeoCoordinate& position, QObject* parent)
    : QObject(parent)
    , where(position)
{
}

Marker::~Marker()
{
    if (owner)
        owner->removeMarker(this);
}

void Marker::setPosition(const QGeoCoordinate& position)
{
    place(position, angle);
}

void Marker::setRotation(double degrees)
{
    place(where, degrees);
}

void Marker::animateTo(const QGeoCoordinate& position, double rotation, int durationMs)
{
    if (moving)
        moving->stop();
    const QGeoCoordinate from = where;
    const double fromAngle = angle;
    // The shorter way round.
    double delta = std::fmod(rotation - fromAngle + 540.0, 360.0) - 180.0;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(qMax(0, durationMs));
    connect(animation, &QVariantAnimation::valueChanged, this,
        [this, from, position, fromAngle, delta](const QVariant& v) {
            const double t = v.toDouble();
            place(QGeoCoordinate(from.latitude() + (position.latitude() - from.latitude()) * t,
                      from.longitude() + (position.longitude() - from.longitude()) * t),
                fromAngle + delta * t, false);
        });
    moving = animation;
    Animations::run(
        animation, [this, position, fromAngle, delta] { place(position, fromAngle + delta); });
}

void Marker::setMap(MapView* map)
{
    if (owner == map)
        return;
    if (owner)
        owner->removeMarker(this);
    owner = map;
    if (map)
        map->addMarker(this);
}

void Marker::place(const QGeoCoordinate& position, double rotation, bool force)
{
    const QGeoCoordinate fromWhere = drawnWhere.isValid() ? drawnWhere : where;
    const double fromAngle = drawnWhere.isValid() ? drawnAngle : angle;
    where = position;
    angle = rotation;
    if (!owner)
        return;
    // A glide's step of a fraction of a pixel changes nothing on screen: it waits until
    // the steps add up to one worth drawing.
    const QPointF step = owner->pointForCoordinate(position) - owner->pointForCoordinate(fromWhere);
    if (!force && std::abs(step.x()) < minStep && std::abs(step.y()) < minStep
        && std::abs(rotation - fromAngle) < minTurn)
        return;
    // Only what the marker covered when last drawn and covers now is drawn again.
    where = fromWhere;
    angle = fromAngle;
    const QRect before = owner->markerDirtyRect(this);
    where = drawnWhere = position;
    angle = drawnAngle = rotation;
    owner->update(QRegion(before) + owner->markerDirtyRect(this));
}
