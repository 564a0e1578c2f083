#pragma once

#include "platform/Clock.h"
#include "tourism/core/QuendalAiType.h"
#include "ui/ScreenBase.h"

#include <QPointer>

class ActivityIndicatorView;
class WebView;

// The AI trip planner's web page, in one of its two modes, identifying the marketplace
// and the current user through the headers of the page request.
class VeltoAiWebVC : public ScreenBase {
    Q_OBJECT
public:
    explicit VeltoAiWebVC(QuendalAiType type, QWidget* parent = nullptr);

    QPointer<WebView> webView;
    QPointer<ActivityIndicatorView> activityIndicator;
    const QuendalAiType type;
    // The web profile whose cookies and storage the planner keeps on disk.
    static inline const QString profileName = QStringLiteral("planner");

    // The refresh button: the same page with the user read again.
    void refreshLiveEvent();
    void loadPage();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupWebView();
    void setupActivityIndicator();
    void setupNavigationItem();
    void loadStarted();
    void loadFinished();

    Clock::Handle timeout;
};
