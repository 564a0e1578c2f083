#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One page of the tutorials slider in both languages, with its image address.
struct TutorialPageModel {
    std::optional<QString> nameLT;
    std::optional<QString> nameEN;
    std::optional<QString> image;
    std::optional<QString> descriptionLT;
    std::optional<qint64> id;
    std::optional<QString> descriptionEN;

    static std::optional<TutorialPageModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
