/*
 * Paints a grid that follows a camera position, with a dot for the device's location and a round
 * button on top. The setters for camera and location store their value and ask for a repaint, and
 * paintEvent draws from what is stored. Grid and dot are both placed through worldPixel, so they
 * shift together when the camera moves.
 */
#include "home/HomeMapView.h"

#include "ui/AppColors.h"

#include <QPainter>
#include <QToolButton>
#include <QtMath>

namespace {
// Web Mercator world pixels at a zoom level (256-pixel tiles).
QPointF worldPixel(const QGeoCoordinate& c, double zoom)
{
    // The world is 256 pixels wide at zoom 0 and doubles with each level, so zoom 11 gives 256 *
    // 2048 = 524288.
    const double scale = 256.0 * std::pow(2.0, zoom);
    const double x = (c.longitude() + 180.0) / 360.0 * scale;
    // Latitude is held within 85 degrees either way: at a pole the sine would be 1 or -1 and the
    // logarithm below would not be finite.
    const double s = std::sin(qDegreesToRadians(std::clamp(c.latitude(), -85.0, 85.0)));
    // The equator falls at half the scale, and y gets smaller towards the north, which matches the
    // widget's downward y axis.
    const double y = (0.5 - std::log((1 + s) / (1 - s)) / (4 * M_PI)) * scale;
    return { x, y };
}
} // namespace

HomeMapView::HomeMapView(QWidget* parent)
    : QWidget(parent)
    , button(new QToolButton(this))
{
    button->setText(QStringLiteral("◎"));
    button->setFixedSize(44, 44);
    button->setStyleSheet(QStringLiteral("QToolButton { background: white; border-radius: 22px; "
                                         "font-size: 22px; color: #3DA0D8; }"));
    button->hide();
    connect(button, &QToolButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so an unset handler is skipped. The
        // handler's answer is not used here.
        if (didTapMyLocationButton)
            didTapMyLocationButton();
    });
}

void HomeMapView::animateToCamera(const QGeoCoordinate& newTarget, double newZoom)
{
    target = newTarget;
    zoom = newZoom;
    update();
}

void HomeMapView::setMyLocationEnabled(bool enabled)
{
    button->setVisible(enabled);
}

void HomeMapView::setDeviceLocation(const std::optional<QGeoCoordinate>& location)
{
    device = location;
    update();
}

QPointF HomeMapView::project(const QGeoCoordinate& coordinate) const
{
    // Measures the offset from the camera target and adds half the widget's size, so the target
    // itself lands in the centre.
    return worldPixel(coordinate, zoom) - worldPixel(target, zoom)
        + QPointF(width() / 2.0, height() / 2.0);
}

void HomeMapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int side = 16;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Keeps the button 16 pixels from the trailing edge and 100 from the bottom. In a
    // left-to-right widget 400 wide, x is 400 - 44 - 16 = 340; right to left, it is 16.
    button->move(rtl ? side : width() - button->width() - side, height() - button->height() - 100);
}

void HomeMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xEE, 0xF1, 0xEC));
    // Streets every 128 world pixels, so the grid moves with the camera.
    const QPointF origin = worldPixel(target, zoom);
    const double step = 128;
    // The remainder is the distance from the last grid line to the camera: an origin x of 300
    // gives 44, so a line is drawn 44 pixels left of the centre.
    const double offX = std::fmod(origin.x(), step);
    const double offY = std::fmod(origin.y(), step);
    p.setPen(QPen(Qt::white, 9));
    for (double x = width() / 2.0 - offX - step * 4; x < width() + step; x += step)
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (double y = height() / 2.0 - offY - step * 7; y < height() + step; y += step)
        p.drawLine(QPointF(0, y), QPointF(width(), y));
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x9A), 14));
    p.drawLine(
        QPointF(0, height() / 2.0 - offY + step * 2), QPointF(width(), height() / 2.0 - offY));
    if (device && device->isValid()) {
        const QPointF at = project(*device);
        p.setPen(Qt::NoPen);
        QColor halo = AppColors::main();
        halo.setAlpha(60);
        p.setBrush(halo);
        // The three circles go from largest to smallest, since each one covers the middle of the
        // one before.
        p.drawEllipse(at, 22, 22);
        p.setBrush(Qt::white);
        p.drawEllipse(at, 9, 9);
        p.setBrush(AppColors::main());
        p.drawEllipse(at, 6.5, 6.5);
    }
}
