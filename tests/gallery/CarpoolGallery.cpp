#include "carpool/CreatCarpoolingTripPresenter.h"
#include "carpool/CreatCarpoolingTripVC.h"
#include "carpool/TripPriceView.h"
#include "carpool/TripTypeView.h"
#include "devserver/DevServer.h"
#include "platform/AppConfig.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QVBoxLayout>

namespace {

const Location olaya(24.6950, 46.6850);
const Location hamra(21.5560, 39.1700);

// Points the directions stand-in at the local server for the rest of the shot.
void useLocalDirections(GalleryContext& gallery)
{
    AppConfig config = AppConfig::current();
    config.set(AppConfig::mapsKey, QStringLiteral("gallery-maps-key"));
    config.set(AppConfig::directionsUrl,
        QStringLiteral("http://localhost:%1/__services/directions").arg(gallery.server().port()));
    AppConfig::setCurrent(config);
}

} // namespace

TAVRO_GALLERY({ "CreatCarpoolingTripVC_empty", [](GalleryContext& gallery) {
                   gallery.signIn(2, true);
                   return new CreatCarpoolingTripVC(std::nullopt);
               } });

TAVRO_GALLERY({ "CreatCarpoolingTripVC_filled",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        return new CreatCarpoolingTripVC(std::nullopt);
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* form = qobject_cast<CreatCarpoolingTripVC*>(made);
        if (!form || !form->presenter)
            return;
        useLocalDirections(gallery);
        form->didChooseLocation(olaya, LocationType::pickup, QStringLiteral("Olaya, Riyadh"));
        form->didChooseLocation(hamra, LocationType::dropOff, QStringLiteral("Al Hamra, Jeddah"));
        waitFor([form] { return form->presenter->tripCalculator().has_value(); }, 3000);
    } });

TAVRO_GALLERY({ "CreatCarpoolingTripVC_noCarAlert", [](GalleryContext& gallery) {
                   gallery.signIn(1, true);
                   return new CreatCarpoolingTripVC(std::nullopt);
               } });

TAVRO_GALLERY({ "TripPriceView", [](GalleryContext&) { return new TripPriceView; } });

namespace {
QWidget* tripTypeCard(const PrebookingTripTypeEnum& type)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 80, 16, 16);
    auto* card = new TripTypeView(page);
    card->setFixedHeight(130);
    layout->addWidget(card);
    layout->addStretch(1);
    card->tripType = type;
    card->configure();
    return page;
}
} // namespace

TAVRO_GALLERY({ "TripTypeView_carpooling", [](GalleryContext&) {
                   CarPoolingSearchResponse found;
                   found.lowSeatCost = 150;
                   found.highSeatCost = 175;
                   found.tripsCount = 2;
                   return tripTypeCard(PrebookingTripTypeEnum::carpooling(found));
               } });

TAVRO_GALLERY({ "TripTypeView_prebooking", [](GalleryContext&) {
                   PrebookTripModel trip;
                   trip.realCost = 420;
                   return tripTypeCard(PrebookingTripTypeEnum::prebooking(trip));
               } });
