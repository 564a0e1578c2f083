/*
 * Picks the title key and the stored text for the text screen. The text comes from the first
 * record of a list in the shared AppConstants, which may not be filled yet, so each branch falls
 * back to an empty string.
 */
#include "profile/core/TermsType.h"

#include "app/core/AppConstants.h"

#include <QGuiApplication>

QString TermsTypes::title(TermsType type)
{
    // The terms and the tour guide text share the title below.
    if (type == TermsType::about)
        return QStringLiteral("about_app");
    return QStringLiteral("terms_and_conditions");
}

QString TermsTypes::text(TermsType type)
{
    const AppConstants& store = AppConstants::shared();
    switch (type) {
    case TermsType::terms:
        // The list can be unset or empty, and first() must not be called on an empty one.
        if (store.terms && !store.terms->isEmpty())
            return store.terms->first().displayDescription().value_or(QString());
        return {};
    case TermsType::tour_guide:
        if (store.terms && !store.terms->isEmpty())
            return store.terms->first().displayTourismTerms().value_or(QString());
        return {};
    case TermsType::about:
        if (store.aboutApp && !store.aboutApp->isEmpty()) {
            const AboutApplications& about = store.aboutApp->first();
            const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
            return (rtl ? about.discriptionLT : about.discriptionEN).value_or(QString());
        }
        return {};
    }
    return {};
}
