#pragma once

#include "auth/core/UserModel.h"
#include "tourism/core/QuendalAiType.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

// The one page request of the AI planner: its address and headers, in order. The
// planner key and the user's name, phone and e-mail travel only in these headers.
struct PlannerRequest {
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    static constexpr int timeoutMs = 60000;

    // Nothing when root is unusable: not https (http only on a loopback host, for the
    // local stand-in), or not a valid address.
    static std::optional<PlannerRequest> build(QuendalAiType type,
        const std::optional<UserModel>& user, const QString& root, const QString& apiKey);
    // ASCII text as it is; anything else, or text holding a control character,
    // percent-encoded (UTF-8) with the URL query's allowed characters left as they are.
    static QByteArray headerSafe(const QString& text);
    // Whether the address may load in the planner's view (http or https only).
    static bool allowsNavigation(const QUrl& url);
};
