#include "profile/ProfileTabVC.h"

#include "app/Coordinator.h"
#include "profile/core/ProfileTabItemType.h"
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
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(16, 16, 16, 16);
    savedPlaces = new QPushButton(L(QStringLiteral("saved_places")), view());
    savedPlaces->setMinimumHeight(52);
    savedPlaces->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 0 16px; background: white; "
                       "border: 1px solid #E5E7EB; border-radius: 12px; }"));
    layout->addWidget(savedPlaces);
    layout->addStretch(1);
    connect(savedPlaces, &QPushButton::clicked, this, [this] {
        Coordinator::routeProfileTabItem(ProfileTabItemType::saved_places, navigationController());
    });
}
