/*
 * Lays out a passenger row as a head line, a strip of action buttons and a slot for bill rows. The
 * constructor fills in only the default photo and the button texts; the labels are public for the
 * owner to fill. Each button is tied to one action value, and its click goes through report to the
 * delegate together with the cell itself. The bill slot is rebuilt from scratch on each
 * configureBillInfo call, and prepareForReuse empties it the same way.
 */
#include "trips/PassengerTableViewCell.h"

#include "platform/uikit/ColorContrast.h"
#include "platform/uikit/ImageAssets.h"
#include "trips/TripBillView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>

PassengerTableViewCell::PassengerTableViewCell(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    passengerPhoto = new QLabel(this);
    passengerPhoto->setFixedSize(44, 44);
    passengerPhoto->setPixmap(ImageAssets::pixmap(QStringLiteral("img_default_user"), { 44, 44 }));
    auto* texts = new QVBoxLayout;
    passengerNameLabel = new QLabel(this);
    passengerNameLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    auto* numbers = new QHBoxLayout;
    totalRateLabel = new QLabel(this);
    totalRateLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::header().name()));
    tripsCountLabel = new QLabel(this);
    tripsCountLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    for (QLabel* l : { totalRateLabel, tripsCountLabel }) {
        l->setFont(AppFont::font(AppFont::Weight::regular, 13));
        numbers->addWidget(l);
    }
    // Takes up the spare width, so rating and trip count stay side by side instead of spreading
    // out.
    numbers->addStretch(1);
    texts->addWidget(passengerNameLabel);
    texts->addLayout(numbers);
    head->addWidget(passengerPhoto);
    head->addLayout(texts, 1);
    column->addLayout(head);

    // One widget holds all five buttons, so hiding it hides the whole strip, while each button can
    // still be shown or hidden alone.
    buttonsStackView = new QWidget(this);
    auto* buttons = new QHBoxLayout(buttonsStackView);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Builds one button and appends it to the strip, so the order of the calls below is the order
    // on screen. The reference captures are fine only because the lambda is not kept beyond the
    // constructor.
    const auto button = [&](const QString& key, const QColor& colour,
                            DriverActionOnPassenger action) {
        auto* b = new QPushButton(L(key), buttonsStackView);
        b->setFont(AppFont::font(AppFont::Weight::regular, 13, AppFont::Family::alexandria));
        // White where it reads on the colour, navy where it does not (amber).
        const QColor title
            = ColorContrast::firstReadable(colour, { AppColors::white(), AppColors::navy() });
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: "
                                        "14px; padding: 5px 10px; }")
                             .arg(colour.name(), title.name()));
        // The action is captured by value, since the parameter is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, action] { report(action); });
        buttons->addWidget(b);
        return b;
    };
    acceptButton
        = button(QStringLiteral("Accept"), AppColors::green(), DriverActionOnPassenger::accept);
    rejectButton = button(QStringLiteral("reject_trip_button"), AppColors::negative(),
        DriverActionOnPassenger::reject);
    rateButton = button(
        QStringLiteral("rate_passenger_button"), AppColors::amber(), DriverActionOnPassenger::rate);
    callButton = button(QStringLiteral("call"), AppColors::main(), DriverActionOnPassenger::call);
    chatButton = button(QStringLiteral("chat"), AppColors::main(), DriverActionOnPassenger::chat);
    buttons->addStretch(1);
    column->addWidget(buttonsStackView);

    billInfoStackView = new QVBoxLayout;
    column->addLayout(billInfoStackView);
}

void PassengerTableViewCell::report(DriverActionOnPassenger action)
{
    // The delegate is a plain pointer that the cell does not own: without one a tap is dropped,
    // and the owner must clear it before the delegate dies.
    if (delegate)
        delegate->cellDidTapAction(this, action);
}

void PassengerTableViewCell::configureBillInfo(const QList<PriceModel>& rows)
{
    // Deleting a layout item does not delete its widget, so both are deleted. Taking the item out
    // first keeps the layout from pointing at a dead widget.
    while (QLayoutItem* item = billInfoStackView->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* bill = new TripBillView(this);
    // The row shows the bill's lines without its title or outer margins, as the cell has margins
    // of its own.
    bill->titleLabel->hide();
    bill->layout()->setContentsMargins(0, 0, 0, 0);
    bill->configure(rows, true);
    // With no rows the new bill is deleted at once and the slot stays empty; this is the path
    // prepareForReuse relies on.
    if (rows.isEmpty())
        delete bill;
    else
        billInfoStackView->addWidget(bill);
}

// Drops only the bill rows. Labels, photo, button visibility and delegate keep their values until
// the owner sets them for the next passenger.
void PassengerTableViewCell::prepareForReuse()
{
    configureBillInfo({});
}
