/*
 * Copies the model's id and name at construction; comparison and hashing use those copies from
 * then on.
 */
#include "app/core/AnyPickerItem.h"

AnyPickerItem::AnyPickerItem(std::shared_ptr<const PickerDisplayable> model)
    : base(std::move(model))
{
    if (base) {
        _id = base->id();
        _name = base->name();
    }
    // Follows operator==: the id decides when there is one, otherwise the name, so equal items
    // hash alike.
    _hash = _id ? size_t(*_id) : qHash(_name);
}

bool AnyPickerItem::operator==(const AnyPickerItem& other) const
{
    if (_id && other._id)
        return *_id == *other._id;
    if (!_id && !other._id)
        return _name == other._name;
    return false;
}
