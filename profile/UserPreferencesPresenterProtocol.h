#pragma once

#include "profile/core/UserPreference.h"

#include <QList>

class PreferenceTableViewCell;

// What the preferences screen asks of its presenter.
class UserPreferencesPresenterProtocol {
public:
    virtual ~UserPreferencesPresenterProtocol() = default;
    virtual QList<UserPreference>& preferenceList() = 0;
    virtual void configure(PreferenceTableViewCell* cell, int row) const = 0;
    virtual void save() = 0;
};
