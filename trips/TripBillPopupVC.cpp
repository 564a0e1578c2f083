/*
 * Shows the finished trip's bill on a centred card and passes the user's next step to the screen
 * that opened it. The constructor keeps the rows and the rating side, and viewDidLoad turns them
 * into widgets. From there a tap on the button goes through rate() to the delegate, while a press
 * beside the card closes the popup through that same delegate.
 */
#include "trips/TripBillPopupVC.h"

#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QMouseEvent>
#include <QVBoxLayout>

TripBillPopupVC::TripBillPopupVC(const QList<PriceModel>& tripBill, bool isRateDriver)
    : tripBill(tripBill)
    , isRateDriver(isRateDriver)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void TripBillPopupVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    QWidget* root = view();
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("billCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#billCard { background: white; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 18, 12, 18);
    titleLabel = new QLabel(L(QStringLiteral("trip_ended_message")), card);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setAlignment(Qt::AlignCenter);
    tripBillView = new TripBillView(card);
    // True asks for the dashed line before the last row, so the total must come last in tripBill.
    tripBillView->configure(tripBill, true);
    rateButton = new QPushButton(L(isRateDriver ? QStringLiteral("rate_driver_button_title")
                                                : QStringLiteral("rate_passenger_button_title")),
        card);
    rateButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    rateButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                             "border-radius: 12px; padding: 10px; margin: 0 6px; }")
                                  .arg(AppColors::main().name()));
    connect(rateButton, &QPushButton::clicked, this, &TripBillPopupVC::rate);
    column->addWidget(titleLabel);
    column->addWidget(tripBillView);
    column->addWidget(rateButton);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 0, 20, 0);
    // Equal stretches above and below keep the card in the middle at its own height.
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}

// The delegate is held as a QObject, so the interface is looked up at run time. With no delegate,
// a destroyed one or one without the interface the tap does nothing. The popup does not close
// itself here.
void TripBillPopupVC::rate()
{
    if (auto* d = dynamic_cast<TripBillPopupVCDelegate*>(delegate.data()))
        d->tripBillDidTapRate();
}

void TripBillPopupVC::mousePressEvent(QMouseEvent* event)
{
    // Accepted first, so the press does not travel on to a parent widget whatever is decided
    // below.
    event->accept();
    // A child under the pointer means the press was not on the empty surround.
    if (childAt(event->position().toPoint()))
        return;
    // The opener is kept in a local, so the steps after dismiss read nothing from this popup.
    auto* opener = qobject_cast<ViewController*>(delegate.data());
    if (!opener)
        return;
    opener->dismiss(true);
    if (NavigationController* navigation = opener->navigationController())
        navigation->popToRootViewController(true);
}
