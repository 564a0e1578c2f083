#pragma once

#include "ui/BaseCollectionViewCell.h"

class QLabel;

// A tag chip: its name in Alexandria regular 14 on a background rounded to half its
// height.
class ServiceTagCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit ServiceTagCollectionViewCell(QWidget* parent = nullptr);

    QLabel* tagNameLabel() const { return label; }
    QWidget* anchorView() const { return anchor; }

protected:
    void awakeFromNib() override;

private:
    QWidget* anchor;
    QLabel* label;
};
