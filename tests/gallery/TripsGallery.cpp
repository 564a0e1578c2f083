// The trip records' section views and cards.
#include "tests/gallery/Gallery.h"

#include "app/core/NumberText.h"
#include "auth/core/AppUser.h"
#include "devserver/DevServer.h"
#include "rides/core/DriverInstructions.h"
#include "trips/CancelTripPopupVC.h"
#include "trips/CaptainView.h"
#include "trips/EmergencyView.h"
#include "trips/PassengerTripsTabsVC.h"
#include "trips/PassengerTripsVC.h"
#include "trips/PassengersView.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/RateViewWithTitle.h"
#include "trips/ReasonsPopupVC.h"
#include "trips/ReviewsVC.h"
#include "trips/TripBillPopupVC.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripCodeView.h"
#include "trips/TripComplainPopupVC.h"
#include "trips/TripDetailsVC.h"
#include "trips/TripInfoView.h"
#include "trips/TripInstructionView.h"
#include "trips/TripProgramView.h"
#include "trips/TripRouteView.h"
#include "trips/core/TripDate.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include <QJsonArray>

#include <QVBoxLayout>

namespace {
// The cards as the trip details column stacks them, on the app's background.
QWidget* column(const QList<QWidget*>& cards)
{
    auto* page = new QWidget;
    // The name is what the #tripColumn selector in the style sheet matches. With the selector the
    // background stays on the page itself; a bare declaration would cascade to the cards and their
    // children.
    page->setObjectName(QStringLiteral("tripColumn"));
    page->setAttribute(Qt::WA_StyledBackground, true);
    page->setStyleSheet(
        QStringLiteral("#tripColumn { background: %1; }").arg(AppColors::background().name()));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding a card to the installed layout also makes it a child of the page, so callers can
    // create cards without a parent and leave their ownership to the page. The list order is the
    // order from top to bottom.
    for (QWidget* card : cards)
        layout->addWidget(card);
    // The stretch takes the height left over, so the cards stay packed at the top however tall the
    // page becomes.
    layout->addStretch(1);
    return page;
}
} // namespace

TAVRO_GALLERY({ "TripSectionViews", [](GalleryContext&) -> QWidget* {
                   auto* code = new TripCodeView;
                   code->tripCodeLabel->setText(QStringLiteral("#1001"));
                   auto* captain = new CaptainView;
                   captain->personView->configure(
                       std::nullopt, QStringLiteral("Fahad Al-Qahtani"), 4.8, 132);
                   auto* preferences = new TripInstructionView;
                   // The view sits in no layout yet, so it gets a realistic size before the
                   // preferences are set. The column's layout decides the final geometry later.
                   preferences->resize(390, 120);
                   DriverInstructions instructions;
                   instructions.likeMusic = true;
                   instructions.haveAirCondition = true;
                   instructions.haveChargeMobile = true;
                   preferences->setPreferences(instructions.userPreferences());
                   return column({ code, new TripRouteView, captain, preferences });
               } });

TAVRO_GALLERY({ "TripBillView",
    [](GalleryContext&) -> QWidget* {
        auto* bill = new TripBillView;
        // Each row is a title key, a value already turned into text, and the kind of measure. The
        // payment row has no quantity, hence noMeasure. Nothing here computes the total from the
        // seats: 190.00 is sample text.
        bill->configure(
            { { QStringLiteral("payment_type"), L(QStringLiteral("Cash")), MeasureType::noMeasure },
                { QStringLiteral("seats_number"), QStringLiteral("2 "), MeasureType::seats },
                { QStringLiteral("total_price_for_passenger"), QStringLiteral("190.00"),
                    MeasureType::price } },
            true);
        return column({ bill, new EmergencyView });
    } });

TAVRO_GALLERY(
    { "TripInfoView", [](GalleryContext&) -> QWidget* {
         auto* info = new TripInfoView;
         info->tripIdLabel->setText(QStringLiteral("#1002"));
         info->carNameLabel->setText(
             L(QStringLiteral("trip_car_info_title")) + QStringLiteral(": Camry"));
         info->tripPriceLabel->setText(formatPrice(120));
         info->pickupCaptionLabel->setText(QStringLiteral("King Fahd Rd, Olaya, Riyadh"));
         info->dropOffCaptionLabel->setText(QStringLiteral("Corniche Rd, Jeddah"));
         // Start and end lie on the same day, at 05:00 and 14:00, and pass timePattern to show the
         // time of day. The date label below reuses the start string but leaves the pattern out,
         // so display() uses its default format.
         info->startTimeLabel->setText(
             TripDate::display(QStringLiteral("2024-03-10T05:00:00"), TripDate::timePattern));
         info->endTimeLabel->setText(
             TripDate::display(QStringLiteral("2024-03-10T14:00:00"), TripDate::timePattern));
         info->DateLabel->setText(TripDate::display(QStringLiteral("2024-03-10T05:00:00")));
         info->setStatus(L(QStringLiteral("trip_status_pending")), QStringLiteral("#FFCA28"));
         auto* car = new TripCarView;
         car->carNameLabel->setText(QStringLiteral("Toyota Camry"));
         car->carTypeAndPlateNumberLabel->setText(QStringLiteral("Camry White - ABC 1234"));
         return column({ info, car });
     } });

