/*
 * Shows a submitted offer as a card with a title, a status, a list of bill rows and a delete
 * button. The constructor builds the fixed parts and leaves the status and the bill empty;
 * configureBillInfo fills the bill and can be called again with new rows. The delete button only
 * calls the host's closure, so the card stays as it is until the host changes it.
 */
#include "prebook/MyOfferView.h"

#include "platform/PriceModel.h"
#include "ui/MeasureType.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/DashedLineView.h"
#include "ui/Localization.h"
#include "ui/PriceView.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MyOfferView::MyOfferView(QWidget* parent)
    : QWidget(parent)
{
    // The content view fills the view and sets its height.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    ViewStyle::of(contentView)->setBackgroundColor(AppColors::white());
    ViewStyle::of(contentView)->setCornerRadius(12);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QVBoxLayout(contentView);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    titleLabel = new QLabel(L(QStringLiteral("your_prebooking_offer")), contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    offerStatusLabel = new QLabel(contentView);
    offerStatusLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    QPalette status = offerStatusLabel->palette();
    status.setColor(QPalette::WindowText, AppColors::main());
    offerStatusLabel->setPalette(status);
    top->addWidget(titleLabel);
    top->addStretch();
    top->addWidget(offerStatusLabel);
    layout->addLayout(top);

    billInfoStackView = new QWidget(contentView);
    auto* stack = new QVBoxLayout(billInfoStackView);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    layout->addWidget(billInfoStackView);

    deleteOfferButton = new QPushButton(L(QStringLiteral("delete_offer")), contentView);
    deleteOfferButton->setFont(
        AppFont::font(AppFont::Weight::regular, 13, AppFont::Family::alexandria));
    deleteOfferButton->setMinimumHeight(44);
    deleteOfferButton->setCursor(Qt::PointingHandCursor);
    deleteOfferButton->setStyleSheet(QStringLiteral("QPushButton { background: white; color: "
                                                    "#E53935; border: 1px solid #E53935; "
                                                    "border-radius: 22px; }"));
    layout->addWidget(deleteOfferButton);

    connect(deleteOfferButton, &QPushButton::clicked, this, [this] { didTapOnDelete(); });
}

QString MyOfferView::valueText(const PriceModel& row)
{
    return format(row.measure, row.value);
}

// Dashed lines are listed along with the price rows. Layout items that hold no widget, such as
// spacers, are skipped.
QList<QWidget*> MyOfferView::arrangedSubviews() const
{
    QList<QWidget*> views;
    QLayout* stack = billInfoStackView->layout();
    for (int i = 0; i < stack->count(); ++i) {
        if (QWidget* view = stack->itemAt(i)->widget())
            views.append(view);
    }
    return views;
}

void MyOfferView::configureBillInfo(const QList<PriceModel>& rows)
{
    QLayout* stack = billInfoStackView->layout();
    // takeAt hands over the item but not its widget, so both need deleting. The old views leave
    // the layout at once, and arrangedSubviews no longer lists them, but they are destroyed only
    // when control is back in the event loop.
    while (QLayoutItem* item = stack->takeAt(0)) {
        if (QWidget* view = item->widget())
            view->deleteLater();
        delete item;
    }
    // Before the first layout the stack may not have its real width yet, so the line starts at
    // least 300 wide: 100 gives 300, 360 gives 360.
    const int width = qMax(billInfoStackView->width(), 300);
    for (int i = 0; i < rows.size(); ++i) {
        auto* row = new PriceView(billInfoStackView);
        row->titleLabel->setText(L(rows.at(i).title));
        row->valueLabel->setText(valueText(rows.at(i)));
        stack->addWidget(row);
        // The line follows the last row but one. Three rows give row, row, line, row; a single row
        // compares 0 with -1 and gets no line.
        if (i == rows.size() - 2) {
            auto* line = new DashedLineView(QRect(0, 0, width, 1), billInfoStackView);
            line->setFixedHeight(1);
            stack->addWidget(line);
        }
    }
}

void MyOfferView::didTapOnDelete()
{
    if (didTapOnDeleteOffer)
        didTapOnDeleteOffer();
}
