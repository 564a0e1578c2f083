/*
 * Shows the captain who took an offer, with his car, rating and distance from the pickup, and
 * offers buttons to call him, track him or open the trips. The constructor builds the widgets with
 * placeholders. The owner then sets offerRequest and delegate, and calls fillCaptain for the
 * stored details and requestArrivalTime for the route, whose reply arrives later through a
 * callback. Button taps read the same two fields, so they do nothing useful until both are set.
 */
#include "rides/DriverInfoTableViewCell.h"

#include "app/Helper.h"
#include "app/core/NumberText.h"
#include "maps/core/GoogleMapsUitils.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/ViewController.h"
#include "prebook/core/OfferTripPopupDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/ImageView.h"
#include "ui/LabelFit.h"
#include "ui/Localization.h"
#include "ui/MainRateView.h"
#include "ui/Toast.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QString driverPlaceholder = QStringLiteral("img_default_user");
const QString carPlaceholder = QStringLiteral("car-management");

QLabel* label(QWidget* parent, AppFont::Weight weight, qreal size)
{
    auto* l = new QLabel(parent);
    l->setFont(AppFont::font(weight, size));
    l->setWordWrap(true);
    return l;
}

QPushButton* roundButton(QWidget* parent, bool filled)
{
    // The fixed height of 44 goes with the 22 pixel radius in both style sheets: half the height
    // gives fully round ends.
    auto* b = new QPushButton(parent);
    b->setFixedHeight(44);
    b->setFont(AppFont::font(AppFont::Weight::medium, 14));
    // The unfilled one is outlined in the brand colour, its title navy: brand-blue text
    // on white does not read.
    b->setStyleSheet(filled
            ? QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                             "border-radius: 22px; padding: 0 16px; }")
                  .arg(AppColors::main().name())
            : QStringLiteral("QPushButton { background: white; color: %1; border: 1.5px solid %2; "
                             "border-radius: 22px; padding: 0 16px; }")
                  .arg(AppColors::navy().name(), AppColors::main().name()));
    return b;
}

ImageView* roundImage(QWidget* parent, const QSize& size, const QString& placeholder)
{
    auto* view = new ImageView(parent);
    view->setFixedSize(size);
    view->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half the shorter side turns a square into a circle: 56 by 56 gets a radius of 28. Clipping
    // makes the picture follow that shape.
    ViewStyle::of(view)->setCornerRadius(qMin(size.width(), size.height()) / 2.0);
    ViewStyle::of(view)->setClipsToBounds(true);
    view->setImage(ImageAssets::image(placeholder));
    return view;
}

// "first | second", or the first alone without a second.
void showJoined(QLabel* label, const std::optional<QString>& first,
    const std::optional<QString>& second, qsizetype leftToRightAt = -1)
{
    // Only the two-part line passes leftToRightAt on. A missing first part leaves its side of the
    // bar empty instead of dropping the bar.
    if (second)
        BidiText::setLine(label, QStringLiteral("%1 | %2"), { first.value_or(QString()), *second },
            leftToRightAt);
    else
        BidiText::setLine(label, QStringLiteral("%1"), { first.value_or(QString()) });
}
} // namespace

