/*
 * While an instance lives, QDesktopServices::openUrl on the listed schemes appends to urls instead
 * of leaving the application; the destructor unregisters the same schemes.
 */
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Catches what would go to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    LinkCatcher()
    {
        for (const char* scheme : { "https", "http", "javascript", "file", "tel" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
    }
    ~LinkCatcher() override
    {
        for (const char* scheme : { "https", "http", "javascript", "file", "tel" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;
public Q_SLOTS:
    // Found by its name through the meta-object, so it must stay a slot called opened.
    void opened(const QUrl& url) { urls.append(url); }
};
