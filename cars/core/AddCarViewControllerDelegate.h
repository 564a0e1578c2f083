#pragma once

// Told when the add-car form has stored a new car.
class AddCarViewControllerDelegate {
public:
    virtual ~AddCarViewControllerDelegate() = default;
    virtual void carAdded() = 0;
};
