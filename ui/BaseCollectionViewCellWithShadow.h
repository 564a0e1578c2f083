#pragma once

#include "ui/BaseCollectionViewCell.h"

// A cell with a faint navy shadow all round.
class BaseCollectionViewCellWithShadow : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit BaseCollectionViewCellWithShadow(QWidget* parent = nullptr);

protected:
    void awakeFromNib() override;
};
