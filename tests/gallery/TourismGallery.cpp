// Tourism: areas, the AI planner, an area's guides and programmes.
#include "tests/gallery/Gallery.h"

#include "devserver/DevApi.h"
#include "devserver/DevServer.h"
#include "platform/AppConfig.h"
#include "tourism/CustomAiView.h"
#include "tourism/TourguidesAndProgramsVC.h"
#include "tourism/TourismAreasVC.h"
#include "tourism/VeltoAiWebVC.h"
#include "ui/AppColors.h"
#include "ui/RoundedSegmentedControl.h"

#include <QJsonArray>
#include <QPushButton>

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

TAVRO_GALLERY({ "VeltoAiWebVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   usePlanner(gallery);
                   return new VeltoAiWebVC(QuendalAiType::createTrip);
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
        screen->segmentedControl->buttons().at(1)->click();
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
