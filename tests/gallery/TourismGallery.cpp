// Tourism: areas, the AI planner, an area's guides and programmes.
#include "tests/gallery/Gallery.h"

#include "app/Screens.h"
#include "devserver/DevApi.h"
#include "devserver/DevServer.h"
#include "devserver/DevState.h"
#include "home/SectionsVC.h"
#include "home/TagsView.h"
#include "platform/AppConfig.h"
#include "platform/uikit/WebView.h"
#include "tests/support/PageTaps.h"
#include "tests/support/UserTaps.h"
#include "tourism/AddEditTourGuideVC.h"
#include "tourism/AddTourReservationVC.h"
#include "tourism/AreaPickerItem.h"
#include "tourism/CustomAiView.h"
#include "tourism/TermsView.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/TourGuideDetailsVC.h"
#include "tourism/TourGuideItemsVC.h"
#include "tourism/TourGuideProfileVC.h"
#include "tourism/TourguidesAndProgramsVC.h"
#include "tourism/TourismAreasVC.h"
#include "tourism/VeltoAiWebVC.h"
#include "tourism/core/TourDateTimeSeatPresenter.h"
#include "tourism/core/TourGuideDetailsPresenter.h"
#include "trips/TripProgramView.h"
#include "ui/AppColors.h"
#include "ui/KVXCheckBox.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/TextViewWithPlaceholder.h"
#include <QLineEdit>

#include <QJsonArray>
#include <QPushButton>
#include <QTableWidget>

namespace {

TourismAreasVC* areas()
{
    return new TourismAreasVC(QStringLiteral("tourism"), AppColors::main());
}

AreaModel alUla()
{
    AreaModel area;
    area.id = 2;
    area.nameEN = QStringLiteral("AlUla");
    area.nameLT = QStringLiteral("العلا");
    return area;
}

void usePlanner(GalleryContext& gallery)
{
    AppConfig config = AppConfig::current();
    config.set(AppConfig::aiPlannerUrl, gallery.server().origin() + "/__services/planner");
    config.set(AppConfig::aiPlannerKey, QStringLiteral("gallery-planner-key"));
    AppConfig::setCurrent(config);
}

DevReply offline()
{
    return DevReply { .drop = true };
}

} // namespace

TAVRO_GALLERY({ "TourismAreasVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return areas();
               } });

TAVRO_GALLERY({ "TourismAreasVC-empty", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   gallery.server().scriptAlways(
                       QStringLiteral("GetTouristAreas"), DevApi::model(QJsonArray()));
                   return areas();
               } });

TAVRO_GALLERY({ "TourismAreasVC-offline", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   gallery.server().scriptAlways(QStringLiteral("GetTouristAreas"), offline());
                   return areas();
               } });

TAVRO_GALLERY({ "VeltoAiWebVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        usePlanner(gallery);
        return new VeltoAiWebVC(QuendalAiType::createTrip);
    },
    [](QWidget* made, GalleryContext&) {
        // The page is drawn by the web engine once its script has run.
        if (auto* web = qobject_cast<VeltoAiWebVC*>(made); web && web->webView)
            PageTaps::waitForText(web->webView, QStringLiteral("Plan a trip"));
    } });

TAVRO_GALLERY({ "TourguidesAndProgramsVC-guides", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new TourguidesAndProgramsVC(alUla());
               } });

TAVRO_GALLERY({ "TourguidesAndProgramsVC-programs",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new TourguidesAndProgramsVC(alUla());
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<TourguidesAndProgramsVC*>(made);
        UserTaps::tap(screen->segmentedControl->buttons().at(1));
    } });

TAVRO_GALLERY({ "TourguidesAndProgramsVC-noGuides", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   gallery.server().scriptAlways(
                       QStringLiteral("GetTourismExpertsByAreaId"), DevApi::model(QJsonArray()));
                   return new TourguidesAndProgramsVC(alUla());
               } });

TAVRO_GALLERY({ "TourguidesAndProgramsVC-offline", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   gallery.server().scriptAlways(
                       QStringLiteral("GetTourismExpertsByAreaId"), offline());
                   return new TourguidesAndProgramsVC(alUla());
               } });

namespace {

TourGuideModel khalid()
{
    TourGuideModel guide;
    guide.id = 7;
    guide.userId = 70;
    return guide;
}

std::shared_ptr<TourTripRequest> khalidsRequest()
{
    auto request = std::make_shared<TourTripRequest>();
    request->tourismExpertId = 70;
    return request;
}

} // namespace

