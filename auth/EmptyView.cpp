/*
 * Shows a picture, a title and a description in the middle of the view. The constructor only
 * builds the empty labels; configure() fills them from the shared AppUser. It reads the user at
 * that moment, so it has to be called again after the user's data changes.
 */
#include "auth/EmptyView.h"

#include "auth/core/AppUser.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

EmptyView::EmptyView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    uploadedImageView = new QLabel(contentView);
    uploadedImageView->setAlignment(Qt::AlignCenter);
    titleLabel = new QLabel(contentView);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    descLabel = new QLabel(contentView);
    descLabel->setAlignment(Qt::AlignCenter);
    descLabel->setWordWrap(true);
    descLabel->setFont(AppFont::font(AppFont::Weight::regular, 15));
    QPalette grey = descLabel->palette();
    grey.setColor(QPalette::WindowText, AppColors::secondaryText());
    descLabel->setPalette(grey);
    // Equal stretches above and below keep the three labels together at mid-height.
    column->addStretch(1);
    column->addWidget(uploadedImageView);
    column->addWidget(titleLabel);
    column->addWidget(descLabel);
    column->addStretch(1);
}

void EmptyView::configure()
{
    titleLabel->setText(L(QStringLiteral("upload_identity_done_title")));
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // Only a stored true counts as verified. No user, a missing flag and false all give the
    // in-review description, while title and picture are the same in each case.
    const bool verified = user && user->identityNumberVerified.value_or(false);
    descLabel->setText(L(verified ? QStringLiteral("upload_identity_done_desc")
                                  : QStringLiteral("upload_identity_in_review_desc")));
    uploadedImageView->setPixmap(
        ImageAssets::pixmap(QStringLiteral("upload_done"), QSize(160, 160)));
}
