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

    // The text of the application's layout direction (read at each call); nothing when
    // that language's field is absent, whatever the other one holds.
    std::optional<QString> displayDescription() const;
    std::optional<QString> displayTransportAuthorityTerms() const;
    std::optional<QString> displayTourismTerms() const;

    static std::optional<TermAndConditions> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
