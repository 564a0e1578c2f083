#include "maps/CameraTestViewController.h"

#include "platform/mapview/MapView.h"
#include "platform/uikit/ViewTag.h"

#include <QSlider>
#include <QVBoxLayout>

CameraTestViewController::CameraTestViewController(QWidget* parent)
    : ViewController(parent)
{
}

void CameraTestViewController::viewDidLoad()
{
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 16);
    map = new MapView(view());
    forceLeftToRight(map);
    map->delegate = this;
    map->settings.allowScrollGesturesDuringRotateOrZoom = false;
    map->setMinZoom(10, 20);
    map->setMyLocationEnabled(true);
    layout->addWidget(map, 1);
    angle = new QSlider(Qt::Horizontal, view());
    angle->setRange(0, 65);
    bearing = new QSlider(Qt::Horizontal, view());
    bearing->setRange(0, 360);
    for (QSlider* slider : { angle, bearing }) {
        slider->setContentsMargins(16, 0, 16, 0);
        layout->addWidget(slider);
        connect(slider, &QSlider::valueChanged, this, &CameraTestViewController::slidersChanged);
    }
}

void CameraTestViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    map->animateCamera(MapCamera(SuadiCoordinates(), 17));
}

void CameraTestViewController::slidersChanged()
{
    map->animateCamera(MapCamera(SuadiCoordinates(), 15, bearing->value(), angle->value()));
}
