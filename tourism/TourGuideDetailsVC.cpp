/*
 * Presents a guide in a scrolling column with a reserve button fixed below it. viewDidLoad builds
 * empty widgets and asks the presenter to load; placesLoaded then fills the header, car, places
 * and preferences. A tap on the button turns the selected table rows into a list for the
 * presenter, which answers through openPickup with the request for the next screen. Errors arrive
 * separately and leave the screen in place.
 */
#include "tourism/TourGuideDetailsVC.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "tourism/AddTourReservationVC.h"
#include "tourism/TourGuideTableViewCell.h"
#include "trips/TripCarView.h"
#include "trips/TripInstructionView.h"
#include "trips/TripProgramView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/CustomImageView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/ReadMoreLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

TourGuideDetailsVC::TourGuideDetailsVC(
    TourGuideDetailsPresenter* presenter, const QString& titleKey)
    : ViewControllerWithTitle(titleKey, AppColors::main())
    , guidePresenter(presenter)
{
}

// The widgets are built first and the data is asked for near the end, because placesLoaded writes
// to them without null checks.
void TourGuideDetailsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    guidePresenter->setDelegate(this);

    auto* outer = new QVBoxLayout(view());
    outer->setContentsMargins(0, 0, 0, 12);
    auto* scroll = new QScrollArea(view());
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the viewport. With the horizontal bar switched off,
    // anything wider could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("detailsContent"));
    auto* column = new QVBoxLayout(content);
    // The section cards bring their own side margins and gaps; the guide's card takes the same.
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(0);
    buildHeader(content, column);
    tripCarView = new TripCarView(content);
    tripInstructionView = new TripInstructionView(content);
    tripProgramView = new TripProgramView(content);
    tripProgramView->setMinimumHeight(220);
    column->addWidget(tripCarView);
    column->addWidget(tripInstructionView);
    column->addWidget(tripProgramView);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    reserveButton = new QPushButton(view());
    reserveButton->setObjectName(QStringLiteral("reserveButton"));
    reserveButton->setFixedHeight(50);
    reserveButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    reserveButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 12px; }")
                                     .arg(AppColors::main().name()));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(16, 0, 16, 0);
    buttonRow->addWidget(reserveButton);
    // The button's row goes into the outer layout and not into the scrolled column, so it stays in
    // view however long the programme is.
    outer->addLayout(buttonRow);
    connect(reserveButton, &QPushButton::clicked, this, &TourGuideDetailsVC::resrverTrip);

    // Without either id there is nothing to ask for: the header keeps its placeholder photo and
    // empty texts, and no error is shown.
    if (guidePresenter->guide().id && guidePresenter->area().id)
        guidePresenter->loadDetailsInBackground();
    reserveButton->setText(L(QStringLiteral("reserve_trip")));
}

// Creates the header's widgets, empty or hidden, and adds their card to the column. It has to run
// before configureHeader, which uses these members directly.
void TourGuideDetailsVC::buildHeader(QWidget* parent, QVBoxLayout* column)
{
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("tourGuideView"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#tourGuideView { background: white; border-radius: 12px; }"));
    auto* box = new QVBoxLayout(card);
    box->setContentsMargins(14, 12, 14, 12);
    box->setSpacing(8);
    titleLabel = new QLabel(L(QStringLiteral("tour_guide_info_title")), card);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    box->addWidget(titleLabel);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    guideImageView = new ImageView(card);
    // As laid out: the round placeholder until a photo is set.
    guideImageView->setImage(ImageAssets::image(QStringLiteral("Ellipse 2")));
    guideImageView->setFixedSize(64, 64);
    guideImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    new CustomImageView(guideImageView);
    row->addWidget(guideImageView, 0, Qt::AlignTop);
    auto* facts = new QVBoxLayout;
    guideNameLabel = new QLabel(card);
    guideNameLabel->setObjectName(QStringLiteral("guideNameLabel"));
    guideNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    auto* line = new QHBoxLayout;
    guideTotalRateLabel = new QLabel(card);
    guideTotalRateLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::header().name()));
    guideExperienceLabel = new QLabel(card);
    priceLabel = new QLabel(card);
    line->addWidget(guideTotalRateLabel);
    line->addWidget(guideExperienceLabel);
    line->addWidget(priceLabel);
    line->addStretch(1);
    facts->addWidget(guideNameLabel);
    facts->addLayout(line);
    auto* icons = new QHBoxLayout;
    // The loop goes over the addresses of the members, so each new view is stored in the member
    // itself; looping over copies would leave all three null. They stay hidden until
    // configureHeader has a language for them.
    for (QPointer<ImageView>* icon : { &firstImageView, &secondImageView, &thirdImageView }) {
        *icon = new ImageView(card);
        (*icon)->setFixedSize(22, 22);
        (*icon)->setVisible(false);
        icons->addWidget(*icon);
    }
    icons->addStretch(1);
    facts->addLayout(icons);
    row->addLayout(facts, 1);
    box->addLayout(row);
    guideAboutLabel = new ReadMoreLabel(card);
    guideAboutLabel->setObjectName(QStringLiteral("guideAboutLabel"));
    guideAboutLabel->setWordWrap(true);
    // The bio keeps its leading blank lines here, so three lines would hide its tail.
    guideAboutLabel->setShowsWholeCollapsedText(true);
    box->addWidget(guideAboutLabel);
    // A braced list needs one element type, hence data() on the pointers and the cast of the
    // ReadMoreLabel to QLabel.
    for (QLabel* l :
        { guideNameLabel.data(), guideTotalRateLabel.data(), guideExperienceLabel.data(),
            priceLabel.data(), static_cast<QLabel*>(guideAboutLabel.data()) })
        l->setText(QString());
    // The column has no side margins of its own, so this wrapper gives the card 16 at the sides
    // and 6 above and below.
    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(16, 6, 16, 6);
    inset->addWidget(card);
    column->addLayout(inset);
}

