/*
 * Holds the look and action of one bar button and announces changes through changed(), so that
 * whatever shows the item can read it again. A tap enters through trigger(), which emits
 * triggered() only while the item is enabled. The factories return items without a parent, so the
 * caller must see to their ownership.
 */
#include "platform/uikit/BarButtonItem.h"

#include "platform/uikit/ImageAssets.h"

BarButtonItem::BarButtonItem(const QString& title, QObject* parent)
    : QObject(parent)
    , titleText(title)
{
}

BarButtonItem::BarButtonItem(const QIcon& image, QObject* parent)
    : QObject(parent)
    , icon(image)
{
}

BarButtonItem* BarButtonItem::withTitle(
    const QString& title, QObject* context, std::function<void()> action)
{
    auto* item = new BarButtonItem(title);
    // Without a context the item itself is the receiver, so the action stays connected as long as
    // the item lives.
    if (action)
        QObject::connect(item, &BarButtonItem::triggered, context ? context : item, action);
    return item;
}

BarButtonItem* BarButtonItem::withImage(
    const QString& imageName, QObject* context, std::function<void()> action)
{
    auto* item = new BarButtonItem(ImageAssets::icon(imageName));
    if (action)
        QObject::connect(item, &BarButtonItem::triggered, context ? context : item, action);
    return item;
}

void BarButtonItem::setTitle(const QString& title)
{
    titleText = title;
    Q_EMIT changed();
}

void BarButtonItem::setImage(const QIcon& image)
{
    icon = image;
    Q_EMIT changed();
}

void BarButtonItem::setAccessibleName(const QString& name)
{
    if (accessibleText == name)
        return;
    accessibleText = name;
    Q_EMIT changed();
}

void BarButtonItem::setEnabled(bool on)
{
    enabled = on;
    Q_EMIT changed();
}

void BarButtonItem::trigger()
{
    if (enabled)
        Q_EMIT triggered();
}

BarButtonItem::~BarButtonItem()
{
    delete custom.data();
}

void BarButtonItem::setCustomView(QWidget* view)
{
    // Setting the same view again must stop here, or it would be deleted and then stored.
    if (custom == view)
        return;
    delete custom.data();
    custom = view;
    Q_EMIT changed();
}
