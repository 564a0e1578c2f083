/*
 * Runs the profile edit form: it loads the cities, keeps the chosen city and birth date, validates
 * the form and sends the update. Profile and photo updates share sendUserRequest, which stores the
 * returned user, posts notifications and reports to the screen. The screen is held weakly, so it
 * is looked up again before each direct call and may be gone when a reply arrives.
 */
#include "profile/EditProfilePresenter.h"

#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/NotificationCenter.h"
#include "profile/CityPickerItem.h"
#include "profile/EditProfilePresenterDelegate.h"
#include "ui/RightToLeft.h"

// The screen is also the QObject parent, so it deletes the presenter with itself. The list starts
// from the shared cities, or empty when none are loaded yet.
EditProfilePresenter::EditProfilePresenter(QObject* screen)
    : QObject(screen)
    , cities(AppConstants::shared().cities.value_or(QList<CityModel> {}))
    , delegate(screen)
{
}

EditProfilePresenterDelegate* EditProfilePresenter::liveDelegate() const
{
    return delegate.get();
}

AnyPickerItem EditProfilePresenter::pickerItem(const CityModel& city)
{
    // A city without a name for the current direction gets an empty text; the other name is not
    // tried.
    const std::optional<QString>& name = isRightToLeftLayout() ? city.nameLT : city.name;
    return AnyPickerItem(CityPickerItem(city.id, name.value_or(QString())));
}

void EditProfilePresenter::setCity(const std::optional<AnyPickerItem>& city)
{
    // The choice is stored even when the screen is gone; only the text update needs it.
    chosenCity = city;
    if (EditProfilePresenterDelegate* d = liveDelegate())
        d->setCityText(city ? city->name() : QString());
}

void EditProfilePresenter::showBirthDate()
{
    if (EditProfilePresenterDelegate* d = liveDelegate())
        d->setBirthDateText(
            birthDate ? birthDate->toString(QStringLiteral("yyyy-MM-dd")) : QString());
}

void EditProfilePresenter::getCities()
{
    delegate.feedback().showLoader();
    requestModel<QList<CityModel>>(
        MetaDataRoutes::GetCities(), this,
        [this](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            // If the reply holds no list, the earlier cities stay, and the user's city is still
            // looked up below.
            if (const auto list = model.as<QList<CityModel>>()) {
                cities = *list;
                // Stored before the lookup below, which goes through AppConstants and not through
                // this presenter's list.
                AppConstants::shared().cities = *list;
            }
            const std::optional<UserModel>& user = AppUser::shared().userData();
            if (user && user->cityId) {
                // An id that matches no city leaves the current choice as it is.
                if (const auto found = AppConstants::shared().city(*user->cityId))
                    setCity(pickerItem(*found));
            }
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void EditProfilePresenter::updateProfile(const EditProfileValidationModel& form)
{
    // No chosen city is passed on as nullopt, so validate() decides what that means. City and
    // birth date come from the presenter because the form model does not carry them.
    const std::optional<qint64> cityId = chosenCity ? chosenCity->id() : std::nullopt;
    const auto result = form.validate(cityId, birthDate);
    if (const auto* failed = std::get_if<MyValidationError>(&result)) {
        delegate.feedback().showErrorWithMessage(failed->message());
        return;
    }
    sendUserRequest(UserRoutes::updateProfile(std::get<QVariantMap>(result)), false);
}

// isPhoto selects the notifications and the screen calls; the request and the storing of the user
// are the same for both.
void EditProfilePresenter::sendUserRequest(const UserRoutes& route, bool isPhoto)
{
    delegate.feedback().showLoader();
    requestModel<UserModel>(
        route, this,
        [this, isPhoto](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            const std::optional<UserModel> user = model.as<UserModel>();
            if (!user)
                return;
            // The user is set and saved before anything is posted, so observers that read AppUser
            // find the new data.
            AppUser::shared().setUserData(user);
            AppUser::shared().saveUser(user);
            NotificationCenter& center = NotificationCenter::shared();
            center.post(isPhoto ? AppNotificationNames::profileImageUpdate
                                : AppNotificationNames::profileDataUpdate);
            // A new photo keeps the form open with its edits; a saved profile closes it.
            if (!isPhoto)
                if (EditProfilePresenterDelegate* d = liveDelegate())
                    d->didUpdateProfile();
            // The second notification goes out after the screen has been told of a saved profile,
            // while the first one goes out before.
            center.post(isPhoto ? AppNotificationNames::userDidUpdatePhotoNotification
                                : AppNotificationNames::userDidUpdateNameNotification);
        },
        [this, isPhoto](const CustomAPIError& error) {
            // With the screen gone a failure has nobody to report to, so the whole branch is
            // skipped.
            if (EditProfilePresenterDelegate* d = liveDelegate()) {
                delegate.feedback().dismissLoader();
                // For a photo the screen hears of the failure before the error message is shown.
                if (isPhoto)
                    d->didFailPhotoUpload();
                delegate.feedback().showErrorWithMessage(error.message());
            }
        });
}
