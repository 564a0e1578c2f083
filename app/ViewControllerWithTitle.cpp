/*
 * Keeps the title key from construction and resolves it when the view loads, once BaseVC has done
 * its own loading.
 */
#include "app/ViewControllerWithTitle.h"

#include "ui/Localization.h"

ViewControllerWithTitle::ViewControllerWithTitle(
    const QString& titleKey, const QColor& statusColor, QWidget* parent)
    : BaseVC(statusColor, parent)
    , screenTitle(titleKey)
{
}

void ViewControllerWithTitle::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle(L(screenTitle));
}
