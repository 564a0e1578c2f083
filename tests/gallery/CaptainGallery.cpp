// The captain home, its queue and carpool cards, the mode card, the incoming offer popup,
// and the captain trips and requests tabs with the request filter popup.
#include "tests/gallery/Gallery.h"

#include "app/Coordinator.h"
#include "auth/core/AppUser.h"
#include "carpool/CarpoolingView.h"
#include "devserver/DevServer.h"
#include "platform/Location.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/OfferTripPopupVC.h"
#include "profile/UserTypeModeView.h"
#include "rides/DriverHomeVC.h"
#include "rides/DriverRequestsVC.h"
#include "rides/DriverTripsVC.h"
#include "rides/RequestTypePopupVC.h"
#include "rides/VextaView.h"
#include "ui/AppColors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The gallery has no position source: the home's "no permission" banner is not the picture.
class QuietDriverHome : public DriverHomeVC {
public:
    using DriverHomeVC::DriverHomeVC;
    void showErrorWithMessage(const QString&) override { }
};

QWidget* page()
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, AppColors::background());
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(16);
    return page;
}
} // namespace

TAVRO_GALLERY({ "DriverHomeVC",
    [](GalleryContext& gallery) -> QWidget* {
        gallery.signIn(2, /*captain*/ true);
        // A place in the RUH queue, third behind two captains.
        gallery.server().state().captains.reserve(2, 1, 24.9612, 46.701);
        return new QuietDriverHome(AppColors::background());
    },
    [](QWidget* shown, GalleryContext&) {
        auto* nav = qobject_cast<NavigationController*>(shown);
        auto* home = nav && !nav->viewControllers().isEmpty()
            ? qobject_cast<DriverHomeVC*>(nav->viewControllers().first())
            : nullptr;
        if (home) {
            home->centerMapOnUserLocation(Location(24.6953, 46.6851));
            home->showQueue(true, 3);
        }
    } });

TAVRO_GALLERY({ "VextaView_states", [](GalleryContext&) -> QWidget* {
                   QWidget* shown = page();
                   auto* column = static_cast<QVBoxLayout*>(shown->layout());
                   for (std::optional<qint64> number : { std::optional<qint64>(),
                            std::optional<qint64>(4), std::optional<qint64>(1) }) {
                       auto* card = new VextaView;
                       card->setQueueNumber(number);
                       card->cancelArea->setVisible(number.has_value());
                       column->addWidget(card);
                   }
                   column->addWidget(new CarpoolingView);
                   column->addStretch(1);
                   return shown;
               } });

TAVRO_GALLERY({ "UserTypeModeView", [](GalleryContext& gallery) -> QWidget* {
                   QWidget* shown = page();
                   auto* column = static_cast<QVBoxLayout*>(shown->layout());
                   gallery.signIn(2, /*captain*/ true);
                   column->addWidget(new UserTypeModeView);
                   AppUser::shared().setUserType(UserType::passenger);
                   column->addWidget(new UserTypeModeView);
                   column->addStretch(1);
                   return shown;
               } });

namespace {
OfferTripCodableModel sampleOffer(qint64 id, const char* name, double rate, qint64 trips, bool cash,
    double cost, const char* from, const char* to)
{
    OfferTripCodableModel offer;
    offer.id = id;
    offer.passengerName = QString::fromUtf8(name);
    offer.passengerTotalRate = rate;
    offer.passengerTotalTripsCount = trips;
    offer.paymentType = cash;
    offer.tripTotalCost = cost;
    offer.fromCaption = QString::fromUtf8(from);
    offer.toCaption = QString::fromUtf8(to);
    offer.requestExpirationDate = QStringLiteral("2099-01-01T00:00:00");
    return offer;
}

QList<OfferTripCodableModel> sampleOffers()
{
    return { sampleOffer(9001, "Nora Al-Dosari", 4.7, 18, true, 23.4, "Tahlia Street, Riyadh",
                 "Kingdom Centre, Riyadh"),
        sampleOffer(9002, "Khalid Al-Otaibi", 0, 0, false, 41.25, "King Fahd Road, Riyadh",
            "Riyadh Park, Riyadh"),
        sampleOffer(9003, "Reem Al-Shammari", 3.95, 7, true, 15, "Olaya Street, Riyadh",
            "Al Faisaliah Tower, Riyadh") };
}
} // namespace

TAVRO_GALLERY({ "OfferTripPopupVC_one", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   return new OfferTripPopupVC(sampleOffers().mid(0, 1));
               } });

TAVRO_GALLERY({ "OfferTripPopupVC_three", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   return new OfferTripPopupVC(sampleOffers());
               } });

TAVRO_GALLERY({ "DriverTripsVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   return new DriverTripsVC(QStringLiteral("trips_tab"), AppColors::main());
               } });

TAVRO_GALLERY({ "DriverRequestsVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   return new DriverRequestsVC(QStringLiteral("requests_tab"), AppColors::main());
               } });

TAVRO_GALLERY({ "RequestTypePopupVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   FilterModel filter = FilterModel::defaultFilter();
                   filter.source = NameModels { NameModel::make(QStringLiteral("Riyadh")) };
                   return new RequestTypePopupVC(filter);
               } });
