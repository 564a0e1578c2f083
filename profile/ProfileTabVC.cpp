#include "profile/ProfileTabVC.h"

#include "app/Coordinator.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QPushButton>
#include <QVBoxLayout>

ProfileTabVC::ProfileTabVC(const QColor& statusColor)
    : BaseVCWithoutBackgroundColor(statusColor)
{
    setTitle(L(QStringLiteral("profile_tab")));
}

void ProfileTabVC::viewDidLoad()
{
    BaseVCWithoutBackgroundColor::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    walletRow = new QPushButton(L(QStringLiteral("wallet")), this);
    walletRow->setObjectName(QStringLiteral("walletRow"));
    walletRow->setFixedHeight(56);
    walletRow->setFont(AppFont::font(AppFont::Weight::medium, 18));
    walletRow->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none;"
                                            " border-radius: 12px; padding: 0 16px; }"));
    column->addWidget(walletRow);
    column->addStretch(1);
    connect(walletRow, &QPushButton::clicked, this, [this] {
        Coordinator::routeProfileTabItem(ProfileTabItemType::wallet, navigationController());
    });
}