DriverInfoTableViewCell::DriverInfoTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    // Qt does not paint a style sheet background on a custom QWidget subclass without this
    // attribute. The selector names the class, so the white does not spread to child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("DriverInfoTableViewCell { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 24, 20, 24);
    column->setSpacing(14);

    driverInfoTitleLabel = label(this, AppFont::Weight::bold, 18);
    column->addWidget(driverInfoTitleLabel);

    auto* captainRow = new QHBoxLayout;
    captainRow->setSpacing(12);
    driverImageView = roundImage(this, QSize(56, 56), driverPlaceholder);
    auto* captainText = new QVBoxLayout;
    captainText->setSpacing(4);
    driverNameLabel = label(this, AppFont::Weight::medium, 16);
    LabelFit::shrinkToOneLine(driverNameLabel, 13);
    auto* stars = new QWidget(this);
    stars->setFixedHeight(18);
    rateView = new MainRateView(stars);
    rateView->awakeFromNib();
    rateView->setStarsize(16);
    // The conversion to int drops the fraction, and the added one makes up for it: an area 84.5
    // wide gives a holder of at least 85, so the last star is not cut off.
    stars->setMinimumWidth(int(rateView->starsArea().width()) + 1);
    captainText->addWidget(driverNameLabel);
    // Leading alignment puts the stars on the side where reading starts, left or right, without
    // stretching their holder.
    captainText->addWidget(stars, 0, Qt::AlignLeading);
    callButton = new QPushButton(this);
    callButton->setFixedSize(44, 44);
    // The button has an icon and no text, so this name is what a screen reader can announce.
    callButton->setAccessibleName(L(QStringLiteral("call")));
    callButton->setIcon(
        QIcon(QPixmap::fromImage(ImageAssets::image(QStringLiteral("contact-call")))));
    callButton->setStyleSheet(
        QStringLiteral("QPushButton { background: #EAF5FB; border: none; border-radius: 22px; }"));
    captainRow->addWidget(driverImageView);
    // The stretch gives the spare width to the text, which keeps the call button at the far edge.
    captainRow->addLayout(captainText, 1);
    captainRow->addWidget(callButton);
    column->addLayout(captainRow);

    auto* carRow = new QHBoxLayout;
    carRow->setSpacing(12);
    carImageView = roundImage(this, QSize(56, 56), carPlaceholder);
    // Replaces the fill mode set by roundImage, so that the whole car is visible instead of being
    // cropped to the circle.
    carImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    auto* carText = new QVBoxLayout;
    carText->setSpacing(4);
    carModelLabel = label(this, AppFont::Weight::medium, 15);
    carInfoLabel = label(this, AppFont::Weight::regular, 14);
    carInfoLabel->setStyleSheet(QStringLiteral("color: #64748B;"));
    carText->addWidget(carModelLabel);
    carText->addWidget(carInfoLabel);
    carRow->addWidget(carImageView);
    carRow->addLayout(carText, 1);
    column->addLayout(carRow);

    arriveTimeLabel = label(this, AppFont::Weight::regular, 14);
    // Stands until a route reply brings a distance, and remains if none does.
    arriveTimeLabel->setText(QStringLiteral("--"));
    arriveTimeLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    column->addWidget(arriveTimeLabel);
    // Takes up spare height, which keeps the buttons at the bottom of the cell.
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    myTripsButton = roundButton(this, false);
    trackButton = roundButton(this, true);
    buttons->addWidget(myTripsButton, 1);
    buttons->addWidget(trackButton, 1);
    column->addLayout(buttons);

    connect(callButton, &QPushButton::clicked, this, &DriverInfoTableViewCell::callCaptain);
    connect(myTripsButton, &QPushButton::clicked, this, &DriverInfoTableViewCell::goToMyTrips);
    connect(trackButton, &QPushButton::clicked, this, &DriverInfoTableViewCell::trackCaptain);
    // Called by hand once the widgets exist, because it writes to them. During construction the
    // call resolves to this class's version, even if a subclass overrides it.
    awakeFromNib();
}

void DriverInfoTableViewCell::awakeFromNib()
{
    BaseTableViewCell::awakeFromNib();
    driverInfoTitleLabel->setText(L(QStringLiteral("Driver Info")));
    myTripsButton->setText(L(QStringLiteral("go_to_my_trips")));
    trackButton->setText(L(QStringLiteral("track")));
    for (QPushButton* button : { myTripsButton, trackButton }) {
        ViewStyle::of(button)->addCardShadow();
        // Installed before the first layout, so the first resize already reaches eventFilter.
        button->installEventFilter(this);
    }
}

bool DriverInfoTableViewCell::eventFilter(QObject* watched, QEvent* event)
{
    // Half the height, whatever height the layout gives the buttons.
    if (event->type() == QEvent::Resize && (watched == myTripsButton || watched == trackButton)) {
        auto* button = static_cast<QWidget*>(watched);
        // This radius belongs to ViewStyle and is separate from the one in the style sheet. At a
        // height of 44 both are 22.
        ViewStyle::of(button)->setCornerRadius(button->height() / 2.0);
    }
    // The event is passed on, so the button still handles its own resize.
    return BaseTableViewCell::eventFilter(watched, event);
}

