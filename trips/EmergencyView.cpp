/*
 * Builds a one-line card whose tap runs callEmergency, which passes it to the owner's replaceable
 * callback.
 */
#include "trips/EmergencyView.h"

EmergencyView::EmergencyView(QWidget* parent)
    : TripSectionCard(QStringLiteral("emergency"), parent)
{
    emergencyLabel = tappableLabel(QStringLiteral("call_emergency"), [this] { callEmergency(); });
    body->addWidget(emergencyLabel);
}

void EmergencyView::callEmergency()
{
    // Calling an empty std::function would throw.
    if (didTapOnCall)
        didTapOnCall();
}
