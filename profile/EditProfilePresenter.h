#pragma once

#include "app/core/AnyPickerItem.h"
#include "app/core/CityModel.h"
#include "app/core/ScreenRef.h"
#include "profile/EditProfileValidationModel.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class EditProfilePresenterDelegate;
class UserRoutes;

// The edit form's logic: the chosen city and birth date, the city list, the checks and
// the requests. delegateObject is the screen as a QObject, held weakly.
class EditProfilePresenter : public QObject {
    Q_OBJECT
public:
    explicit EditProfilePresenter(QObject* screen);

    QList<CityModel> cities;
    std::optional<QDate> birthDate;

    const std::optional<AnyPickerItem>& city() const { return chosenCity; }
    // Also writes the city's name into the form, or empty text.
    void setCity(const std::optional<AnyPickerItem>& city);
    // A city as a picker row, named by the layout direction.
    static AnyPickerItem pickerItem(const CityModel& city);

    void getCities();
    void showBirthDate();
    void updateProfile(const EditProfileValidationModel& form);
    void sendUserRequest(const UserRoutes& route, bool isPhoto);

private:
    EditProfilePresenterDelegate* liveDelegate() const;
    ScreenRef<EditProfilePresenterDelegate> delegate;
    std::optional<AnyPickerItem> chosenCity;
};
