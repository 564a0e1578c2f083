// The passenger home and its parts.
#include "tests/gallery/Gallery.h"

#include "app/Coordinator.h"
#include "app/core/AnyPickerItem.h"
#include "app/core/PickerDisplayable.h"
#include "auth/core/AppUser.h"
#include "home/FilterVC.h"
#include "home/PassengerHomePresenter.h"
#include "home/PassengerHomeVC.h"
#include "home/QuestionFilterPopupVC.h"
#include "home/SectionsVC.h"
#include "home/TagsView.h"
#include "home/TopSectionsVC.h"
#include "home/core/SectionModel.h"
#include "ui/ScreenBase.h"
#include "ui/ViewControllerExtensions.h"

#include <QVBoxLayout>

#include "platform/Location.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "ui/Localization.h"
#include <QVBoxLayout>

namespace {
// Walks from the shown widget to the home screen: tab bar, then the navigation controller of the
// selected tab, then the bottom of its stack. The bottom entry is taken, so the home is found even
// with other screens pushed over it, but not while another tab is selected. A failed cast or an
// empty stack gives null, which the callers test before use.
PassengerHomeVC* homeOf(QWidget* shown)
{
    auto* tabs = qobject_cast<TabBarController*>(shown);
    auto* nav
        = tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
    return nav && !nav->viewControllers().isEmpty()
        ? qobject_cast<PassengerHomeVC*>(nav->viewControllers().first())
        : nullptr;
}

// Builds the passenger's whole tab bar and not the home alone, which is why the later steps go
// through homeOf to reach it. The order matters: sign in, reload the shared user from what was
// stored, then build the screens, so that they are created with the signed-in user in place.
QWidget* passengerTabs(GalleryContext& gallery)
{
    gallery.signIn(1, false);
    // The stored record becomes the session's user.
    AppUser::shared().reload();
    return Coordinator::makePassengerTabBar();
}

// On the sample track in Olaya.
void centre(QWidget* shown)
{
    // Does nothing when the shown widget holds no home.
    if (PassengerHomeVC* home = homeOf(shown))
        home->centerMapOnUserLocation(Location(24.6953, 46.6851));
}

// The smallest item that a picker list accepts: an id and a text behind the PickerDisplayable
// interface. The fields are called tagId and text because id and name are already taken by the
// overriding methods.
struct GalleryTag : PickerDisplayable {
    qint64 tagId;
    QString text;
    GalleryTag(qint64 id, QString name)
        : tagId(id)
        , text(std::move(name))
    {
    }
    std::optional<qint64> id() const override { return tagId; }
    QString name() const override { return text; }
};

// The section strip, the top chips and a tags view, as a profile or a trips screen
// holds them.
class StripsHost : public ScreenBase {
protected:
    void viewDidLoad() override
    {
        // The base class does its own set-up before this one adds to the view.
        ScreenBase::viewDidLoad();
        // Qt paints a child widget's palette background only with this flag on, so without it the
        // Window colour set below might not show.
        view()->setAutoFillBackground(true);
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, QColor(0xF4, 0xF5, 0xF7));
        view()->setPalette(palette);
        auto* column = new QVBoxLayout(view());
        column->setContentsMargins(0, 60, 0, 0);
        column->setSpacing(24);
        auto* stripBox = new QWidget;
        // Both boxes get the height that the controller class itself declares, so a change of
        // stripHeight or rowHeight carries over to this screen. With a top margin of 60 and a
        // spacing of 24, the chips begin at 84 plus stripHeight.
        stripBox->setFixedHeight(SectionsVC::stripHeight);
        auto* chipsBox = new QWidget;
        chipsBox->setFixedHeight(TopSectionsVC::rowHeight);
        auto* tags = new TagsView;
        column->addWidget(stripBox);
        column->addWidget(chipsBox);
        auto* tagsBox = new QWidget;
        auto* tagsRow = new QVBoxLayout(tagsBox);
        // The side margins leave the tags 358 of the 390 pixels of width, while the strip and the
        // chips run from edge to edge.
        tagsRow->setContentsMargins(16, 0, 16, 0);
        tagsRow->addWidget(tags);
        column->addWidget(tagsBox);
        // Takes up the height left over, so the three parts stay at the top at their own heights.
        column->addStretch(1);
        // Qt holds back the resize event of a widget that is not visible yet, so the layout might
        // not run by itself here. Setting the column's geometry by hand gives the boxes their
        // sizes before the child controllers are put into them.
        view()->resize(390, 844);
        column->setGeometry(view()->rect());

