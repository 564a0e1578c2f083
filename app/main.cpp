#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Stands in for the home screens until the app shell builds its roots.
ViewController* placeholderTab(const QString& title, const QString& image)
{
    auto* screen = new ViewController;
    screen->setTitle(title);
    auto* layout = new QVBoxLayout(screen->view());
    auto* label = new QLabel(title);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto* nav = new NavigationController(screen);
    nav->setTabBarItem({ title, ImageAssets::icon(image),
        ImageAssets::icon(image + QStringLiteral("_selected")) });
    return nav;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavro"));
    QApplication::setApplicationName(QStringLiteral("Tavro"));
    Log::install();
    AppConfig::setCurrent(AppConfig::fromArguments(QApplication::arguments()));

    Application& application = Application::shared();
    const QStringList arguments = QApplication::arguments();
    if (!application.claimSingleInstance(Application::urlsFromArguments(arguments)))
        return 0; // the running instance took the link

    Window window;
    auto* tabs = new TabBarController;
    tabs->setViewControllers({ placeholderTab(QStringLiteral("Home"), QStringLiteral("home")),
        placeholderTab(QStringLiteral("Trips"), QStringLiteral("trips")),
        placeholderTab(QStringLiteral("Requests"), QStringLiteral("requests")),
        placeholderTab(QStringLiteral("Profile"), QStringLiteral("profile")),
        placeholderTab(QStringLiteral("More"), QStringLiteral("more")) });
    window.setRootViewController(tabs);
    application.finishLaunching(Application::launchOptionsFromArguments(arguments));
    window.makeKeyAndVisible();
    return app.exec();
}
