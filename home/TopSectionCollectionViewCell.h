#pragma once

#include "ui/BaseCollectionViewCell.h"

class QLabel;

// A chip cell whose title is white Somar semi-bold 22 when selected and "Header
// Color" medium 20 otherwise; no chip row uses it yet.
class TopSectionCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit TopSectionCollectionViewCell(QWidget* parent = nullptr);

    QLabel* sectionNameLabel() const { return label; }
    // Applied on the next turn of the main loop.
    void setSelected(bool on);

private:
    QLabel* label;
};
