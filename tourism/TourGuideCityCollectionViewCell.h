#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QPointer>

class QLabel;
class QPushButton;

// One area card of the guide's profile: the area, his programme there and its edit button.
class TourGuideCityCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit TourGuideCityCollectionViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> cityName;
    QPointer<QLabel> programDescLabel;
    QPointer<QPushButton> editButton;
};
