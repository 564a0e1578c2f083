#pragma once

#include "app/core/ScreenRef.h"
#include "auth/core/MyValidationError.h"
#include "auth/core/SignupPresenterDelegate.h"
#include "net/CustomAPIError.h"
#include "net/Parameters.h"

#include <QObject>

// Registers a new user and loads the city list of the form.
class SignupPresenter : public QObject {
    Q_OBJECT
public:
    // screen answers SignupPresenterDelegate; held weakly. Fetches the cities when
    // none are known yet.
    explicit SignupPresenter(QObject* screen);

    void fetchCities();
    void register_(const Parameters& params);
    void showValidationError(const MyValidationError& error);
    void handleRequestError(const CustomAPIError& error);

private:
    ScreenRef<SignupPresenterDelegate> delegate;
};
