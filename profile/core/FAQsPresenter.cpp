/*
 * Fetches the questions, keeps them in faqs and tells the screen to redraw or show an error.
 */
#include "profile/core/FAQsPresenter.h"

#include "net/EnvelopeResult.h"
#include "net/MetaDataRoutes.h"
#include "profile/core/FAQsPresenterDelegate.h"

FAQsPresenter::FAQsPresenter(QObject* screen)
    : QObject(screen)
    , screen(screen)
{
}

FAQsPresenterDelegate* FAQsPresenter::delegate() const
{
    return screen.get();
}

void FAQsPresenter::getFAQs()
{
    screen.feedback().showLoader();
    requestResult<QList<FAQModel>>(
        MetaDataRoutes::getFAQs(), this,
        [this](const AnyModel& model) {
            screen.feedback().dismissLoader();
            // A reply without a usable list leaves the earlier questions in place and does not
            // call the screen.
            if (!model.hasModel())
                return;
            const auto list = model.as<QList<FAQModel>>();
            if (!list)
                return;
            // Replaced before the callback, so the screen finds the new list when it reads faqs.
            faqs = *list;
            if (auto* d = delegate())
                d->didLoadFAQs();
        },
        [this](ErrorType error, const std::optional<QString>&) {
            screen.feedback().dismissLoader();
            // A failed reload also drops questions loaded earlier.
            faqs.clear();
            if (auto* d = delegate())
                d->showError(error);
        });
}