        auto* strip = new SectionsVC;
        // Sections and row size are set before addChild, so the strip has its content by the time
        // it joins the screen.
        strip->sections = { SectionTypeEnum::cities_tab, SectionTypeEnum::languages_tab };
        strip->itemsPerRow = 2;
        ViewControllerExtensions::addChild(this, strip, stripBox);

        auto* chips = new TopSectionsVC;
        chips->isScrollingEnabled = false;
        chips->sections = { std::make_shared<SectionModel>(QStringLiteral("current_trips"), 1),
            std::make_shared<SectionModel>(QStringLiteral("previous_trips"), 1) };
        // Called after the two sections are assigned, since it has to work from the new list.
        chips->reloadSectionsOnMain();
        ViewControllerExtensions::addChild(this, chips, chipsBox);

        QList<AnyPickerItem> items;
        // Short and long names in Latin and Arabic script give tags of different widths and
        // directions. The first goes through L and so follows the current language; the others are
        // fixed.
        const QStringList names { L(QStringLiteral("cities_tab")), QStringLiteral("Riyadh"),
            QStringLiteral("الرياض"), QStringLiteral("AlUla"), QStringLiteral("Jeddah Corniche"),
            QStringLiteral("Abha"), QStringLiteral("English"), QStringLiteral("العربية") };
        // Ids start at 1 and follow the list order, so the eight names get the distinct ids 1 to
        // 8.
        for (int i = 0; i < names.size(); ++i)
            items.append(AnyPickerItem(GalleryTag(i + 1, names.at(i))));
        tags->reloadSelection(items);
    }
};

// Starts from the default filter and changes two fields, so the other choices keep their defaults.
// The filter is assigned before the screen is returned, and all three filter entries start from
// this same state.
QWidget* filterScreen(GalleryContext&)
{
    auto* screen = new FilterVC;
    FilterModel filter = FilterModel::defaultFilter();
    filter.isNewestDate = false;
    filter.source = NameModels { NameModel::make(QStringLiteral("Riyadh")) };
    screen->filter = filter;
    return screen;
}

// Opens the popup of the given type over a screen made by filterScreen; for another kind of widget
// it does nothing.
void openPopup(QWidget* shown, DropDownType type)
{
    if (auto* screen = qobject_cast<FilterVC*>(shown))
        screen->openQuestionPopup(type);
}
} // namespace

// An entry is a name, a function that makes the screen and, where needed, a step that works on the
// made screen. This one has no step, so the filter appears as built.
TAVRO_GALLERY({ "FilterVC", filterScreen });
TAVRO_GALLERY({ "FilterVC_SortPopup", filterScreen,
    [](QWidget* shown, GalleryContext&) { openPopup(shown, DropDownType::sortBy); } });
TAVRO_GALLERY({ "FilterVC_CityPopup", filterScreen,
    [](QWidget* shown, GalleryContext&) { openPopup(shown, DropDownType::destination); } });

TAVRO_GALLERY(
    { "SectionsVC_TopSectionsVC_TagsView", [](GalleryContext&) { return new StripsHost; } });

// The lambda drops the context, which centre does not take.
TAVRO_GALLERY(
    { "PassengerHomeVC", passengerTabs, [](QWidget* shown, GalleryContext&) { centre(shown); } });
TAVRO_GALLERY(
    { "PassengerHomeVC_ParcelConfirmation", passengerTabs, [](QWidget* shown, GalleryContext&) {
         // The map is centred first, so the confirmation lies over the same map position as in the
         // plain home entry.
         centre(shown);
         if (PassengerHomeVC* home = homeOf(shown))
             home->showSendParcelConfirmation();
     } });
// The home's reads failed: no slides, the failure's picture and text under the boxes.
TAVRO_GALLERY({ "PassengerHomeVC_failure", passengerTabs, [](QWidget* shown, GalleryContext&) {
                   centre(shown);
                   if (PassengerHomeVC* home = homeOf(shown)) {
                       // The slides are cleared before the error is reported, so showApiError
                       // already finds the list empty.
                       home->presenter()->advertisements.clear();
                       home->showApiError(CustomAPIError::NetworkError);
                   }
               } });
TAVRO_GALLERY({ "PassengerHomeVC_TourismNote", passengerTabs, [](QWidget* shown, GalleryContext&) {
                   centre(shown);
                   // The note's text is looked up by key, so it follows the current language.
                   if (PassengerHomeVC* home = homeOf(shown))
                       home->showNote(L(QStringLiteral("tourism_coming_soon")));
               } });
