/*
 * Builds a card with an icon, two lines of text and a badge, and fills it from a verification
 * record. The overload for a trip's captain converts its argument to a record and passes it on, so
 * there is a single place that sets the contents. VerifyUserItem supplies the icon, title, detail
 * text and verified state.
 */
#include "auth/VerificationMethodView.h"

#include "auth/AuthViews.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VerificationMethodView::VerificationMethodView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    AuthViews::paintBackground(this, Qt::white);
    AuthViews::paintBackground(contentView, Qt::white);
    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    verfiyTypeImage = new QLabel(contentView);
    verfiyTypeImage->setFixedSize(28, 28);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    verifyTitleLabel = new QLabel(contentView);
    verifyTitleLabel->setFont(AppFont::font(AppFont::Weight::medium, 14));
    verifyDescLabel = new QLabel(contentView);
    verifyDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 12));
    // A changed copy of the palette is set back on this label, so the title keeps its own colour.
    QPalette grey = verifyDescLabel->palette();
    grey.setColor(QPalette::WindowText, AppColors::secondaryText());
    verifyDescLabel->setPalette(grey);
    texts->addWidget(verifyTitleLabel);
    texts->addWidget(verifyDescLabel);
    verfiyImage = new QLabel(contentView);
    verfiyImage->setFixedSize(22, 22);
    verfiyButton = new QPushButton(contentView);
    // The button exists and has a place in the row, but a hidden widget takes up no room in a Qt
    // layout.
    verfiyButton->hide();
    row->addWidget(verfiyTypeImage);
    row->addLayout(texts, 1);
    row->addWidget(verfiyImage);
    row->addWidget(verfiyButton);
}

void VerificationMethodView::configure(
    VerifyUserItemType type, const std::optional<VerificationRecord>& record)
{
    verfiyTypeImage->setPixmap(ImageAssets::pixmap(VerifyUserItem::iconName(type), QSize(28, 28)));
    verifyTitleLabel->setText(L(VerifyUserItem::titleKey(type)));
    verifyDescLabel->setText(VerifyUserItem::detailText(type, record));
    // The name is kept as well as drawn, because badgeName reports it and a pixmap cannot be
    // turned back into its name.
    badge = VerifyUserItem::isVerified(type, record) ? QStringLiteral("verified")
                                                     : QStringLiteral("unverified");
    verfiyImage->setPixmap(ImageAssets::pixmap(badge, QSize(22, 22)));
}

void VerificationMethodView::configure(
    VerifyUserItemType type, const std::optional<TripDriverModel>& captain)
{
    // The cast gives the argument the exact type of the record overload, so the call goes there
    // and not back into this one. No captain becomes an empty optional, not an empty record.
    configure(type,
        captain ? std::optional<VerificationRecord>(VerificationRecord::from(*captain))
                : std::nullopt);
}
