/*
 * Takes a complaint text and files it against one reservation. viewDidLoad builds the card, and
 * the button starts send(), which checks the text, shows the loader and posts the request. Either
 * reply hides the loader first. A stored complaint leads to a banner, a pause, the dismissal and
 * then onComplaintSent, while a failure leaves the popup open with the text still in it.
 */
#include "trips/TripComplainPopupVC.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/PassengerTripRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/Clock.h"
#include "trips/core/ComplaintModel.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include <QVBoxLayout>

TripComplainPopupVC::TripComplainPopupVC(qint64 reservationId)
    : reservationId(reservationId)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

// The base class sets up first; the card is then centred between two stretches, 20 pixels in from
// the sides.
void TripComplainPopupVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    QWidget* root = view();
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("complaintCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(
        QStringLiteral("#complaintCard { background: white; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);
    titleLabel = new QLabel(L(QStringLiteral("complaint_title")), card);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setAlignment(Qt::AlignCenter);
    messageTextView = new QPlainTextEdit(card);
    messageTextView->setPlaceholderText(L(QStringLiteral("complaint_empty")));
    messageTextView->setFixedHeight(140);
    messageTextView->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { border: 1px solid %1; border-radius: 10px; padding: 6px; }")
                                       .arg(AppColors::lightGray().name()));
    sendButton = new QPushButton(L(QStringLiteral("send_button_title")), card);
    sendButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    sendButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                             "border-radius: 12px; padding: 10px; }")
                                  .arg(AppColors::main().name()));
    connect(sendButton, &QPushButton::clicked, this, &TripComplainPopupVC::send);
    column->addWidget(titleLabel);
    column->addWidget(messageTextView);
    column->addWidget(sendButton);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}

// The reply handlers run later, so nothing after the request call may count on the complaint being
// stored.
void TripComplainPopupVC::send()
{
    const QString text = messageTextView->toPlainText();
    // Trimming serves the test alone: a text of spaces or line breaks is refused, but an accepted
    // one is sent as typed.
    if (text.trimmed().isEmpty()) {
        ErrorDelegate().showErrorWithMessage(QStringLiteral("complaint_empty"));
        return;
    }
    // Shown after the check, since the early return above has no matching hideActivityLoader.
    showActivityLoader(std::nullopt, LoaderErrorDelegate::defaultTimeoutSeconds);
    requestModel<ComplaintModel>(
        PassengerTripRoutes::AddTripComplaint({ { QStringLiteral("ReservationId"), reservationId },
            { QStringLiteral("Compliant"), text } }),
        this,
        [this](const AnyModel& reply) {
            hideActivityLoader();
            if (!reply.as<ComplaintModel>()) {
                // A success without the stored complaint is no proof it was filed.
                ErrorDelegate().showErrorWithMessage(
                    CustomAPIError(CustomAPIError::internalServerError).message());
                return;
            }
            showToast(ToastTheme::success, QString(), L(QStringLiteral("complaint_sended")));
            // The pause of 1000 ms leaves the banner in view before the popup goes. The timer is
            // given this popup as its context.
            Clock::shared().schedule(1000, this, [this] {
                // The dismissed popup may be gone before its completion runs.
                const std::function<void()> sent = onComplaintSent;
                dismiss(true, [sent] {
                    if (sent)
                        sent();
                });
            });
        },
        [](const CustomAPIError& error) {
            // Hidden before the message, so that the error is not shown under a running loader.
            hideActivityLoader();
            // A repeated complaint gets wording of its own about this reservation; other errors
            // bring their own message.
            ErrorDelegate().showErrorWithMessage(error == CustomAPIError::alreadyAddedBefore
                    ? L(QStringLiteral("complaint_added_before_on_this_reservation"))
                    : error.message());
        });
}
