// Prebooking: the captain's offer panels, the passenger's offer rows and their header, the
// prebooked trip screen, and the rows of the instant offer waiting popup.
#include "tests/gallery/Gallery.h"

#include "app/core/NumberText.h"
#include "devserver/DevServer.h"
#include "devserver/DevState.h"
#include "platform/PriceModel.h"
#include "prebook/AddOfferView.h"
#include "prebook/CaptainOfferCellFill.h"
#include "prebook/MyOfferView.h"
#include "prebook/OffersHeader.h"
#include "prebook/PassengerOffersVC.h"
#include "prebook/PrebookOfferTableViewCell.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "prebook/core/OfferTripModel.h"
#include "prebook/core/PrebookingOffer.h"
#include "rides/DriverInfoTableViewCell.h"
#include "rides/DriverPendingTripRequest.h"
#include "rides/TripOfferPopupVC.h"
#include "trips/TripBillView.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include "ui/ViewStyle.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// An upright page for parts that have no screen of their own. Its layout is a QVBoxLayout, and add
// and the closing addStretch calls cast to that type without a check, so a page made in another
// way must keep it.
QWidget* page()
{
    auto* view = new QWidget;
    ViewStyle::of(view)->setBackgroundColor(AppColors::background());
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    return view;
}

// Appends below what is already there. The layout makes the page the parent of the view, so the
// page deletes it and the caller must not.
void add(QWidget* page, QWidget* view)
{
    static_cast<QVBoxLayout*>(page->layout())->addWidget(view);
}

// Scrolls the details screen down to its offers or offer panels.
void scrollToOffers(QWidget* root)
{
    // findChildren looks below the root and leaves out the root itself, so a root that is the
    // details screen is added separately.
    QList<PrebookingTripDetailsVC*> screens = root->findChildren<PrebookingTripDetailsVC*>();
    if (auto* self = qobject_cast<PrebookingTripDetailsVC*>(root))
        screens.append(self);
    for (auto* screen : screens) {
        // A screen without its scroll view yet is passed over and the others are still scrolled.
        if (!screen->scrollView)
            continue;
        // Pending events run first, so content that is already waiting gets into the page.
        // Activating the layout then brings the content's size up to date, as the bar's maximum
        // follows from it: content of 1500 in a viewport of 800 gives 700. A maximum read earlier
        // could stop short of the offers.
        QCoreApplication::processEvents();
        screen->scrollView->widget()->layout()->activate();
        QScrollBar* bar = screen->scrollView->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

// Turns a JSON literal into an offer. Text that does not parse gives an empty object, and an
// object that fromJson turns down gives a default offer, so a typing mistake in a sample shows up
// as a blank row and not as an error.
PrebookingOffer offer(const char* json)
{
    return PrebookingOffer::fromJson(QJsonDocument::fromJson(json).object())
        .value_or(PrebookingOffer {});
}

} // namespace

TAVRO_GALLERY({ "PrebookOfferPanels", [](GalleryContext&) {
                   QWidget* view = page();
                   auto* entry = new AddOfferView;
                   // The hint is filled by hand because the panel stands here without a trip to
                   // take the limit from.
                   entry->hintLabel->setText(maxTripOfferText(172.5));
                   add(view, entry);
                   auto* mine = new MyOfferView;
                   // The price with commission is 15 percent above the cost: 150 gives 172.5. The
                   // bill lines below repeat both amounts as text, so the two places have to be
                   // changed together.
                   const PrebookingOffer own = offer(
                       R"({"OfferCost":150,"OfferCostWithCommission":172.5,
                           "PrebookingOfferStatusName":"Pending","PrebookingOfferStatusNameLT":"قيد الانتظار"})");
                   // statusName is used and not a fixed text, because the sample carries the
                   // status in both languages.
                   mine->offerStatusLabel->setText(own.statusName());
                   mine->configureBillInfo({
                       { QStringLiteral("total_price_for_Driver"), QStringLiteral("150.00"),
                           MeasureType::price },
                       { QStringLiteral("total_price_for_passenger"), QStringLiteral("172.50"),
                           MeasureType::price },
                   });
                   add(view, mine);
                   // The stretch takes the spare height, so the panels are not pulled apart on a
                   // tall page.
                   static_cast<QVBoxLayout*>(view->layout())->addStretch();
                   return view;
               } });

