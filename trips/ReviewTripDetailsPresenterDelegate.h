#pragma once

#include "app/core/LoaderErrorDelegate.h"

// The carpool trip review screen as its presenter sees it: the loader and the error
// alert. The done popup is presented from the screen itself.
class ReviewTripDetailsPresenterDelegate : public LoaderErrorDelegate { };
