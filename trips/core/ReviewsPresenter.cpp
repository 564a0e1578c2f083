/*
 * Loads a user's rating summary and the pages of reviews, and tells the screen as each arrives.
 * The two keep separate state, so one may fail without losing the other. listItems gathers the
 * pages in order, while page and isLoadMore see to it that one page is asked for at a time.
 */
#include "trips/core/ReviewsPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "trips/core/ReviewsPresenterDelegate.h"

ReviewsPresenter::ReviewsPresenter(QObject* parent)
    : QObject(parent)
{
}

ReviewsPresenterDelegate* ReviewsPresenter::screen() const
{
    return delegate.get();
}

void ReviewsPresenter::loadReviews()
{
    // Both requests start at once; their replies may come in either order.
    getRateSummary();
    getReviewsPage();
}

// Needs a page request beside it, as loadReviews arranges: nothing in here takes the loader down
// again.
void ReviewsPresenter::getRateSummary()
{
    delegate.feedback().showLoader();
    requestModel<UserRateSummaryModelCodable>(
        UserRoutes::getRateSummary(), this,
        [this](const AnyModel& model) {
            // The page reply ends the loader, not this one.
            const auto received = model.as<UserRateSummaryModelCodable>();
            if (!received)
                return;
            // Stored first, since didLoadRateSummary passes nothing and the screen reads the
            // summary from this presenter.
            summary = received;
            if (ReviewsPresenterDelegate* view = screen())
                view->didLoadRateSummary();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void ReviewsPresenter::getReviewsPage()
{
    if (isLoadMore)
        return;
    isLoadMore = true;
    delegate.feedback().showLoader();
    const int sent = page;
    requestModel<QList<RateModelCodable>>(
        UserRoutes::getAllRates(sent), this,
        [this, sent](const AnyModel& model) {
            if (const auto rows = model.as<QList<RateModelCodable>>()) {
                // With pages of 10, a reply of 7 rows marks the end; exactly 10 do not, and the
                // empty page after them does.
                if (rows->size() < pageLength)
                    noDataToLoad = true;
                listItems.append(*rows);
                // isLoadMore is still set while the screen updates, so a request for more made
                // from there is ignored and cannot repeat this page.
                if (ReviewsPresenterDelegate* view = screen()) {
                    view->updateEmptyState(listItems.isEmpty()
                            ? std::optional<CustomAPIError>(CustomAPIError::noDataFound)
                            : std::nullopt);
                }
                // Moves on only after a readable reply, so a failed page is asked for again by the
                // next call.
                page = sent + 1;
            }
            isLoadMore = false;
            delegate.feedback().dismissLoader();
        },
        [this](const CustomAPIError& error) {
            isLoadMore = false;
            delegate.feedback().dismissLoader();
            if (ReviewsPresenterDelegate* view = screen())
                view->showApiError(error);
        });
}
