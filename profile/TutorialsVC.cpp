#include "profile/TutorialsVC.h"

#include "app/Coordinator.h"
#include "platform/UserDefaults.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QLayout>
#include <QPushButton>

TutorialsVC::TutorialsVC()
    : PendingScreen(L(QStringLiteral("tutorials")), AppColors::background())
{
}

void TutorialsVC::viewDidLoad()
{
    PendingScreen::viewDidLoad();
    auto* button = new QPushButton(L(QStringLiteral("skip")), view());
    button->setObjectName(QStringLiteral("skipButton"));
    view()->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, &TutorialsVC::skip);
}

void TutorialsVC::skip()
{
    UserDefaults::standard().set(QStringLiteral("sliderKey"), true);
    Coordinator::setLoginRoot();
}
