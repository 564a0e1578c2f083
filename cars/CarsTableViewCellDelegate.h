#pragma once

class CarsTableViewCell;

// The car list's answers to a row's buttons and radio.
class CarsTableViewCellDelegate {
public:
    virtual ~CarsTableViewCellDelegate() = default;
    virtual void deleteCarTapped(CarsTableViewCell* cell) = 0;
    virtual void editCategoryTapped(CarsTableViewCell* cell) = 0;
    virtual void defaultCarTapped(CarsTableViewCell* cell) = 0;
};
