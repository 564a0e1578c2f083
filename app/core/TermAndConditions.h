#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One set of terms texts in both languages: the app's own, the transport authority's and the
// tours'.
struct TermAndConditions {
    std::optional<QString> title;
    std::optional<qint64> id;
    std::optional<QString> titleLT;
    std::optional<QString> discriptionEN;
    std::optional<QString> discriptionLT;
    std::optional<QString> transportAuthorityTerms;
    std::optional<QString> transportAuthorityTermsLT;
    std::optional<QString> toursimTerms;
    std::optional<QString> toursimTermsLT;

    static std::optional<TermAndConditions> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
