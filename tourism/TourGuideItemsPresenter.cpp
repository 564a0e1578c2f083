/*
 * Copies the areas and languages out of the stored user's guide profile and tells the page how
 * many items to show. The constructor takes the first copy, so the lists can be read before any
 * reload.
 */
#include "tourism/TourGuideItemsPresenter.h"

#include "auth/core/AppUser.h"
#include "platform/Dispatch.h"
#include "tourism/TourGuideItemsPresenterDelegate.h"

TourGuideItemsPresenter::TourGuideItemsPresenter(QObject* page, bool isLanguages, QObject* parent)
    : QObject(parent)
    , isLanguages(isLanguages)
    , page(page)
{
    readUser();
}

void TourGuideItemsPresenter::readUser()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // A missing user, profile or list ends the same way, as an empty list.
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
    // Comes before the page check, so the lists are renewed even when the page has gone.
    if (fromUser)
        readUser();
    if (!page.get())
        return;
    const int count = int(isLanguages ? languages.size() : areas.size());
    Dispatch::main(
        [this, count] {
            // Looked up again, because the page may go before the closure runs.
            if (TourGuideItemsPresenterDelegate* shown = page.get())
                shown->reloadItems(count);
        },
        this);
}
