#pragma once

#include "ui/BaseTableViewCell.h"

#include <QPointer>

class CricleCheckBox;
class ImageView;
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
    // The way's logo from its address, in the picture's place.
    QPointer<ImageView> remoteImageView;

    // The picture of the app's images by name; none when there is no such image.
    void setImageName(const QString& name);
    // An asset name (isLocal) or an image address with the "Place-holder" asset while it
    // loads; blank text hides the picture.
    void setTypeImage(const QString& text, bool isLocal);
    void setSelected(bool selected) override;

protected:
    // The row's own widgets, for a subclass that adds one after the name.
    QWidget* accessoryHost() const { return accessory; }

private:
    QWidget* accessory;
};
