#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QColor>

class QLabel;

// A tab of the section strip and a chip of the top section strip: its title turns
// selectionTextColor when selected, black otherwise. A tap emits tapped.
class SectionCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit SectionCollectionViewCell(QWidget* parent = nullptr);

    QColor selectionTextColor = Qt::white;
    QLabel* sectionNameLabel() const { return label; }
    bool isSelected() const { return selected; }
    void setSelected(bool on);

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* label;
    bool selected = false;
};
