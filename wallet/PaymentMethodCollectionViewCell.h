#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QPointer>

class ImageView;
class QLabel;

// A payment method's logo and name; no list shows it yet.
class PaymentMethodCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit PaymentMethodCollectionViewCell(QWidget* parent = nullptr);

    QPointer<ImageView> paymentTypeImage;
    QPointer<QLabel> paymentNameLabel;
};
