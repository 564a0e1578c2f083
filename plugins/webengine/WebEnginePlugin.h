/*
 * Declares the web view plugin, which builds its views on profiles kept by name.
 */
#pragma once

#include "platform/uikit/WebViews.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QWebEngineProfile;

// WebViews on Qt WebEngine.
class WebEnginePlugin : public QObject, public WebViews {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebViews_iid)
    Q_INTERFACES(WebViews)
public:
    QWidget* makeView(QWidget* parent, const QString& profile, WebViewHandlers handlers) override;
    void load(QWidget* view, const QUrl& url, const HttpHeaders& headers) override;
    void stop(QWidget* view) override;
    QUrl url(const QWidget* view) const override;
    void runJavaScript(
        QWidget* view, const QString& script, std::function<void(const QVariant&)> done) override;

private:
    QWebEngineProfile* profileNamed(const QString& name);

    // Weak pointers: the application object owns the profiles, and an entry turns null once its
    // profile is destroyed, which makes profileNamed create it anew.
    QHash<QString, QPointer<QWebEngineProfile>> profiles;
};
