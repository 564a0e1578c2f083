/*
 * Builds a transparent panel with a card for the captain, the car, the cancel fee and a cancel
 * button, and a coloured hint strip that slides up above the card. viewDidLoad creates the views
 * and calls configureCancelButton, which sets the starting texts and parks the hint below the
 * visible area. After that, configure, updateForStatus and showDistanceAndTime fill in the trip's
 * data, so they need the view loaded. hintShown records where the hint belongs, and both the slide
 * and resizeEvent place it from the same hintShownTop.
 */
#include "rides/UberDriverPopupVC.h"

#include "app/Coordinator.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"
#include "rides/RideDistanceText.h"
#include "trips/CaptainView.h"
#include "trips/PersonView.h"
#include "trips/TripCarView.h"
#include "trips/TripSectionCard.h"
#include "trips/core/TripStatuses.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include "ui/ViewStyle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
constexpr int hintHeight = 56;
// The room kept free above the card: 56 - 10 = 46. The hint's lowest 10 points lie over the card's
// top edge, so they need no room of their own.
constexpr int hintStrip = hintHeight - 10;
} // namespace

UberDriverPopupVC::UberDriverPopupVC()
    : BaseVC(AppColors::main())
{
}

void UberDriverPopupVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    QWidget* root = view();
    root->setAttribute(Qt::WA_TranslucentBackground);
    root->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, hintStrip, 0, 0);
    outer->setSpacing(0);

    topView = new QWidget(root);
    ViewStyle* card = ViewStyle::of(topView);
    card->setBackgroundColor(AppColors::background());
    card->setCornerRadius(18);
    card->addCardShadow();
    auto* column = new QVBoxLayout(topView);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(4);
    driverView = new CaptainView(topView);
    driverCarView = new TripCarView(topView);
    // The panel is 300 points high: the blocks go without their section titles.
    for (TripSectionCard* block : { static_cast<TripSectionCard*>(driverView.data()),
             static_cast<TripSectionCard*>(driverCarView.data()) }) {
        block->titleLabel->hide();
        block->layout()->setContentsMargins(0, 2, 0, 2);
        block->contentView->layout()->setContentsMargins(10, 6, 10, 6);
    }
    cancelFeesLabel = new QLabel(topView);
    cancelFeesLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    cancelButton = new QPushButton(topView);
    cancelButton->setMinimumHeight(40);
    cancelButton->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    cancelButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                               "border-radius: 12px; }")
                                    .arg(AppColors::negative().name()));
    column->addWidget(driverView);
    column->addWidget(driverCarView);
    column->addWidget(cancelFeesLabel);
    column->addWidget(cancelButton);
    column->addStretch(1);
    outer->addWidget(topView, 1);

    hintView = new QWidget(root);
    ViewStyle* hint = ViewStyle::of(hintView);
    hint->setBackgroundColor(AppColors::main());
    hint->setCornerRadius(14);
    auto* hintRow = new QVBoxLayout(hintView);
    // The bottom margin is 10 more than the top one, to keep the text out of the part that
    // overlaps the card.
    hintRow->setContentsMargins(14, 6, 14, 16);
    distanceAndTimeLabel = new QLabel(hintView);
    distanceAndTimeLabel->setTextFormat(Qt::RichText);
    distanceAndTimeLabel->setWordWrap(true);
    distanceAndTimeLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    distanceAndTimeLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    hintRow->addWidget(distanceAndTimeLabel);
    hintView->setFixedHeight(hintHeight);
    // The hint starts behind the card and is raised only when it slides in.
    hintView->lower();

    connect(cancelButton, &QPushButton::clicked, this, &UberDriverPopupVC::cancel);
    // Has to come last, as it uses the labels, the person block and the hint created above.
    configureCancelButton();
}

void UberDriverPopupVC::configureCancelButton()
{
    cancelFeesLabel->hide();
    cancelButton->setText(L(QStringLiteral("cancel_trip_Button_title")));
    // Starts the hint with zero figures; a later call replaces the text.
    showDistanceAndTime(0, 0, 0);
    PersonView* person = driverView->personView;
    person->contactStackView->show();
    QPointer<UberDriverPopupVC> self(this);
    // The callbacks are stored in the person block, so they hold a guarded pointer and do nothing
    // once this controller is gone.
    person->onCallTapped = [self] {
        if (self)
            self->onCallDriver();
    };
    person->onMessageTapped = [self] {
        if (self)
            self->onMessageDriver();
    };
    // A top equal to the view's height puts the hint just below the visible area, from where it
    // slides up.
    hintView->setGeometry(16, view()->height(), view()->width() - 32, hintHeight);
}

