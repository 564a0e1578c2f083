/*
 * Renders a widget to a PNG in the build tree, shown or not: it forces the polish and layout that
 * showing would bring, lets pending events run, then grabs the pixels.
 */
#include "tests/support/Screenshot.h"

#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace {
// Parents go first, since a layout sets the size that its children's layouts then divide.
void activateLayouts(QWidget* widget)
{
    if (QLayout* layout = widget->layout())
        layout->activate();
    for (QObject* child : widget->children()) {
        if (auto* w = qobject_cast<QWidget*>(child))
            activateLayouts(w);
    }
}
} // namespace

QString saveScreenshot(QWidget* widget, const QString& name)
{
    // A slash would lead to another folder, so such a name is refused.
    if (!widget || name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    // Polishing loads a screen that was never shown.
    widget->ensurePolished();
    activateLayouts(widget);
    QCoreApplication::processEvents();
    const QString folder = TestEnvironment::buildDir() + QStringLiteral("/screenshots");
    if (!QDir().mkpath(folder))
        return {};
    const QString path = folder + QStringLiteral("/") + name + QStringLiteral(".png");
    const QPixmap picture = widget->grab();
    if (picture.isNull() || !picture.save(path, "PNG"))
        return {};
    return path;
}
