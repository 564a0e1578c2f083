#include "profile/TermsViewController.h"

#include "ui/Localization.h"

TermsViewController::TermsViewController(TermsType type, const QColor& statusColor)
    : BaseVC(statusColor)
    , kind(type)
{
    setTitle(L(titleKeyFor(type)));
}

QString TermsViewController::titleKeyFor(TermsType type)
{
    switch (type) {
    case TermsType::terms:
        return QStringLiteral("terms_and_conditions");
    case TermsType::about:
        return QStringLiteral("about_app");
    case TermsType::tour_guide:
        return QStringLiteral("tour_guide_terms");
    }
    return QString();
}
