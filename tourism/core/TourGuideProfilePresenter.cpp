/*
 * Copies the stored user's guide profile once, at construction; without a user it stays empty.
 */
#include "tourism/core/TourGuideProfilePresenter.h"

#include "auth/core/AppUser.h"

TourGuideProfilePresenter::TourGuideProfilePresenter(QObject* parent)
    : QObject(parent)
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    if (user)
        tourGuide = user->tourismExpertProfile;
}