void UberDriverPopupVC::resizeEvent(QResizeEvent* event)
{
    BaseVC::resizeEvent(event);
    // A resize can arrive before viewDidLoad has made the hint.
    if (!hintView)
        return;
    // The hint is outside the layouts, so its width and place are set by hand here. A shown hint
    // stays above the card, and a waiting one stays below the new bottom edge.
    const int top = hintShown ? hintShownTop() : view()->height();
    hintView->setGeometry(16, top, view()->width() - 32, hintHeight);
}

int UberDriverPopupVC::hintShownTop() const
{
    // With the card's top at 46, this gives 46 - 56 + 10 = 0, so the hint exactly fills the strip
    // above the card and overlaps it by 10.
    return topView->geometry().top() - hintHeight + 10;
}

void UberDriverPopupVC::configure(
    const TripDriverModel& driver, const TripCar& car, const std::optional<double>& cancelFee)
{
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Like the person block, the car block shows its placeholder for a remote picture.
    driverCarView->carImageView->setPixmap(ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }));
    driverCarView->carNameLabel->setText(
        (rtl ? car.carCategoryNameLT : car.carCategoryNameEN).value_or(QString()));
    BidiText::setLine(driverCarView->carTypeAndPlateNumberLabel, TripCar::carDescriptionPattern(),
        car.carDescriptionParts(), 2);
    driverView->personView->configure(
        driver.profilePhoto, driver.name, driver.totalRate, driver.totalCount);
    // A missing or zero fee leaves the label as it is, hidden since configureCancelButton unless a
    // fee has been shown.
    if (cancelFee && *cancelFee > 0)
        showCancelFees(*cancelFee);
}

void UberDriverPopupVC::showCancelFees(double fee)
{
    const QString price = formatPrice(fee);
    // The translation is escaped before the bold tags go in, and the price is escaped on its own.
    // Escaping the finished text instead would show the tags as plain characters.
    QString format = L(QStringLiteral("cancel_fees_%@")).toHtmlEscaped();
    format.replace(QStringLiteral("%@"), QStringLiteral("<b>%1</b>").arg(price.toHtmlEscaped()));
    cancelFeesLabel->setTextFormat(Qt::RichText);
    cancelFeesLabel->setText(format);
    cancelFeesLabel->show();
}

void UberDriverPopupVC::updateForStatus(qint64 status)
{
    // The range test relies on the numeric order of the status constants. A status that is neither
    // pending nor within the range leaves the button as it was.
    if (status == TripStatuses::pending)
        cancelButton->show();
    else if (status >= TripStatuses::started && status <= TripStatuses::canceledByPassenger)
        cancelButton->hide();
}

void UberDriverPopupVC::showDistanceAndTime(int kind, double first, double second)
{
    QString key;
    if (kind == 0)
        key = QStringLiteral("%@_minutes_to_reache_you_%@_kilomiters");
    else if (kind == 1)
        key = QStringLiteral("%@_minutes_to_reache_your_destination_%@_kilomiters");
    else
        return;
    distanceAndTimeLabel->setText(RideDistanceText::html(key, first, second));
    // Each call starts the delay again, so calls that come faster than the delay hold the slide
    // back. The text itself has already changed.
    hintTimer.cancel();
    hintTimer = Clock::shared().schedule(hintDelayMs, this, [this] {
        // Set before the slide starts, so that a resize from now on places the hint above the
        // card.
        hintShown = true;
        hintView->raise();
        const QRect end(16, hintShownTop(), view()->width() - 32, hintHeight);
        if (Animations::instant()) {
            hintView->setGeometry(end);
            return;
        }
        // No start value is given, so the slide begins at the hint's current geometry. The
        // animation is a child of the hint and deletes itself when it stops.
        auto* slide = new QPropertyAnimation(hintView, "geometry", hintView);
        slide->setDuration(hintSlideMs);
        slide->setEndValue(end);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void UberDriverPopupVC::cancel()
{
    Coordinator::showCancelTripPopup(this);
}

void UberDriverPopupVC::dismissPresented()
{
    dismiss(true);
}

void UberDriverPopupVC::onCancelTripFromPassengerSide(int reasonId)
{
    // The callback is optional; when none is set, the reason is dropped.
    if (onCancelTripFromPassengerSideAction)
        onCancelTripFromPassengerSideAction(reasonId);
}
