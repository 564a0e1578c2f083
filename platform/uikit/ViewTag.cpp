/*
 * Keeps an integer tag in a dynamic property of a widget, finds widgets by that tag with a
 * recursive walk, and sets or reads layout direction.
 */
#include "platform/uikit/ViewTag.h"

#include <QGuiApplication>
#include <QWidget>

namespace {
constexpr const char* tagProperty = "tag";
}

void setViewTag(QWidget* view, int tag)
{
    if (view)
        view->setProperty(tagProperty, tag);
}

int viewTag(const QWidget* view)
{
    return view ? view->property(tagProperty).toInt() : 0;
}

QWidget* viewWithTag(QWidget* root, int tag)
{
    if (!root)
        return nullptr;
    // A widget without the property reads as 0, so a search for 0 stops at the first untagged one,
    // often root itself.
    if (viewTag(root) == tag)
        return root;
    for (QObject* child : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            if (QWidget* found = viewWithTag(widget, tag))
                return found;
        }
    }
    return nullptr;
}

void forceLeftToRight(QWidget* view)
{
    if (view)
        view->setLayoutDirection(Qt::LeftToRight);
}

bool isRightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