TAVRO_GALLERY(
    { "PrebookOfferRows", [](GalleryContext&) {
         QWidget* view = page();
         auto* header = new OffersHeader;
         header->setFixedHeight(70);
         header->sectionNameLabel->setText(L(QStringLiteral("Offers")));
         // Typed by hand, so it must match the number of offers in the array below.
         header->offersCountLabel->setText(NumberText::integer(3));
         ViewStyle::of(header->contentBackgroundView)->setBackgroundColor(AppColors::white());
         add(view, header);
         // The three rows differ on purpose: the first has a fractional rate, the second has no
         // TotalRate at all, and the third has a whole rate and another status id.
         const char* offers[] = {
             R"({"Id":1,"OfferCostWithCommission":126.5,"PrebookingOfferStatusId":1,
                           "Driver":{"Name":"Khalid Al-Harbi","TotalRate":4.5,"TotalCount":128}})",
             R"({"Id":2,"OfferCostWithCommission":139.15,"PrebookingOfferStatusId":1,
                           "Driver":{"Name":"Omar Al-Qahtani","TotalCount":3}})",
             R"({"Id":3,"OfferCostWithCommission":115,"PrebookingOfferStatusId":2,
                           "Driver":{"Name":"Faisal Al-Dosari","TotalRate":4,"TotalCount":57}})",
         };
         for (const char* json : offers) {
             auto* row = new PrebookOfferTableViewCell;
             // Goes through the same fill function for each row, so a missing field is handled
             // there and not here.
             fill(*row, offer(json));
             add(view, row);
         }
         static_cast<QVBoxLayout*>(view->layout())->addStretch();
         return view;
     } });

namespace {

// Puts captain offers on a seeded request, as the offer route would store them.
void seedOffers(GalleryContext& gallery, qint64 tripId, const QByteArray& offersJson)
{
    // A reference, so the change reaches the server's own state; a copy of the trips would leave
    // the screen without offers.
    DevTrips& trips = gallery.server().state().trips;
    // The trip comes out as a value, so inserting the offers changes a local object until put
    // stores it. The id must be one the server already holds, or the stored object would carry
    // nothing but offers. An existing PrebookingOffers entry is replaced, not added to.
    QJsonObject trip = trips.trip(tripId).value_or(QJsonObject {});
    trip.insert("PrebookingOffers", QJsonDocument::fromJson(offersJson).array());
    trips.put(trip);
}

// Two offers on trip 2001, whose passenger is the signed-in user 1. Both prices with commission
// are 15 percent above the cost: 260 gives 299 and 240 gives 276. The second driver has no
// TotalRate, so one row has a rate and the other does not.
const QByteArray twoOffers = R"([
  {"Id":5001,"DriverId":2,"TripId":2001,"PassengerId":1,"OfferCost":260,"OfferCostWithCommission":299,
   "PrebookingOfferStatusId":1,"PrebookingOfferStatusName":"Pending","PrebookingOfferStatusNameLT":"قيد الانتظار",
   "Driver":{"Id":2,"Name":"Fahad Al-Qahtani","TotalRate":4.8,"TotalCount":25}},
  {"Id":5002,"DriverId":8,"TripId":2001,"PassengerId":1,"OfferCost":240,"OfferCostWithCommission":276,
   "PrebookingOfferStatusId":1,"PrebookingOfferStatusName":"Pending","PrebookingOfferStatusNameLT":"قيد الانتظار",
   "Driver":{"Id":8,"Name":"Majed Al-Shehri","TotalCount":4}}])";

// DriverId 2 is the captain that the entry signs in, which makes this his own offer on trip 2003.
// The ids here, in signIn and in seedOffers have to stay in step.
const QByteArray ownOffer = R"([
  {"Id":5003,"DriverId":2,"TripId":2003,"PassengerId":3,"OfferCost":100,"OfferCostWithCommission":115,
   "PrebookingOfferStatusId":1,"PrebookingOfferStatusName":"Pending","PrebookingOfferStatusNameLT":"قيد الانتظار",
   "Driver":{"Id":2,"Name":"Fahad Al-Qahtani","TotalRate":4.8,"TotalCount":25}}])";

} // namespace

TAVRO_GALLERY({ "PrebookingTripDetailsVC_passengerOffers",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        // Seeded before the screen is made, so the offers are there whenever it asks for the trip.
        seedOffers(gallery, 2001, twoOffers);
        return new PrebookingTripDetailsVC(2001);
    },
    [](QWidget* root, GalleryContext&) { scrollToOffers(root); } });

TAVRO_GALLERY({ "PrebookingTripDetailsVC_passengerNoOffers",
    [](GalleryContext& gallery) {
        // The same user and trip as above with no seeding, so what differs is the missing offers.
        gallery.signIn(1, false);
        return new PrebookingTripDetailsVC(2001);
    },
    [](QWidget* root, GalleryContext&) { scrollToOffers(root); } });

