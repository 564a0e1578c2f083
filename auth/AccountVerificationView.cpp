/*
 * Builds a white rounded box with a title above a stack of verification cards, one for each case
 * VerifyUserItem::allCases() lists. The constructor fills it once and nothing here refreshes the
 * cards later; an owner that wants others calls clearCards() and adds its own through
 * stackLayout().
 */
#include "auth/AccountVerificationView.h"

#include "auth/AuthViews.h"
#include "auth/VerificationMethodView.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

AccountVerificationView::AccountVerificationView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("verificationBox"));
    contentView->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box, so its background and corners do not spread to the widgets
    // inside.
    contentView->setStyleSheet(
        QStringLiteral("#verificationBox { background: white; border-radius: 12px; }"));
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(4);
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    column->addWidget(titleLabel);
    billInfoStackView = new QWidget(contentView);
    auto* stack = new QVBoxLayout(billInfoStackView);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    column->addWidget(billInfoStackView);

    titleLabel->setText(L(QStringLiteral("verifications")));
    clearCards();
    for (VerifyUserItemType type : VerifyUserItem::allCases()) {
        auto* card = new VerificationMethodView(billInfoStackView);
        card->configure(type);
        stack->addWidget(card);
    }
}

QVBoxLayout* AccountVerificationView::stackLayout() const
{
    // The cast holds because the constructor gives billInfoStackView a QVBoxLayout.
    return static_cast<QVBoxLayout*>(billInfoStackView->layout());
}

void AccountVerificationView::clearCards()
{
    // findChildren() returns a separate list, so deleting cards inside the loop does not disturb
    // it.
    for (VerificationMethodView* card :
        billInfoStackView->findChildren<VerificationMethodView*>(Qt::FindDirectChildrenOnly)) {
        stackLayout()->removeWidget(card);
        delete card;
    }
}
