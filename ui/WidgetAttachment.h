#pragma once

#include <QVariant>
#include <QWidget>

// One helper object kept on a widget under a property name (its style, its shadow),
// made on first use and found again by later calls.
namespace WidgetAttachment {

template <typename T> T* find(const QWidget* widget, const char* property)
{
    if (!widget)
        return nullptr;
    return qobject_cast<T*>(widget->property(property).value<QObject*>());
}

// The attached object, made by make(widget) when there is none yet.
template <typename T, typename Make> T* of(QWidget* widget, const char* property, Make make)
{
    if (!widget)
        return nullptr;
    if (T* attached = find<T>(widget, property))
        return attached;
    T* attached = make(widget);
    widget->setProperty(property, QVariant::fromValue(static_cast<QObject*>(attached)));
    return attached;
}

} // namespace WidgetAttachment
