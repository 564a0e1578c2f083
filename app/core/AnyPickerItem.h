#pragma once

#include "app/core/PickerDisplayable.h"

#include <QHashFunctions>
#include <memory>
#include <type_traits>

// A pickable model in one uniform form. The model is kept whole in base, so a caller
// gets its own type back (std::dynamic_pointer_cast). Two items are the same choice
// when both have identifiers and they are equal, or when neither has one and their
// names are equal.
class AnyPickerItem : public PickerDisplayable {
public:
    template <typename Model,
        typename = std::enable_if_t<
            std::is_base_of_v<PickerDisplayable,
                std::decay_t<Model>> && !std::is_same_v<std::decay_t<Model>, AnyPickerItem>>>
    explicit AnyPickerItem(Model model)
        : AnyPickerItem(
            std::shared_ptr<const PickerDisplayable>(std::make_shared<Model>(std::move(model))))
    {
    }
    explicit AnyPickerItem(std::shared_ptr<const PickerDisplayable> base);

    std::shared_ptr<const PickerDisplayable> base;

    std::optional<qint64> id() const override { return _id; }
    QString name() const override { return _name; }
    size_t hash() const { return _hash; }

    bool operator==(const AnyPickerItem& other) const;

private:
    std::optional<qint64> _id;
    QString _name;
    size_t _hash = 0;
};

inline size_t qHash(const AnyPickerItem& item, size_t seed = 0)
{
    return qHash(item.hash(), seed);
}
