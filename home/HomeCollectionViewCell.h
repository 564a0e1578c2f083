#pragma once

#include "home/core/ServiceType.h"
#include "ui/BaseCollectionViewCell.h"

class QLabel;

// One service box of the home: its title over its picture, in a rounded frame of the
// main colour with a faint shadow. A tap emits tapped.
class HomeCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit HomeCollectionViewCell(QWidget* parent = nullptr);

    bool isSelectedEnabled = true;
    QLabel* boxSizeLabel() const { return label; }
    QLabel* boxImageView() const { return image; }
    QWidget* roundedView() const { return frame; }

    void configure(ServiceType type);

Q_SIGNALS:
    void tapped();

protected:
    void awakeFromNib() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* frame;
    QLabel* label;
    QLabel* image;
};
