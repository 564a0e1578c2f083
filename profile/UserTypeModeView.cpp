/*
 * Builds a white rounded row with an icon and a title that names the mode the user can switch to,
 * not the current one.
 */
#include "profile/UserTypeModeView.h"

#include "auth/core/AppUser.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>

UserTypeModeView::UserTypeModeView(QWidget* parent)
    : QWidget(parent)
    , isDriver(AppUser::shared().userType() == UserType::captain)
{
    setObjectName(QStringLiteral("userTypeMode"));
    // A QWidget subclass paints its style sheet background only with this attribute set. The
    // object name limits the rule to this widget, so the icon and the label do not inherit it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#userTypeMode { background: white; border-radius: 14px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    iconImageView = new ImageView(this);
    iconImageView->setFixedSize(24, 24);
    iconImageView->setImage(ImageAssets::image(QStringLiteral("driver-mode"), QSize(24, 24)));
    row->addWidget(iconImageView);
    titleLabel = new QLabel(this);
    titleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    titleLabel->setText(L(
        isDriver ? QStringLiteral("activate_user_mode") : QStringLiteral("activate_driver_mode")));
    row->addWidget(titleLabel, 1);
}
