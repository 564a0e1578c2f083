#pragma once

#include <QGeoCoordinate>
#include <QWidget>
#include <functional>
#include <optional>

class QToolButton;

// The map behind the passenger home until the shared map view exists: a camera
// (target and zoom) over a street-like grid, the device's position dot and a
// my-location button whose handler answers whether it handled the tap.
class HomeMapView : public QWidget {
    Q_OBJECT
public:
    explicit HomeMapView(QWidget* parent = nullptr);

    QGeoCoordinate cameraTarget() const { return target; }
    double cameraZoom() const { return zoom; }
    void animateToCamera(const QGeoCoordinate& target, double zoom);

    void setMyLocationEnabled(bool enabled);
    void setDeviceLocation(const std::optional<QGeoCoordinate>& location);
    QToolButton* myLocationButton() const { return button; }
    // Answers true when it handled the tap.
    std::function<bool()> didTapMyLocationButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF project(const QGeoCoordinate& coordinate) const;

    QGeoCoordinate target { 24.7136, 46.6753 };
    double zoom = 11;
    std::optional<QGeoCoordinate> device;
    QToolButton* button;
};
