/*
 * Keeps copies of the stored user's guide areas and languages and reports the size of one of them
 * to a page. Construction fills the lists without a report; reload sends it through the main
 * dispatcher.
 */
#include "tourism/core/TourGuideItemsPresenter.h"

#include "auth/core/AppUser.h"
#include "platform/Dispatch.h"

TourGuideItemsPresenter::TourGuideItemsPresenter(
    QObject* page, bool isLanguages, std::function<void(int)> reloaded, QObject* parent)
    : QObject(parent)
    , isLanguages(isLanguages)
    , page(page)
    , reloaded(std::move(reloaded))
{
    readUser();
}

void TourGuideItemsPresenter::readUser()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // No user, no profile or an absent list all end as an empty list, so stale entries do not
    // remain.
    const std::optional<TourismExpertProfile> profile
        = user ? user->tourismExpertProfile : std::nullopt;
    areas = profile ? profile->tourismExpertAreasData.value_or(TourismExpertProfile::Areas())
                    : TourismExpertProfile::Areas();
    languages = profile
        ? profile->tourismExpertLanguages.value_or(TourismExpertProfile::Languages())
        : TourismExpertProfile::Languages();
}

void TourGuideItemsPresenter::reload(bool fromUser)
{
    if (fromUser)
        readUser();
    if (!page || !reloaded)
        return;
    // Counted now, so the callback receives the size as it was when reload was called.
    const int count = int(isLanguages ? languages.size() : areas.size());
    QPointer<QObject> target = page;
    auto done = reloaded;
    Dispatch::main(
        [target, done, count] {
            // The page may be destroyed before this runs, hence the second check.
            if (target)
                done(count);
        },
        this);
}
