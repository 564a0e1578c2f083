/*
 * Declares a grid cell that displays a category by index and leaves the choice to its owner, which
 * listens for taps and sets the selection.
 */
#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QPointer>

class EditCarCategoryPresenter;
class ImageView;
class QLabel;

// A ride category in the grid: its picture and name; a border marks the choice.
class CarCategoryCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit CarCategoryCollectionViewCell(QWidget* parent = nullptr);

    QPointer<ImageView> carCategoryImageView;
    QPointer<QLabel> carCategoryName;

    void configure(int index, const EditCarCategoryPresenter& presenter);
    bool isSelected() const { return selected; }
    void setSelected(bool selected);

Q_SIGNALS:
    // A tap does not select the cell by itself; whoever receives the signal has to call
    // setSelected.
    void tapped();

protected:
    void awakeFromNib() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateSelectionBorder();
    QPointer<QWidget> card;
    bool selected = false;
};
