/*
 * Supplies the country list's title and row options as virtual methods with defaults, so a plain
 * instance serves when a picker has no data source; a subclass overrides just the answers it wants
 * changed.
 */
#pragma once

#include "ui/Localization.h"

#include <QString>

class CountryPickerView;

// How the country list presents itself; every answer has a default.
class CountryPickerViewDataSource {
public:
    virtual ~CountryPickerViewDataSource() = default;
    virtual QString navigationTitle(CountryPickerView* picker)
    {
        (void)picker;
        return L(QStringLiteral("country_picker_title"));
    }
    virtual bool showPhoneCodeInList(CountryPickerView* picker)
    {
        (void)picker;
        return true;
    }
    virtual bool showCountryCodeInList(CountryPickerView* picker)
    {
        (void)picker;
        return true;
    }
};
