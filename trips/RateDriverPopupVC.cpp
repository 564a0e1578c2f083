/*
 * Shows a card for rating a person, sends the rating and tells the delegate when it has been
 * accepted. The isRateDriver flag of the person given at construction picks the texts, the route
 * and the analytics properties, so one class serves both directions. submitRating() turns the
 * stars into a factor id from the app metadata and passes the parameters to sendRating(), which
 * keeps a loader up until an answer arrives. Nothing here closes the popup: that is left to the
 * delegate, after a success or a press outside the card.
 */
#include "trips/RateDriverPopupVC.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "app/core/LoaderErrorDelegate.h"
#include "app/core/RateFactors.h"
#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "trips/core/RateModelCodable.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QMouseEvent>
#include <QVBoxLayout>

RateDriverPopupVC::RateDriverPopupVC(const PersonModel& person)
    : BasePopupVC()
    , rated(person)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void RateDriverPopupVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    QWidget* root = view();
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("rateCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#rateCard { background: white; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    const bool captain = rated.isRateDriver;
    titleLabel = new QLabel(L(captain ? QStringLiteral("rate_driver_header_label")
                                      : QStringLiteral("rate_passenger_header_label")),
        card);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    personView = new PersonView(card);
    personView->configure(rated.profilePhoto, rated.userName, rated.totalRate, rated.tripsCount);
    // No handlers are set on this person view, so its contact buttons would do nothing and are
    // hidden.
    personView->callButton->hide();
    personView->chatButton->hide();
    rateView = new TripStarsView(card);
    rateView->starSize = 32;
    rateView->starMargin = 8;
    rateView->editable = true;
    // The stars start at 5, so pressing the button without touching them submits a rating of 5.
    rateView->setRating(5);
    messageTextView = new QPlainTextEdit(card);
    messageTextView->setPlaceholderText(
        L(captain ? QStringLiteral("rate_driver_textfield_hint")
                  : QStringLiteral("rate_passenger_textfield_hint")));
    messageTextView->setFixedHeight(110);
    messageTextView->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { border: 1px solid %1; border-radius: 10px; padding: 6px; }")
                                       .arg(AppColors::lightGray().name()));
    rateButton = new QPushButton(L(captain ? QStringLiteral("rate_driver_button_title")
                                           : QStringLiteral("rate_passenger_button_title")),
        card);
    rateButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    rateButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                             "border-radius: 12px; padding: 10px; }")
                                  .arg(AppColors::main().name()));
    connect(rateButton, &QPushButton::clicked, this, &RateDriverPopupVC::submitRating);

    column->addWidget(titleLabel);
    column->addWidget(personView);
    column->addWidget(rateView, 0, Qt::AlignHCenter);
    column->addWidget(messageTextView);
    column->addWidget(rateButton);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 0, 20, 0);
    // Equal stretches above and below keep the card in the vertical middle, while the side margins
    // let it fill the width but for 20 on each side.
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}

// childAt() returns the widget under the press. A press on a gap between the controls still finds
// the card, so it does not count as outside.
void RateDriverPopupVC::mousePressEvent(QMouseEvent* event)
{
    // Only the dimmed area counts, and only the delegate decides what follows.
    if (!childAt(event->position().toPoint())) {
        if (RateDriverPopupVCRateDelegate* d = rateDelegate())
            d->didTapOutsidePopup();
    }
    // Accepted in either case, so the press does not travel on to a parent widget.
    event->accept();
}

void RateDriverPopupVC::submitRating()
{
    // The factor ids come from the app metadata. Until that is loaded, or when it has no factor
    // for the chosen stars, the press ends here and nothing is sent.
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    if (!metadata || !metadata->rateFactors)
        return;
    const std::optional<qint64> factor = rateFactorId(rateView->rating(), *metadata->rateFactors);
    if (!factor)
        return;
    // sendRating() reads Comment and ReservationId back out of this map for analytics, so a key
    // renamed here must be renamed there as well.
    sendRating({
        { QStringLiteral("RateFactorId"), *factor },
        { QStringLiteral("Comment"), messageTextView->toPlainText() },
        { QStringLiteral("ReservationId"), rated.reservationId },
    });
}

void RateDriverPopupVC::sendRating(const QVariantMap& params)
{
    showActivityLoader(std::nullopt, LoaderErrorDelegate::defaultTimeoutSeconds);
    const TripRoutes route
        = rated.isRateDriver ? TripRoutes::rateADriver(params) : TripRoutes::rateAPassenger(params);
    // Taken when the request goes out, so the tracked rating is the one that was sent, even if the
    // stars change before the answer comes.
    const double stars = rateView->rating();
    requestModel<RateModelCodable>(
        route, this,
        [this, params, stars](const AnyModel&) {
            hideActivityLoader();
            QVariantMap properties {
                { QStringLiteral("Comment"), params.value(QStringLiteral("Comment")) },
                { QStringLiteral("Rate"), stars },
                { QStringLiteral("ReservationId"), params.value(QStringLiteral("ReservationId")) }
            };
            // Inserting a map overwrites equal keys, so order matters: the person's properties,
            // added last, win over the user's, and both win over the three set above. Without a
            // user the event is still tracked, only with fewer properties.
            if (const std::optional<UserModel>& user = AppUser::shared().userData())
                properties.insert(user->toDictionary());
            properties.insert(rated.isRateDriver ? rated.driverAnalyticsProperties()
                                                 : rated.passengerAnalyticsProperties());
            AnalyticsManager::track(AnalyticsEvent::ratingSubmitted, properties);
            // The delegate is looked up when the answer arrives, not when the request is sent, and
            // having none is allowed.
            if (RateDriverPopupVCRateDelegate* d = rateDelegate())
                d->didSubmitRating();
        },
        [](const CustomAPIError& error) {
            // The loader has to come down here too, or it would stay over the popup. The delegate
            // is not told of a failure; the stars and the comment are left as they were, so the
            // user can press the button again.
            hideActivityLoader();
            ErrorDelegate().showErrorWithMessage(error.message());
        });
}
