/*
 * Builds a white panel of five titled price rows. Only the titles are set here; the rows stay
 * reachable through the member pointers so that values can be filled in later.
 */
#include "carpool/TripPriceView.h"

#include "ui/Localization.h"
#include "ui/PriceView.h"

#include <QLabel>
#include <QVBoxLayout>

TripPriceView::TripPriceView(QWidget* parent)
    : QWidget(parent)
{
    setupView();
}

void TripPriceView::setupView()
{
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("tripPriceContent"));
    // The id selector keeps the white background from spreading to the child rows.
    contentView->setStyleSheet(QStringLiteral("#tripPriceContent { background: white; }"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(contentView);
    auto* rows = new QVBoxLayout(contentView);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(8);
    // Holds the addresses of the members, since the rows do not exist yet; the loop creates each
    // row and stores it through its address. The order here is the order on screen.
    const QList<QPair<QPointer<PriceView>*, QString>> titled {
        { &seatTotalCostView, QStringLiteral("seat_total_price") },
        { &expectedSeatCostView, QStringLiteral("seat_expected_price") },
        { &seatsNumberView, QStringLiteral("seats_number") },
        { &SeatsNumberInBackView, QStringLiteral("seats_number_in_back") },
        { &expectedDistanceView, QStringLiteral("expected_distance") },
    };
    for (const auto& [row, key] : titled) {
        *row = new PriceView(contentView);
        (*row)->titleLabel->setText(L(key));
        rows->addWidget(*row);
    }
    // Keeps the rows together at the top when the panel is taller than they are.
    rows->addStretch(1);
}
