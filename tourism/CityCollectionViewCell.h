#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QPointer>

class ImageView;
class QLabel;

// One tourism area tile: its picture with its name over the lower edge.
class CityCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit CityCollectionViewCell(QWidget* parent = nullptr);

    QPointer<ImageView> cityImageView;
    QPointer<QLabel> cityNameLabel;

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
