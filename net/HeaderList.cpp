/*
 * Keeps request headers in a plain list searched from the front, since their order matters and
 * they are few. Both construction and later changes go through set, which is what holds each name
 * to one entry.
 */
#include "net/HeaderList.h"

// When a name repeats in entries, the last value wins but stays at the position of the first.
HeaderList::HeaderList(std::initializer_list<QPair<QByteArray, QByteArray>> entries)
{
    for (const auto& [name, value] : entries)
        set(name, value);
}

void HeaderList::set(const QByteArray& name, const std::optional<QByteArray>& value)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].first.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (value)
            list[i].second = *value;
        else
            list.removeAt(i);
        // Stopping here is enough because a name has one entry at most; it also means the index is
        // not used after a removal has shifted the list.
        return;
    }
    if (!value)
        return;
    // A request carries a handful of headers: one allocation for all of them.
    if (list.capacity() == 0)
        list.reserve(4);
    list.append({ name, *value });
}

std::optional<QByteArray> HeaderList::value(const QByteArray& name) const
{
    for (const auto& [key, v] : list) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

QList<QByteArray> HeaderList::names() const
{
    QList<QByteArray> out;
    for (const auto& entry : list)
        out.append(entry.first);
    return out;
}
