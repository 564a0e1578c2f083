#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What the list picker can offer: an optional identifier and the text of its row.
class PickerDisplayable {
public:
    virtual ~PickerDisplayable() = default;
    virtual std::optional<qint64> id() const = 0;
    virtual QString name() const = 0;
};
