/*
 * Adds a button to a charge type row and reports its clicks through a callback. The base class
 * must provide accessoryHost() with a layout already set, because the button is placed there
 * during construction.
 */
#include "wallet/TripPaymentCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>

TripPaymentCell::TripPaymentCell(QWidget* parent)
    : ChargeTypeCell(parent)
{
    chargeWalletButton = new QPushButton(accessoryHost());
    chargeWalletButton->setObjectName(QStringLiteral("chargeWalletButton"));
    chargeWalletButton->setText(L(QStringLiteral("charge_button")));
    chargeWalletButton->setFont(
        AppFont::font(AppFont::Weight::regular, 12, AppFont::Family::alexandria));
    chargeWalletButton->setCursor(Qt::PointingHandCursor);
    chargeWalletButton->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                       " border-radius: 14px; padding: 6px 14px; }")
            .arg(AppColors::main().name()));
    accessoryHost()->layout()->addWidget(chargeWalletButton);
    connect(chargeWalletButton, &QPushButton::clicked, this, [this] {
        // The callback is read at click time, so it may be set after construction; calling an
        // empty std::function would throw.
        if (onChargeButtonTapped)
            onChargeButtonTapped();
    });
}
