/*
 * Builds the review screen in viewDidLoad and fills it from the trip copied by the constructor and
 * from the presenter's price rows. A tap on the confirm button goes through createTrip to the
 * presenter's addTrip. Success comes back as showTripCreated, which opens the done popup. Its
 * button leads to didTapDoneButton, which dismisses the popup and returns the navigation stack to
 * its root.
 */
#include "carpool/ReviewTripDetailsVC.h"

#include "app/Coordinator.h"
#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripInfoView.h"
#include "trips/core/ReviewTripDetailsPresenter.h"
#include "trips/core/TripDate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/ImageCache.h"
#include "ui/Localization.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Follows the application's layout direction, not a language code, so every right-to-left layout
// gets the LT category name.
bool rightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

// The car category's picture in a card's car image, the "car" asset until it has come.
void showCarCategoryImage(QLabel* imageView, const std::optional<TripCar>& car)
{
    // No car and a car without a picture are passed on as the same value, so the callers need no
    // check of their own.
    TripCarView::showCategoryImage(
        imageView, car ? car->carCategoryImage.value_or(QString()) : QString());
}
} // namespace

// In the initialisers tripDetails means the parameter, not the member. A later change to the
// public member changes the labels' source but does not pass through to the presenter.
ReviewTripDetailsVC::ReviewTripDetailsVC(const TripDetailsCodableModel& tripDetails)
    : ViewControllerWithTitle(QStringLiteral("review_trip_details_title"), AppColors::main())
    , tripDetails(tripDetails)
    , presenter(std::make_unique<ReviewTripDetailsPresenter>(tripDetails))
{
}

// Defaulted here because the presenter's full type is known in this file, which unique_ptr needs
// to delete it.
ReviewTripDetailsVC::~ReviewTripDetailsVC() = default;

void ReviewTripDetailsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // Set before the button is connected, so that a tap finds the delegate in place.
    presenter->setDelegate(this);

    auto* scroll = new QScrollArea(this);
    // Makes the content follow the width of the scroll area, which the word-wrapped description
    // needs to break its lines to the screen.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Transparent through to the screen; a sheet on the scroll bar would draw it as a desktop bar.
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, #qt_scrollarea_viewport, #qt_scrollarea_viewport > QWidget"
                       " { background: transparent; }"));
    // Created without a parent, like the views below. The layout gives the views to content and
    // setWidget gives content to the scroll area, so they are all deleted with the screen.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(14);
    tripInfoView = new TripInfoView;
    tripBillView = new TripBillView;
    tripCarView = new TripCarView;
    tripProgramTitleLabel = new QLabel;
    tripProgramTitleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    tripProgramTitleLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    tripDescLabel = new QLabel;
    tripDescLabel->setWordWrap(true);
    reserveButton = new QPushButton;
    reserveButton->setMinimumHeight(50);
    reserveButton->setFont(AppFont::font(AppFont::Weight::medium, 17));
    reserveButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 12px; }")
            .arg(AppColors::main().name()));
    column->addWidget(tripInfoView);
    column->addWidget(tripBillView);
    column->addWidget(tripCarView);
    column->addWidget(tripProgramTitleLabel);
    column->addWidget(tripDescLabel);
    // Takes up the spare height, so a short review stays at the top instead of spreading out.
    column->addStretch(1);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    // The one action stays in reach however long the review runs.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(16, 8, 16, 16);
    buttonRow->addWidget(reserveButton);
    outer->addLayout(buttonRow);

    // The configure methods write straight into the card views, so they must run after those views
    // are created.
    configureTripInfo();
    tripBillView->configure(presenter->priceRows(), false);
    configureCarView();
    tripDescLabel->setText(tripDetails.tripDescription.value_or(QString()));
    reserveButton->setText(L(QStringLiteral("confirm_trip_creation")));
    tripProgramTitleLabel->setText(L(QStringLiteral("trip_program_title")));
    tripDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 18));
    // With this as the context object, the connection ends when the screen is destroyed.
    connect(reserveButton, &QPushButton::clicked, this, [this] { createTrip(); });
}

void ReviewTripDetailsVC::configureTripInfo()
{
    const std::optional<TripCar>& car = tripDetails.tripCar;
    // The language is chosen first and value_or applied after, so a missing name is not replaced
    // by the other one: a car with only an EN name shows a blank in a right-to-left layout.
    tripInfoView->carNameLabel->setText(car
            ? (rightToLeft() ? car->carCategoryNameLT : car->carCategoryNameEN).value_or(QString())
            : QString());
    tripInfoView->dropOffCaptionLabel->setText(tripDetails.toCaption.value_or(QString()));
    tripInfoView->pickupCaptionLabel->setText(tripDetails.fromCaption.value_or(QString()));
    tripInfoView->setStatus(QString(), QString());
    showCarCategoryImage(tripInfoView->carImageView, car);
    // A trip without a calculator response and a response without realCost both count as 0, so the
    // label shows a zero price and not a blank.
    const double cost = tripDetails.tripCostCalculatorResponse
        ? tripDetails.tripCostCalculatorResponse->realCost.value_or(0)
        : 0;
    // The translation holds the placeholder; it is filled in, never used as a format.
    tripInfoView->tripPriceLabel->setText(
        L(QStringLiteral("%0.2f_SAR"))
            .replace(QStringLiteral("%0.2f"), NumberText::decimal(cost, 2)));
    // Id 57 shows as (#57); a trip without an id clears the label.
    tripInfoView->tripIdLabel->setText(
        tripDetails.tripId ? QStringLiteral("(#%1)").arg(*tripDetails.tripId) : QString());
    tripInfoView->DateLabel->setText(
        tripDetails.startDateTime ? TripDate::display(*tripDetails.startDateTime) : QString());
}

void ReviewTripDetailsVC::configureCarView()
{
    const std::optional<TripCar>& car = tripDetails.tripCar;
    tripCarView->carNameLabel->setText(car
            ? (rightToLeft() ? car->carCategoryNameLT : car->carCategoryNameEN).value_or(QString())
            : QString());
    BidiText::setLine(tripCarView->carTypeAndPlateNumberLabel, TripCar::carDescriptionPattern(),
        car ? car->carDescriptionParts() : QStringList(), 2);
    showCarCategoryImage(tripCarView->carImageView, car);
}

void ReviewTripDetailsVC::createTrip()
{
    presenter->addTrip();
}

void ReviewTripDetailsVC::showTripCreated()
{
    Coordinator::showDonePopup(DoneTypes::carpooling_trip_created_done, this);
}

// The type is ignored because this screen opens only one kind of done popup.
void ReviewTripDetailsVC::didTapDoneButton(DoneTypes)
{
    // The closure runs once the dismissal is done, when the screen may already be gone, so it
    // holds a guarded pointer. Without a navigation controller there is nothing to pop.
    QPointer<ReviewTripDetailsVC> self(this);
    dismiss(true, [self] {
        if (self && self->navigationController())
            self->navigationController()->popToRootViewController(true);
    });
}
