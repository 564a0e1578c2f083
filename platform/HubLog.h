#pragma once

#include <QString>
#include <QUrl>

// How much a hub connection writes to the console, from the most detailed down.
enum class HubLogLevel { Debug, Information, Warning, Error, None };

// The console voice of a hub connection. Every text passes through sanitize first,
// so that neither a token in a URL nor a bearer credential reaches the log.
class HubLog {
public:
    void setLevel(HubLogLevel value) { current = value; }
    HubLogLevel level() const { return current; }

    void debug(const QString& message) const;
    void info(const QString& message) const;
    void warning(const QString& message) const;
    void error(const QString& message) const;

    // Masks "id=", "access_token=" query values and bearer credentials.
    static QString sanitize(const QString& text);
    // A URL for the log: scheme, host, port and path, never the query or user info.
    static QString describe(const QUrl& url);

private:
    bool enabled(HubLogLevel at) const;
    HubLogLevel current = HubLogLevel::Information;
};
