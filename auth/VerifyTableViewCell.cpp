/*
 * Builds one list row in code and switches it between two states. The constructor lays out icon,
 * texts, mark and button once; fill() then sets the content for an item and shows either the mark
 * or the button. A tap goes through verfiy() to the delegate, which receives the row itself and
 * has to work out which item it stands for.
 */
#include "auth/VerifyTableViewCell.h"

#include "auth/VerficationTableViewCellDelegate.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/LabelFit.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VerifyTableViewCell::VerifyTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    // The fixed 60 pixels less the 6-pixel margins above and below leave 48 for the content,
    // enough for the 32-pixel icon.
    setFixedHeight(rowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(12);
    verfiyTypeImage = new QLabel(this);
    verfiyTypeImage->setFixedSize(32, 32);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    verifyTitleLabel = new QLabel(this);
    verifyTitleLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    verifyDescLabel = new QLabel(this);
    verifyDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    // palette() returns a const reference, so the colour is changed in a copy and set back on the
    // label.
    QPalette grey = verifyDescLabel->palette();
    grey.setColor(QPalette::WindowText, AppColors::secondaryText());
    verifyDescLabel->setPalette(grey);
    LabelFit::shrinkToOneLine(verifyDescLabel, 11);
    texts->addWidget(verifyTitleLabel);
    texts->addWidget(verifyDescLabel);
    verfiyImage = new QLabel(this);
    verfiyImage->setFixedSize(24, 24);
    verfiyImage->setPixmap(ImageAssets::pixmap(QStringLiteral("verified"), QSize(24, 24)));
    verfiyButton = new QPushButton(L(QStringLiteral("verify_button")), this);
    verfiyButton->setObjectName(QStringLiteral("verfiyButton"));
    verfiyButton->setCursor(Qt::PointingHandCursor);
    verfiyButton->setFont(AppFont::font(AppFont::Weight::medium, 13));
    // As tall as its corners are round: a shorter pill would lose its rounding.
    verfiyButton->setFixedHeight(28);
    verfiyButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                               " border: none; border-radius: 14px;"
                                               " padding: 4px 14px; }")
                                    .arg(AppColors::main().name()));
    row->addWidget(verfiyTypeImage);
    // The stretch of 1 gives the texts all spare width and keeps the mark or button at the right
    // edge.
    row->addLayout(texts, 1);
    row->addWidget(verfiyImage);
    row->addWidget(verfiyButton);
    connect(verfiyButton, &QPushButton::clicked, this, &VerifyTableViewCell::verfiy);
    // Called last, when the subviews and the layout exist.
    awakeFromNib();
}

void VerifyTableViewCell::fill(VerifyUserItemType item)
{
    verfiyTypeImage->setPixmap(ImageAssets::pixmap(VerifyUserItem::iconName(item), QSize(32, 32)));
    verifyTitleLabel->setText(L(VerifyUserItem::titleKey(item)));
    verifyDescLabel->setText(VerifyUserItem::detailText(item));
    // Exactly one of the two is visible after this. A hidden widget takes no room in the box
    // layout, so both can share the right end of the row.
    const bool verified = VerifyUserItem::isVerified(item);
    verfiyButton->setVisible(!verified);
    verfiyImage->setVisible(verified);
}

void VerifyTableViewCell::verfiy()
{
    // The delegate is held as a QObject because QPointer needs one, hence the cast across to the
    // interface. An unset or destroyed delegate gives null, and the tap is ignored.
    if (auto* d = dynamic_cast<VerficationTableViewCellDelegate*>(delegate.data()))
        d->didTapVerify(this);
}