TAVRO_GALLERY({ "PassengersView", [](GalleryContext& gallery) -> QWidget* {
                   // The sign-in comes before the view is created, so the captain's session is in
                   // place from the view's constructor on. The other entries that sign in keep the
                   // same order.
                   gallery.signIn(2, /*captain*/ true);
                   auto* full = new PassengersView;
                   TripDetailsCodableModel trip;
                   trip.tripStatusId = 1;
                   ReservationForDrivers accepted;
                   accepted.id = 2001;
                   // The variable names tell what the two status ids mean here: 2 for accepted, 1
                   // for pending.
                   accepted.statusId = 2;
                   accepted.passengerName = QStringLiteral("Sara Al-Harbi");
                   accepted.totalRate = 4.6;
                   accepted.totalCount = 12;
                   accepted.seatCount = 2;
                   accepted.seatsCost = 240;
                   accepted.paymentType = true;
                   // Copying keeps the rating, count and payment type of the first reservation,
                   // and the lines below replace what differs. The cost stays in step with the
                   // seats: 240 for two seats and 120 for one, both 120 a seat.
                   ReservationForDrivers pending = accepted;
                   pending.id = 2002;
                   pending.statusId = 1;
                   pending.passengerName = QStringLiteral("Omar Al-Zahrani");
                   pending.seatCount = 1;
                   pending.seatsCost = 120;
                   trip.reservationForDrivers = QList { accepted, pending };
                   // The trip has to be assigned before the reload, which takes no argument and so
                   // works from what the view holds.
                   full->trip = trip;
                   full->reloadOnMainQueue();
                   return column({ full });
               } });

TAVRO_GALLERY({ "PassengersView_Empty", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   auto* empty = new PassengersView;
                   // No trip is assigned, so the reload runs on the view's default trip and shows
                   // the state without passengers.
                   empty->reloadOnMainQueue();
                   return column({ empty });
               } });

TAVRO_GALLERY(
    { "TripProgramView", [](GalleryContext&) -> QWidget* {
         auto* program = new TripProgramView;
         TourismRouteModel masmak;
         masmak.nameEN = QStringLiteral("Masmak Fortress");
         masmak.nameLT = QStringLiteral("قصر المصمك");
         masmak.descriptionEN = QStringLiteral("The clay fortress where modern Riyadh began");
         masmak.descriptionLT = QStringLiteral("القلعة الطينية التي بدأت منها الرياض الحديثة");
         masmak.price = 25;
         // The second place starts as a copy, so a field added to masmak above carries over to
         // turaif unless it is replaced here. Only the copy hides its check box; masmak keeps the
         // default, so the page shows both settings.
         TourismRouteModel turaif = masmak;
         turaif.nameEN = QStringLiteral("At-Turaif District");
         turaif.nameLT = QStringLiteral("حي الطريف");
         turaif.descriptionEN = QStringLiteral("UNESCO heritage site in Diriyah");
         turaif.descriptionLT = QStringLiteral("موقع تراث عالمي في الدرعية");
         turaif.price = 60;
         turaif.isCheckBoxHidden = true;
         program->places = { masmak, turaif };
         program->reloadOnMainQueue();
         return column({ program });
     } });

TAVRO_GALLERY({ "RateViewWithTitle", [](GalleryContext&) -> QWidget* {
                   QList<QWidget*> rows;
                   const int counts[] = { 12, 5, 2, 0, 1 };
                   // The counts run from five stars down to one, so 5 - stars is the index: five
                   // stars read counts[0], which is 12, and two stars read counts[3], which is 0.
                   // The zero puts a rating nobody gave into the sample.
                   for (int stars = 5; stars >= 1; --stars) {
                       auto* row = new RateViewWithTitle;
                       row->rateView->setRating(stars);
                       row->titleLabel->setText(NumberText::integer(counts[5 - stars]));
                       rows << row;
                   }
                   return column(rows);
               } });

