#pragma once

#include "ui/BaseCollectionViewCell.h"

// A plain cell with no parts of its own; screens fill it.
class SwitchCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit SwitchCollectionViewCell(QWidget* parent = nullptr);
};
