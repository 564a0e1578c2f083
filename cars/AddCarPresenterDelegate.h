#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/LoaderErrorDelegate.h"

#include <QString>

// The add-car form as its presenter sees it: the texts of the six choice fields, and
// the end of a stored car.
class AddCarPresenterDelegate : public LoaderErrorDelegate, public CustomApiErrorDelegate {
public:
    enum class Field { brand, model, type, color, productionYear, seats };

    virtual void showFieldText(Field field, const QString& text) = 0;
    // The server stored the car.
    virtual void carStored() = 0;
    void showApiError(const CustomAPIError& error) override
    {
        showErrorWithMessage(error.message());
    }
};
