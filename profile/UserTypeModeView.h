#pragma once

#include <QPointer>
#include <QWidget>

class ImageView;
class QLabel;

// The mode-switch control of the profile tab: "activate_user_mode" for a captain,
// "activate_driver_mode" for everybody else, read when the view is made.
class UserTypeModeView : public QWidget {
    Q_OBJECT
public:
    explicit UserTypeModeView(QWidget* parent = nullptr);

    const bool isDriver;
    QPointer<QLabel> titleLabel;
    QPointer<ImageView> iconImageView;
};
