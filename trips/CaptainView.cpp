#include "trips/CaptainView.h"

#include <QPointer>

CaptainView::CaptainView(QWidget* parent)
    : TripSectionCard(QStringLiteral("driver_info"), parent)
{
    personView = new PersonView(contentView);
    body->addWidget(personView);
    QPointer<CaptainView> self(this);
    personView->onCallTapped = [self] {
        if (self && self->onCallDriver)
            self->onCallDriver();
    };
    personView->onMessageTapped = [self] {
        if (self && self->onMessageDriver)
            self->onMessageDriver();
    };
}