// Missing values have a fallback instead of being skipped: an empty name, the placeholder photo
// and 0 years. Texts from an earlier call are therefore overwritten.
void TourGuideDetailsVC::configureHeader(const TourGuideModel& guide)
{
    guideNameLabel->setText(guide.expertName.value_or(QString()));
    guideImageView->setImage(guide.profilePhoto.value_or(QString()), QStringLiteral("Ellipse 2"));
    guideExperienceLabel->setText(
        Lplural(QStringLiteral("%d Year"), guide.yearsOfExperienceCount.value_or(0)));
    // A missing rate becomes 0 and so gets the same no_rate text as a stored 0, while 4.5 is shown
    // as a number.
    const double rate = guide.rate.value_or(0);
    guideTotalRateLabel->setText(
        rate > 0 ? NumberText::decimal(rate, 1) : L(QStringLiteral("no_rate")));
    // The header keeps the bio as written, blank lines included.
    guideAboutLabel->originalText = guide.bio;
    guideAboutLabel->updateText();
    if (guide.languages && !guide.languages->isEmpty()) {
        const QList<ImageView*> views { firstImageView, secondImageView, thirdImageView };
        // Stops at the shorter of the two lists. With two languages the third icon stays hidden;
        // with five, the first three are shown and the rest are left out.
        for (int i = 0; i < views.size() && i < guide.languages->size(); ++i) {
            // A language without an image still takes its place, with the placeholder picture.
            views.at(i)->setImage(
                guide.languages->at(i).image.value_or(QString()), QStringLiteral("Ellipse 2"));
            views.at(i)->setVisible(true);
        }
    }
}

// Only the places come as an argument; everything else is read from the presenter's guide at the
// time of the call.
void TourGuideDetailsVC::placesLoaded(const QList<TourismRouteModel>& places)
{
    const TourGuideModel& guide = guidePresenter->guide();
    configureHeader(guide);
    // For a guide without a car the car view is left as it was built.
    if (guide.car) {
        tripCarView->carImageView->setProperty("imageUrl", guide.car->image.value_or(QString()));
        tripCarView->carNameLabel->setText(guide.car->categoryName());
        BidiText::setLine(tripCarView->carTypeAndPlateNumberLabel,
            DriverCarModelCodable::displayTitlePattern(), guide.car->displayTitleParts(), 2);
    }
    // Assigned before the reload, which is to show the new list. The table's row numbers later go
    // to reserve as indexes of the guide's places, so the rows must keep the order of this list.
    tripProgramView->places = places;
    tripProgramView->reloadOnMainQueue();
    tripInstructionView->setPreferences(guide.userPreferences());
}

void TourGuideDetailsVC::resrverTrip()
{
    // Without a guide id the tap does nothing, and no message is shown.
    if (!guidePresenter->guide().id)
        return;
    QList<int> rows;
    // selectedRows gives one index for each fully selected row, so a row with several columns is
    // not counted twice.
    for (const QModelIndex& index : tripProgramView->tableView->selectionModel()->selectedRows())
        rows.append(index.row());
    // In the order the table reports its selection, unsorted.
    if (rows.isEmpty()) {
        // An empty choice ends here with a message, so reserve is not called with an empty list.
        showErrorWithMessage(L(QStringLiteral("choose_at_least_one_place")));
        return;
    }
    // If the table reports row 2 before row 0, the presenter gets 2, 0 and not 0, 2.
    guidePresenter->reserve(rows);
}

void TourGuideDetailsVC::openPickup(const std::shared_ptr<TourTripRequest>& request)
{
    // The next screen shares ownership of the request. Its colour is looked up by asset name and
    // falls back to white when there is no such asset.
    navigator().push(new AddTourReservationVC(request,
        AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::white())));
}

void TourGuideDetailsVC::showApiError(const CustomAPIError& error)
{
    // A failed load says why; the screen stays and can be left.
    showErrorWithMessage(error.message());
}
