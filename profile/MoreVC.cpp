#include "profile/MoreVC.h"

#include "app/Coordinator.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QPushButton>
#include <QVBoxLayout>

MoreVC::MoreVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(title));
}

void MoreVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    earnFromAppRow = new QPushButton(L(QStringLiteral("earn_from_app")), this);
    earnFromAppRow->setObjectName(QStringLiteral("earnFromAppRow"));
    earnFromAppRow->setFixedHeight(56);
    earnFromAppRow->setFont(AppFont::font(AppFont::Weight::medium, 18));
    earnFromAppRow->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; border: none; border-radius: 12px; padding: 0 16px; }"));
    column->addWidget(earnFromAppRow);
    column->addStretch(1);
    connect(earnFromAppRow, &QPushButton::clicked, this, [this] {
        Coordinator::routeMoreItem(MoreItemType::earn_from_app, navigationController());
    });
}
