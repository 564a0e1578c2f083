#pragma once

#include "ui/BaseTableViewCell.h"
#include "ui/KVXCheckBoxDelegate.h"

#include <QPointer>
#include <memory>

class CarsPresenter;
class CarsTableViewCellDelegate;
class ImageView;
class KVXCheckBox;
class KVXCheckBoxGroup;
class QLabel;
class QPushButton;

// One of the captain's cars: photo, model with plate, category, seats, the verified
// badge, the default radio, and delete and category buttons.
class CarsTableViewCell : public BaseTableViewCell, public KVXCheckBoxDelegate {
    Q_OBJECT
public:
    explicit CarsTableViewCell(QWidget* parent = nullptr);

    // The one group every car radio of the app joins.
    static KVXCheckBoxGroup& carsRadioGroup();

    QPointer<ImageView> carImageView;
    QPointer<QLabel> carModelWithPlateNumberLabel;
    QPointer<QLabel> carCategoryLabel;
    QPointer<QLabel> carSeatsLabel;
    QPointer<QLabel> verfiedImageView;
    QPointer<QPushButton> deleteButton;
    QPointer<QPushButton> editCategoryButton;
    QPointer<QLabel> carInfoLabel;
    QPointer<KVXCheckBox> radioCheckBox;
    CarsTableViewCellDelegate* delegate = nullptr;

    void configure(int index, const CarsPresenter& presenter);
    void didTap(KVXCheckBox* checkBox) override;

protected:
    void awakeFromNib() override;

private:
    void joinRadioGroup();
};
