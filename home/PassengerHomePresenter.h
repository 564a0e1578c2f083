#pragma once

#include "app/core/AdvertisementModel.h"
#include "app/core/ScreenRef.h"
#include "home/core/ServiceType.h"

#include <QList>
#include <QObject>
#include <QString>

class CustomAPIError;
class PassengerHomePresenterDelegate;
class ViewController;

// The logic of the passenger home: which service boxes it offers, what a tap on one
// does, the running ride and pending offer checks, the advertisements and the parcel
// request. The metadata switches are read at each use (absent counts as false). The
// screen is held weakly: once it is gone, replies change nothing.
class PassengerHomePresenter : public QObject {
    Q_OBJECT
public:
    // screen is the home's view controller, held weakly.
    explicit PassengerHomePresenter(ViewController* screen, QObject* parent = nullptr);

    // Fixed at creation.
    const QList<ServiceType> services;
    // The last list received; emptied by a pull to refresh.
    QList<AdvertisementModel> advertisements;

    void getCurrentTrip();
    void getSearchedTrip();
    void getAdvertisements();
    void didSelectService(int index);
    void sendParcelRequest();

    // Opens a WhatsApp chat for the parcel contact: a number (digits, blanks, one
    // leading "+") or an https link on wa.me or a whatsapp.com host; anything else
    // opens nothing and logs one line without the text. False when refused.
    static bool openParcelWhatsApp(const QString& contact, ViewController* presenting);

Q_SIGNALS:
    // The running-ride reply (and its error) has been handled.
    void currentTripAnswered();
    // The advertisement reply has been handled.
    void advertisementsAnswered();

private:
    static QList<ServiceType> makeServices();
    PassengerHomePresenterDelegate* target() const;
    void showLoader() const;
    void dismissLoader() const;
    void finishParcelRequest(const std::optional<QString>& message, bool redirect);

    ScreenRef<PassengerHomePresenterDelegate> screen;
};
