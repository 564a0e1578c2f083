#pragma once

#include "ui/BaseCollectionViewCell.h"

class QLabel;

// A plain name cell of the tag family; it clips its content and shows no selection.
class SubcategoryCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit SubcategoryCollectionViewCell(QWidget* parent = nullptr);
    QLabel* subcategoryNameLabel() const { return label; }
    void setSelected(bool) { }

private:
    QLabel* label;
};
