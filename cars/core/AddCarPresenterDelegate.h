#pragma once

#include <QString>

// The add-car form as its presenter sees it: the texts of the six choice fields, and
// the end of a stored car.
class AddCarPresenterDelegate {
public:
    virtual ~AddCarPresenterDelegate() = default;

    enum class Field { brand, model, type, color, productionYear, seats };

    virtual void showFieldText(Field field, const QString& text) = 0;
    // The server stored the car.
    virtual void carStored() = 0;
};
