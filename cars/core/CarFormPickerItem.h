#pragma once

#include "app/core/PickerDisplayable.h"

#include <QString>

// A row of the add-car form's pickers: a year, a plate letter or digit, a seat count,
// or a brand, model, body type or colour by its display name.
class CarFormPickerItem : public PickerDisplayable {
public:
    CarFormPickerItem(std::optional<qint64> id, QString name)
        : itemId(id)
        , text(std::move(name))
    {
    }
    std::optional<qint64> id() const override { return itemId; }
    QString name() const override { return text; }

private:
    std::optional<qint64> itemId;
    QString text;
};
