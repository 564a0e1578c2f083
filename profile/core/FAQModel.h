#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One question of the FAQ with its answer, in both languages.
struct FAQModel {
    std::optional<QString> answerLT;
    std::optional<QString> qeustionLT;
    std::optional<qint64> id;
    std::optional<QString> qeustionEN;
    std::optional<QString> answerEN;

    // The question and the answer of the application's layout direction; empty when absent.
    QString displayQuestion() const;
    QString displayAnswer() const;

    static std::optional<FAQModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const FAQModel&) const = default;
};
