#pragma once

#include "app/core/PickerDisplayable.h"

#include <QString>
#include <optional>

// A city as a row of the list picker.
class CityPickerItem : public PickerDisplayable {
public:
    CityPickerItem(std::optional<qint64> id, QString name)
        : cityId(id)
        , cityName(std::move(name))
    {
    }
    std::optional<qint64> id() const override { return cityId; }
    QString name() const override { return cityName; }

private:
    std::optional<qint64> cityId;
    QString cityName;
};
