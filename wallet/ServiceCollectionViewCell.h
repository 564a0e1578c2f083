#pragma once

#include "ui/BaseCollectionViewCell.h"

#include <QPointer>

class ImageView;
class QLabel;

// A payment way's box: its logo and name in a rounded frame whose border shows the
// selection.
class ServiceCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit ServiceCollectionViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> boxSizeLabel;
    QPointer<ImageView> boxImageView;
    QPointer<QWidget> roundedView;
    bool isSelectedEnabled = true;

    bool isSelected() const { return selected; }
    void setSelected(bool selected);

Q_SIGNALS:
    void tapped();

protected:
    void awakeFromNib() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyBorder();
    bool selected = false;
};