TAVRO_GALLERY({ "TourGuideDetailsVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        auto* presenter = new TourGuideDetailsPresenter(khalid(), alUla());
        auto* screen
            = new TourGuideDetailsVC(presenter, QStringLiteral("trip_details_screen_title"));
        presenter->setParent(screen);
        return screen;
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<TourGuideDetailsVC*>(made);
        QTableWidget* table = screen->tripProgramView->tableView;
        if (table->rowCount() >= 3) {
            table->selectRow(0);
            table->selectRow(2);
        }
    } });

TAVRO_GALLERY({ "AddTourReservationVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   auto* screen = new AddTourReservationVC(khalidsRequest(), AppColors::white());
                   // A point is set, so the picker does not open by itself.
                   screen->loadViewIfNeeded();
                   screen->didChooseLocation(Location(24.6877, 46.6857), LocationType::pickup,
                       QStringLiteral("Olaya Street, Riyadh"));
                   return screen;
               } });

TAVRO_GALLERY(
    { "TourDateTimeSeatVC", [](GalleryContext& gallery) {
         gallery.signIn(1, false);
         auto* presenter = new TourDateTimeSeatPresenter({ { "TourismExpertUserId", 70 } });
         auto* screen = new TourDateTimeSeatVC(presenter, AppColors::white());
         presenter->setParent(screen);
         return screen;
     } });

TAVRO_GALLERY({ "TourDateTimeSeatVC-done",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        auto* presenter = new TourDateTimeSeatPresenter({ { "TourismExpertUserId", 70 } });
        auto* screen = new TourDateTimeSeatVC(presenter, AppColors::white());
        presenter->setParent(screen);
        return screen;
    },
    [](QWidget* made, GalleryContext&) {
        qobject_cast<TourDateTimeSeatVC*>(made)->tourBooked(std::nullopt);
    } });

TAVRO_GALLERY({ "AddEditTourGuideVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new AddEditTourGuideVC(
                       QStringLiteral("register_as_vondar"), AppColors::main());
               } });

TAVRO_GALLERY({ "AddEditTourGuideVC-filled",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new AddEditTourGuideVC(QStringLiteral("register_as_vondar"), AppColors::main());
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* form = qobject_cast<AddEditTourGuideVC*>(made);
        form->expericenceTextField->setText(QStringLiteral("5"));
        form->hourCostTextField->setText(QStringLiteral("120"));
        form->bioTextView->setPlainText(QStringLiteral("Licensed guide for AlUla and Riyadh."));
        form->guideProgramTextView->setPlainText(
            QStringLiteral("Hegra at sunrise, then the old town."));
        // As typed: the boxes hear of the change, as they do from the keyboard.
        form->bioTextView->textDidChange();
        form->guideProgramTextView->textDidChange();
        QList<AnyPickerItem> areas;
        for (const QJsonValue& area : gallery.server().state().tourism.areas()) {
            if (const std::optional<AreaModel> model = AreaModel::fromJson(area);
                model && model->id)
                areas.append(AnyPickerItem(AreaPickerItem(*model)));
        }
        form->areasContainerView->reloadSelection(areas.mid(0, 3));
        form->refreshHeight(true);
        QList<AnyPickerItem> languages;
        for (const QJsonValue& language : gallery.server().state().tourism.languages())
            languages.append(AnyPickerItem(AreaPickerItem(*AreaModel::fromJson(language))));
        form->languagesContainerView->reloadSelection(languages.mid(0, 2));
        form->refreshHeight(false);
        form->guideLicenseTextField->setText(QStringLiteral("licence.pdf"));
        form->termsView->termsRadioBox->setOn(true);
    } });

namespace {

TourGuideProfileVC* khalidsProfile(GalleryContext& gallery)
{
    // Khalid, a seeded guide with two areas and four languages.
    gallery.signIn(70, false);
    return qobject_cast<TourGuideProfileVC*>(Screens::tourism.tourGuideProfile());
}

} // namespace

TAVRO_GALLERY(
    { "TourGuideProfileVC", [](GalleryContext& gallery) { return khalidsProfile(gallery); } });

TAVRO_GALLERY({ "TourGuideProfileVC-languages",
    [](GalleryContext& gallery) { return khalidsProfile(gallery); },
    [](QWidget* made, GalleryContext&) {
        auto* profile = qobject_cast<TourGuideProfileVC*>(made);
        profile->sectionsListVC->selectSection(1, false);
    } });

TAVRO_GALLERY(
    { "EditTourGuideProgramVC", [](GalleryContext& gallery) { return khalidsProfile(gallery); },
        [](QWidget* made, GalleryContext&) {
            auto* profile = qobject_cast<TourGuideProfileVC*>(made);
            auto* areas = qobject_cast<TourGuideItemsVC*>(
                profile->pagerViewController->subViewControllers().first());
            areas->editProgram(0);
        } });
