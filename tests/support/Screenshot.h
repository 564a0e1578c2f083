#pragma once

#include <QString>

class QWidget;

// Saves what the widget (a screen, a controller or a whole window) shows as
// <build>/screenshots/NAME.png and returns the path, or an empty string on failure.
QString saveScreenshot(QWidget* widget, const QString& name);
