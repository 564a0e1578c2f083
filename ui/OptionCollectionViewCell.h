#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QPointer>

class ImageView;
class QLabel;

// A choice tile: an image over a title and a description on a shadowed card.
class OptionCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit OptionCollectionViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> itemTitleLabel;
    QPointer<QLabel> itemDescLabel;
    QPointer<QWidget> shadowContentView;
    QPointer<ImageView> itemImageView;
};
