#pragma once

#include "profile/core/MoreItemType.h"
#include "ui/BaseTableViewCell.h"

#include <QPointer>

class ImageView;
class QCheckBox;
class QLabel;

// A menu row: icon, title and a switch that only the biometric row shows. The profile
// tab and the personal menu use it too, setting the label and the icon themselves.
class MoreItemTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit MoreItemTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> nameLabel;
    QPointer<ImageView> iconImageView;
    QPointer<QCheckBox> switchButton;
    // The asset iconImageView shows; empty for none.
    QString iconName;

    void configure(MoreItemType item);
    // Shows the named asset in iconImageView (none for an empty name).
    void setIcon(const QString& name);
    // The switch's value-changed action.
    void didTapOnSwitch(bool on);
};
