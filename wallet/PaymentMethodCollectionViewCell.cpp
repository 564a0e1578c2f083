/*
 * Lays out a fixed 36 by 36 image beside a label that takes the remaining width, and leaves both
 * empty for the cell's user to fill.
 */
#include "wallet/PaymentMethodCollectionViewCell.h"

#include "ui/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>

PaymentMethodCollectionViewCell::PaymentMethodCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
    auto* row = new QHBoxLayout(this);
    paymentTypeImage = new ImageView(this);
    paymentTypeImage->setFixedSize(36, 36);
    paymentNameLabel = new QLabel(this);
    row->addWidget(paymentTypeImage);
    row->addWidget(paymentNameLabel, 1);
}
