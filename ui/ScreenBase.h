#pragma once

#include "app/core/LoaderErrorDelegate.h"
#include "platform/uikit/ViewController.h"

// The base of every screen and popup of the app: a view controller that answers the
// loader and error operations, so a presenter can drive any screen it holds. Screens
// derive from it (directly or through the app's base screens), never from the bare
// view controller.
class ScreenBase : public ViewController, public LoaderErrorDelegate {
    Q_OBJECT
public:
    explicit ScreenBase(QWidget* parent = nullptr);
};
