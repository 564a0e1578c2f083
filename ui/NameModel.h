#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// A selectable name (a sort option or a city). Shared by reference: a choice popup
// marks the caller's own objects and hands those same objects back.
class NameModel {
public:
    explicit NameModel(std::optional<QString> name = std::nullopt)
        : name(std::move(name))
    {
    }

    std::optional<QString> name;
    bool isChecked = false;

    static std::shared_ptr<NameModel> make(std::optional<QString> name = std::nullopt)
    {
        return std::make_shared<NameModel>(std::move(name));
    }
};

using NameModels = QList<std::shared_ptr<NameModel>>;