TAVRO_GALLERY({ "PrebookingTripDetailsVC_captainAddOffer",
    [](GalleryContext& gallery) {
        // The second argument is true for the captain entries and false for the passenger ones.
        // Trip 2003 gets no offer here, so the captain can still add one.
        gallery.signIn(2, true);
        return new PrebookingTripDetailsVC(2003);
    },
    [](QWidget* root, GalleryContext&) { scrollToOffers(root); } });

TAVRO_GALLERY({ "PrebookingTripDetailsVC_captainOwnOffer",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        // The one difference from the entry above: with his offer stored on the trip, the captain
        // has an offer of his own to see.
        seedOffers(gallery, 2003, ownOffer);
        return new PrebookingTripDetailsVC(2003);
    },
    [](QWidget* root, GalleryContext&) { scrollToOffers(root); } });

namespace {

// One filled offer for all the waiting states, so the status id is the only thing that varies
// between them. Names of the car come in both languages, which lets the rows be checked in either.
OfferTripModel sampleOffer(qint64 status)
{
    OfferTripModel offer;
    offer.id = 77;
    offer.offerTripStatusId = status;
    offer.passengerName = QStringLiteral("Noura Al-Otaibi");
    offer.passengerRate = 4.5;
    offer.expectedCost = 42.5;
    offer.fromCaption = QStringLiteral("King Fahd Rd, Olaya, Riyadh");
    offer.toCaption = QStringLiteral("Al Malqa, Riyadh");
    offer.driverCurrentLongitude = 46.69;
    PassengerAddReservationModel r;
    r.driverName = QStringLiteral("Majed Al-Shehri");
    r.totalRate = 4.6;
    r.carBrandName = QStringLiteral("Hyundai");
    r.carBrandNameLT = QStringLiteral("هيونداي");
    r.carModelName = QStringLiteral("Sonata");
    r.carModelNameLT = QStringLiteral("سوناتا");
    r.carColorName = QStringLiteral("Silver");
    r.carColorNameLT = QStringLiteral("فضي");
    r.carPlateNumber = QStringLiteral("KSA 8080");
    // The driver and car details are carried by the reservation inside the offer, which is
    // assigned once it is complete.
    offer.reservation = r;
    return offer;
}

} // namespace

// The captain's row of the offer waiting popup, filled, and a pending instant request.
TAVRO_GALLERY({ "OfferWaitingRows", [](GalleryContext&) {
                   QWidget* view = page();
                   auto* captain = new DriverInfoTableViewCell;
                   // fillCaptain takes no arguments, so the offer has to be in the row before the
                   // call.
                   captain->offerRequest = sampleOffer(2);
                   captain->fillCaptain();
                   // Written after fillCaptain, so the fill cannot replace this text.
                   captain->arriveTimeLabel->setText(
                       DriverInfoTableViewCell::arrivalText(420, 850));
                   captain->setMinimumHeight(380);
                   add(view, captain);
                   auto* pending = new DriverPendingTripRequest;
                   // Status 1 is used for the pending request, while the captain's row above uses
                   // 2.
                   pending->fill(sampleOffer(1));
                   add(view, pending);
                   static_cast<QVBoxLayout*>(view->layout())->addStretch();
                   return view;
               } });

// The passenger's offers tab with his current prebooked requests.
TAVRO_GALLERY({ "PassengerOffersVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new PassengerOffersVC(QStringLiteral("offers_tab"), AppColors::main());
               } });

// The passenger's offer waiting popup in each of its four states.
namespace {
// Makes the popup with or without an offer. An empty status leaves the popup's offer untouched,
// which is the searching state; a given status fills it with the sample.
TripOfferPopupVC* waitingPopup(std::optional<qint64> status)
{
    auto* popup = new TripOfferPopupVC;
    if (status)
        popup->offer = sampleOffer(*status);
    return popup;
}
} // namespace

// The empty braces make an empty optional, not a status of zero, so no offer is set. The three
// entries below pass 2, 3 and 4 for the captain, canceled and no captain states.
TAVRO_GALLERY({ "TripOfferPopupVC_searching", [](GalleryContext&) { return waitingPopup({}); } });
TAVRO_GALLERY({ "TripOfferPopupVC_captain", [](GalleryContext&) { return waitingPopup(2); } });
TAVRO_GALLERY({ "TripOfferPopupVC_canceled", [](GalleryContext&) { return waitingPopup(3); } });
TAVRO_GALLERY({ "TripOfferPopupVC_noCaptain", [](GalleryContext&) { return waitingPopup(4); } });
