#pragma once

#include "ui/BaseTableViewCell.h"

#include <QPointer>

class ImageView;
class PreferenceTableViewCellDelegate;
class QCheckBox;
class QLabel;

// One trip preference with its icon and a switch.
class PreferenceTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit PreferenceTableViewCell(QWidget* parent = nullptr);

    QPointer<ImageView> preferenceImageView;
    QPointer<QCheckBox> switchButton;
    QPointer<QLabel> preferenceNameLabel;
    PreferenceTableViewCellDelegate* delegate = nullptr;
    QString iconName;

    // The switch's action.
    void selectOrUnselect(bool on);
};
