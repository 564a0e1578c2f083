#pragma once

#include "app/core/ScreenRef.h"
#include "profile/core/ContactUsValidation.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class ContactusPresenterDelegate;

// Sends the contact message and logs it. delegateObject is the screen as a QObject,
// held weakly.
class ContactusPresenter : public QObject {
    Q_OBJECT
public:
    explicit ContactusPresenter(QObject* screen);

    void sendMessage(const QVariantMap& parameters, const ContactUsValidation& form);
    // The event's own properties: each form value that differs from the stored user's,
    // and the message.
    static QVariantMap analyticsProperties(const ContactUsValidation& form);

private:
    ContactusPresenterDelegate* liveDelegate() const;
    ScreenRef<ContactusPresenterDelegate> delegate;
};
