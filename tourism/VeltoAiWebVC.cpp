/*
 * Shows the AI planner's page in a web view with a refresh button and a centred activity
 * indicator. viewDidLoad builds these and then calls loadPage, which makes a request from the
 * configuration and the current user and starts a timer. The web view's signals show and hide the
 * indicator, and the end of a load also cancels the timer.
 */
#include "tourism/VeltoAiWebVC.h"

#include "auth/core/AppUser.h"
#include "platform/AppConfig.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/WebView.h"
#include "tourism/core/PlannerRequest.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QDebug>
#include <QVBoxLayout>

VeltoAiWebVC::VeltoAiWebVC(QuendalAiType type, QWidget* parent)
    : ScreenBase(parent)
    , type(type)
{
}

void VeltoAiWebVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    setupWebView();
}

void VeltoAiWebVC::setupWebView()
{
    webView = new WebView(profileName, view());
    webView->setObjectName(QStringLiteral("webView"));
    // The page reads its own contents once loaded; the view itself is named as the planner.
    webView->setAccessibleName(L(QStringLiteral("book_with_ai")));
    if (QWidget* page = webView->pageView())
        page->setAccessibleName(webView->accessibleName());
    webView->setGeometry(view()->rect());
    // Links inside the planner's pages stay in the view; no other scheme goes anywhere.
    webView->setNavigationPolicy(&PlannerRequest::allowsNavigation);
    // The signals are connected, and the indicator is made, before loadPage runs at the end of
    // this method, so the first load already finds both in place.
    connect(webView, &WebView::loadStarted, this, &VeltoAiWebVC::loadStarted);
    connect(webView, &WebView::loadFinished, this, &VeltoAiWebVC::loadFinished);
    connect(webView, &WebView::navigationRefused, this, [](const QUrl& url) {
        // Only the scheme is logged, which keeps the rest of the link, such as its query, out of
        // the log.
        qInfo().noquote() << "planner: refused a" << url.scheme() << "link";
    });
    webView->show();
    setupActivityIndicator();
    setupNavigationItem();
    loadPage();
}

void VeltoAiWebVC::setupActivityIndicator()
{
    activityIndicator = new ActivityIndicatorView(AppColors::main(), view());
    activityIndicator->setObjectName(QStringLiteral("activityIndicator"));
    activityIndicator->hide();
    // The indicator is a sibling of the web view and has to lie above it to be seen over the page.
    activityIndicator->raise();
}

void VeltoAiWebVC::setupNavigationItem()
{
    auto* refresh
        = new BarButtonItem(ImageAssets::icon(QStringLiteral("refresh")), navigationItem());
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setAccessibleName(L(QStringLiteral("refresh")));
    connect(refresh, &BarButtonItem::triggered, this, &VeltoAiWebVC::refreshLiveEvent);
    navigationItem()->setRightBarButtonItem(refresh);
    setTitle(L(QStringLiteral("back_to_tavro")));
}

void VeltoAiWebVC::viewDidLayoutSubviews()
{
    ScreenBase::viewDidLayoutSubviews();
    // Both pointers are empty until viewDidLoad has built the views, so a layout pass has to test
    // each.
    if (webView)
        webView->setGeometry(view()->rect());
    if (activityIndicator) {
        // Half the side is taken off the middle: in a view 400 wide, a side of 40 would give x =
        // 200 - 20 = 180.
        const int side = ActivityIndicatorView::size;
        activityIndicator->setGeometry(
            view()->width() / 2 - side / 2, view()->height() / 2 - side / 2, side, side);
    }
}

void VeltoAiWebVC::refreshLiveEvent()
{
    loadPage();
}

void VeltoAiWebVC::loadPage()
{
    if (!webView)
        return;
    const AppConfig& config = AppConfig::current();
    const std::optional<PlannerRequest> built
        = PlannerRequest::build(type, AppUser::shared().userData(),
            config.valueOr(AppConfig::aiPlannerUrl), config.valueOr(AppConfig::aiPlannerKey));
    // Returning here leaves the page already shown, and the timer of a load still running, as they
    // were.
    if (!built) {
        qInfo() << "planner: no usable address";
        return;
    }
    // The mode only: the request's headers hold the key and the user's details.
    qInfo() << "planner: loading" << (type == QuendalAiType::myTrips ? "myTrips" : "createTrip");
    HttpRequest request(built->url);
    request.headers = built->headers;
    webView->load(request);
    // The earlier load's timer must go before a new one is set; left running, it could stop the
    // page just requested after a refresh.
    timeout.cancel();
    // The timer holds the view weakly, since the view may be deleted before the time is up. The
    // isLoading test leaves a finished page alone.
    QPointer<WebView> view = webView;
    timeout = Clock::shared().schedule(PlannerRequest::timeoutMs, this, [view] {
        if (view && view->isLoading())
            view->stop();
    });
}

void VeltoAiWebVC::loadStarted()
{
    if (!activityIndicator)
        return;
    activityIndicator->show();
    activityIndicator->raise();
    activityIndicator->startAnimating();
}

void VeltoAiWebVC::loadFinished()
{
    // Ok or not, a finished load stops the indicator, also when content had begun.
    timeout.cancel();
    // The timer is cancelled before this test, so it ends even when the indicator is gone.
    if (!activityIndicator)
        return;
    activityIndicator->stopAnimating();
    activityIndicator->hide();
}
