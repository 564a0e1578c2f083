/*
 * Shows a greeting, the user's name and a rounded photo, and emits tapped when the mouse is
 * released inside the view. The constructor fills the name and photo once and then observes two
 * notifications, each of which reruns only its own update. Both updates read the stored user
 * afresh, so they can be repeated at will.
 */
#include "home/LeftNavView.h"

#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppFont.h"
#include "ui/ElidedLabel.h"
#include "ui/ImageView.h"
#include "ui/LabelFit.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

LeftNavView::LeftNavView(QWidget* parent)
    : QWidget(parent)
    , hello(new QLabel(this))
    , username(new ElidedLabel(this))
    , photo(new ImageView(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    photo->setFixedSize(32, 32);
    // Aspect fill can make the picture larger than the square, so clipping is switched on below to
    // keep it within the rounded outline.
    photo->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    ViewStyle::of(photo)->setRounded(true);
    ViewStyle::of(photo)->setClipsToBounds(true);
    row->addWidget(photo);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    hello->setText(L(QStringLiteral("welcome")));
    hello->setFont(AppFont::font(AppFont::Weight::bold, 16));
    username->setFont(AppFont::font(AppFont::Weight::regular, 14));
    // A third of the bar is narrow: a long name steps down in size rather than losing
    // its first letters past the edge.
    LabelFit::shrinkToOneLine(username, 11);
    texts->addWidget(hello);
    texts->addWidget(username);
    row->addLayout(texts, 1);

    // The first fill is made directly, because a notification posted before this view existed will
    // not reach it.
    updateUserName();
    updateProfilePhoto();
    NotificationCenter::shared().addObserver(this,
        AppNotificationNames::userDidUpdateNameNotification,
        [this](const Notification&) { updateUserName(); });
    NotificationCenter::shared().addObserver(this,
        AppNotificationNames::userDidUpdatePhotoNotification,
        [this](const Notification&) { updateProfilePhoto(); });
}

LeftNavView::~LeftNavView()
{
    // The observer callbacks capture this, so they have to be removed before the view is gone; a
    // later notification would otherwise call into a destroyed object.
    NotificationCenter::shared().removeObserver(this);
}

void LeftNavView::updateUserName()
{
    const auto& user = AppUser::shared().userData();
    // With no stored user, or a user without a name, the label becomes empty instead of keeping
    // the former name.
    username->setText(user ? user->name.value_or(QString()) : QString());
}

void LeftNavView::updateProfilePhoto()
{
    const auto& user = AppUser::shared().userData();
    const QString address = user ? user->profilePhoto.value_or(QString()) : QString();
    // The placeholder shows until (and unless) the photo arrives.
    photo->setImage(ImageAssets::image(QStringLiteral("img_default_user")));
    // An address made up only of spaces counts as no address, and the placeholder stays.
    if (!address.trimmed().isEmpty())
        photo->setImage(address, QStringLiteral("img_default_user"));
}

void LeftNavView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a release within the view's own rectangle counts as a tap.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}
