/*
 * Turns a list of price rows into the lines of the bill card. configure empties the rows' own
 * layout and fills it again, so it can be called for each new bill; priceRow builds a line and
 * valueText words its amount. The card's title and frame come from TripSectionCard.
 */
#include "trips/TripBillView.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/MeasureType.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
// A one pixel dashed rule across the full width, painted by hand.
class DashedLine : public QWidget {
public:
    explicit DashedLine(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("dashedLine"));
        // With height 9 the line falls on y = 9 / 2 = 4, which leaves four pixels free on either
        // side.
        setFixedHeight(9);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(AppColors::slate(), 1, Qt::CustomDashLine);
        // Dash lengths count in pen widths; at width 1 that is four pixels drawn and three left
        // open.
        pen.setDashPattern({ 4, 3 });
        p.setPen(pen);
        p.drawLine(0, height() / 2, width(), height() / 2);
    }
};

// row.title is a localization key, not finished text. The title takes the spare width, and the
// value keeps its own at the trailing edge.
QWidget* priceRow(const PriceModel& row, QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("priceRow"));
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(L(row.title), view);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(AppFont::font(AppFont::Weight::regular, 16));
    // A long title takes a second line rather than pushing the value off the card.
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    auto* value = new QLabel(TripBillView::valueText(row), view);
    value->setObjectName(QStringLiteral("valueLabel"));
    value->setFont(AppFont::font(AppFont::Weight::medium, 16));
    value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    layout->setSpacing(12);
    layout->addWidget(title, 1);
    layout->addWidget(value, 0, Qt::AlignVCenter);
    return view;
}
} // namespace

TripBillView::TripBillView(QWidget* parent)
    : TripSectionCard(QStringLiteral("payment_details"), parent)
{
    // The rows get a layout of their own inside body, so configure can empty it without touching
    // the rest of the card.
    billInfoStackView = new QVBoxLayout;
    billInfoStackView->setSpacing(6);
    body->addLayout(billInfoStackView);
}

QString TripBillView::valueText(const PriceModel& row)
{
    return format(row.measure, row.value);
}

void TripBillView::configure(const QList<PriceModel>& rows, bool separatesTotal)
{
    // takeAt hands over the item, and deleting an item does not delete its widget, so both go
    // here, the widget first because it is reached through the item.
    while (QLayoutItem* item = billInfoStackView->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        billInfoStackView->addWidget(priceRow(rows[i], contentView));
        // With four rows the line follows index 2 and so stands before index 3, the total. A
        // single row gets no line.
        if (separatesTotal && rows.size() >= 2 && i == rows.size() - 2)
            billInfoStackView->addWidget(new DashedLine(contentView));
    }
}
