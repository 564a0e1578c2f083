#pragma once

#include "ui/BaseTableViewCell.h"

#include <QPointer>

class CricleCheckBox;
class QLabel;

// A payment or top-up method row: its picture, its name and a radio box that shows
// the selection (the row draws no highlight of its own).
class ChargeTypeCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ChargeTypeCell(QWidget* parent = nullptr);

    QPointer<QLabel> chargeImageView;
    QPointer<QLabel> chargeNameLabel;
    QPointer<CricleCheckBox> checkBox;

    // The picture of the app's images by name; none when there is no such image.
    void setImageName(const QString& name);
    void setSelected(bool selected) override;

protected:
    // The row's own widgets, for a subclass that adds one after the name.
    QWidget* accessoryHost() const { return accessory; }

private:
    QWidget* accessory;
};