TAVRO_GALLERY({ "RateDriverPopupVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   PersonModel captain;
                   // Id 2 is the account that the captain entries sign in with, while the session
                   // here is that of passenger 1. The reservation id 2006 is also the one the
                   // complaint popup opens with.
                   captain.id = 2;
                   captain.reservationId = 2006;
                   captain.userName = QStringLiteral("Fahad Al-Qahtani");
                   captain.totalRate = 4.8;
                   captain.tripsCount = 132;
                   captain.isRateDriver = true;
                   return new RateDriverPopupVC(captain);
               } });

TAVRO_GALLERY({ "TripComplainPopupVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   return new TripComplainPopupVC(2006);
               } });

TAVRO_GALLERY(
    { "TripBillPopupVC", [](GalleryContext&) -> QWidget* {
         // The discount and the total are separate sample texts: no code here takes 5.00 off a sum
         // to reach 45.00.
         return new TripBillPopupVC(
             { { QStringLiteral("copoun_discount"), QStringLiteral("5.00"), MeasureType::price },
                 { QStringLiteral("payment_type"), L(QStringLiteral("Cash")),
                     MeasureType::noMeasure },
                 { QStringLiteral("total_price_for_passenger"), QStringLiteral("45.00"),
                     MeasureType::price } },
             true);
     } });

TAVRO_GALLERY(
    { "CancelTripPopupVC", [](GalleryContext&) -> QWidget* { return new CancelTripPopupVC; } });
TAVRO_GALLERY({ "ReasonsPopupVC", [](GalleryContext&) -> QWidget* { return new ReasonsPopupVC; } });

TAVRO_GALLERY({ "TripDetailsVC_Captain", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   return new TripDetailsVC(1002);
               } });

TAVRO_GALLERY({ "TripDetailsVC_Passenger", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   // The user object is shared, so it is reloaded once the session has changed and
                   // before the page is built. Placed above signIn(), the reload would still run
                   // under the earlier session.
                   AppUser::shared().reload();
                   return new TripDetailsVC(1001);
               } });

TAVRO_GALLERY({ "TripDetailsVC_Tourism", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   AppUser::shared().reload();
                   return new TripDetailsVC(1008);
               } });

TAVRO_GALLERY({ "PassengerTripsVC_PreviousRides", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   return new PassengerTripsVC(false, TripTypesApis::getTripsForPassenger);
               } });

TAVRO_GALLERY({ "PassengerTripsVC_CaptainTrips", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(2, /*captain*/ true);
                   return new PassengerTripsVC(true, TripTypesApis::getTripsForDriver);
               } });

TAVRO_GALLERY({ "PassengerTripsVC_CarpoolSearch", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   // The search case carries its own query, with the start and end points as
                   // separate latitude and longitude values. The other lists pass a bare case, as
                   // they have no parameters to give.
                   auto* list = new PassengerTripsVC(true,
                       TripTypesApis(TripTypesApis::findCarpoolingTrips,
                           { { "FromLatitude", 24.7136 }, { "FromLongitude", 46.6753 },
                               { "ToLatitude", 26.4207 }, { "ToLongitude", 50.0888 } }),
                       AppColors::main());
                   list->setTitle(L(QStringLiteral("available_carpooling_trips")));
                   return list;
               } });

TAVRO_GALLERY({ "PassengerTripsVC_Empty", [](GalleryContext& gallery) -> QWidget* {
                   // The arguments match those of PassengerTripsVC_PreviousRides; the account
                   // makes the difference. User 2, the captain of other entries, is signed in as a
                   // passenger here.
                   gallery.signIn(2, /*captain*/ false);
                   return new PassengerTripsVC(false, TripTypesApis::getTripsForPassenger);
               } });

TAVRO_GALLERY({ "PassengerTripsTabsVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   return new PassengerTripsTabsVC;
               } });

TAVRO_GALLERY({ "ReviewsVC", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   return new ReviewsVC(QStringLiteral("rates"), AppColors::main());
               } });

TAVRO_GALLERY({ "ReviewsVC_Empty", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   // The reply is queued before the view exists, so it is in place at whatever
                   // moment the view asks for the reviews. An empty array is still a model reply,
                   // which separates this entry from the failed one.
                   gallery.server().scriptNext(
                       QStringLiteral("getAllRates"), DevServer::modelReply(QJsonArray {}));
                   return new ReviewsVC(QStringLiteral("rates"), AppColors::main());
               } });

TAVRO_GALLERY({ "ReviewsVC_Failed", [](GalleryContext& gallery) -> QWidget* {
                   gallery.signIn(1, /*captain*/ false);
                   // The same page and request name as in the empty entry, but with an error as
                   // the reply, so the view has to take its failure path.
                   gallery.server().scriptNext(
                       QStringLiteral("getAllRates"), DevServer::errorReply(500, 500));
                   return new ReviewsVC(QStringLiteral("rates"), AppColors::main());
               } });
