#pragma once

struct Country;
class CountryPickerView;

class CountryPickerViewDelegate {
public:
    virtual ~CountryPickerViewDelegate() = default;
    // The user picked a country from the list.
    virtual void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country)
        = 0;
};
