/*
 * Supplies a picker entry made of an integer and its text, exposed through the PickerDisplayable
 * interface and usable as a key in Qt's hash containers.
 */
#pragma once

#include "app/core/PickerDisplayable.h"

#include <QHashFunctions>
#include <QString>

// One seat-count choice: the number of seats and its decimal digits.
struct PickerItemModel : PickerDisplayable {
    PickerItemModel(int id, QString value)
        : itemId(id)
        , value(std::move(value))
    {
    }
    // Derives the text from the number: 4 gives itemId 4 and value "4". Being explicit, it keeps a
    // bare int from turning into an item unnoticed.
    explicit PickerItemModel(int id)
        : PickerItemModel(id, QString::number(id))
    {
    }

    int itemId;
    QString value;

    std::optional<qint64> id() const override { return itemId; }
    QString name() const override { return value; }

    bool operator==(const PickerItemModel& other) const
    {
        return itemId == other.itemId && value == other.value;
    }
};

// Hashes the same two fields that operator== compares, so equal items get equal hashes; a field
// added to one must be added to the other.
inline size_t qHash(const PickerItemModel& item, size_t seed = 0)
{
    return qHashMulti(seed, item.itemId, item.value);
}