void DriverInfoTableViewCell::fillCaptain()
{
    // A missing offer and a missing reservation are treated alike: texts and stars are cleared, so
    // a reused cell does not show an earlier captain's name or rating.
    const std::optional<PassengerAddReservationModel> reservation
        = offerRequest ? offerRequest->reservation : std::nullopt;
    if (!reservation) {
        driverNameLabel->clear();
        BidiText::setLine(carModelLabel, QString(), {});
        BidiText::setLine(carInfoLabel, QString(), {});
        rateView->setRating(0);
        return;
    }
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    driverNameLabel->setText(reservation->driverName.value_or(QString()));
    rateView->setRating(reservation->totalRate.value_or(0));
    if (reservation->driverProfilePhoto)
        driverImageView->setImage(QUrl(*reservation->driverProfilePhoto), driverPlaceholder);
    if (reservation->carImage)
        carImageView->setImage(QUrl(*reservation->carImage), carPlaceholder);
    // The layout direction picks the language of the brand and model names: the LT fields serve
    // right-to-left layouts. The colour below follows the same rule.
    showJoined(carModelLabel, rtl ? reservation->carBrandNameLT : reservation->carBrandName,
        rtl ? reservation->carModelNameLT : reservation->carModelName);
    // The 1 is the position of the plate number among the two parts, marking it as the one to keep
    // left to right.
    showJoined(carInfoLabel, rtl ? reservation->carColorNameLT : reservation->carColorName,
        reservation->carPlateNumber, 1);
}

QString DriverInfoTableViewCell::arrivalText(double durationSeconds, double metres)
{
    // The unit is chosen before rounding: 999.6 stays in metres, 1499 becomes 1 kilometre and 1500
    // becomes 2.
    const bool inMetres = metres < 1000;
    const double shown = inMetres ? metres : std::round(metres / 1000);
    // All five texts go into a single arg call, so a percent sign with a digit inside a translated
    // text is not taken for another placeholder.
    return QStringLiteral("%1 %2 | %3 %4 %5")
        .arg(L(QStringLiteral("Trip Time")), NumberText::minutesText(durationSeconds),
            L(QStringLiteral("Trip Distance")), NumberText::decimal(shown, 2),
            L(inMetres ? QStringLiteral("M") : QStringLiteral("KM")));
}

void DriverInfoTableViewCell::requestArrivalTime()
{
    // Without the pickup point or the captain's latitude no route is requested, and the label
    // keeps its current text.
    if (!offerRequest || !offerRequest->fromLatitude || !offerRequest->fromLongitude
        || !offerRequest->driverCurrentLatitude)
        return;
    const Location pickup(*offerRequest->fromLatitude, *offerRequest->fromLongitude);
    const Location captain(
        *offerRequest->driverCurrentLatitude, offerRequest->driverCurrentLongitude);
    // The reply can come after the cell is gone. The callback therefore holds only a guarded
    // pointer to the label and calls the static arrivalText, which needs no cell.
    QPointer<QLabel> target = arriveTimeLabel;
    GoogleMapsUitils::getRouteIfFarEnough(
        pickup, captain,
        [target](const Legs& leg, const std::optional<QString>&) {
            // A reply without a distance changes nothing on screen.
            if (!target || !leg.distance || !leg.distance->value)
                return;
            // A missing duration does not hold back the distance: the time is then shown for 0
            // seconds.
            const double seconds = leg.duration && leg.duration->value ? *leg.duration->value : 0;
            target->setText(arrivalText(seconds, *leg.distance->value));
        },
        [](const std::optional<QString>& message) {
            // A captain already closer than the minimum is there: nothing to warn about.
            if (message && *message == L(QStringLiteral("min_distance_error")))
                return;
            // Other failures appear as a banner, with an empty body if no message came, while the
            // arrival label stays as it was.
            Helper::showBanner(
                ToastTheme::error, L(QStringLiteral("Note")), message.value_or(QString()));
        },
        this);
}

void DriverInfoTableViewCell::callCaptain()
{
    const std::optional<PassengerAddReservationModel> reservation
        = offerRequest ? offerRequest->reservation : std::nullopt;
    // The number is dialled as key followed by number, so both parts are required, as is a
    // delegate.
    if (!reservation || !reservation->driverPhoneKey || !reservation->driverPhoneNumber
        || !delegate)
        return;
    // The cast gives null when the delegate is not a view controller, and that null is passed on.
    Helper::callPhone(*reservation->driverPhoneKey + *reservation->driverPhoneNumber,
        qobject_cast<ViewController*>(delegate.data()));
}

void DriverInfoTableViewCell::goToMyTrips()
{
    // The delegate is stored as a plain QObject, so the popup interface has to be looked up at run
    // time. A delegate that is unset, destroyed or of another type makes the tap do nothing. False
    // stands for the trips, true for tracking.
    if (auto* host = dynamic_cast<OfferTripPopupDelegate*>(delegate.data()))
        host->offerTripPopupDidChoose(false);
}

void DriverInfoTableViewCell::trackCaptain()
{
    if (auto* host = dynamic_cast<OfferTripPopupDelegate*>(delegate.data()))
        host->offerTripPopupDidChoose(true);
}
