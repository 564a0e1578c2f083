#pragma once

#include "app/core/CityModel.h"
#include "auth/core/VerificationType.h"

#include <QList>

// The sign-up form as its presenter sees it.
class SignupPresenterDelegate {
public:
    virtual void setCities(const QList<CityModel>& cities) = 0;
    // Registered: the code screen takes the form's place.
    virtual void openVerification(const VerificationType& type) = 0;
};
