#pragma once

#include "app/BaseVC.h"
#include "profile/core/TermsType.h"

// The text screen of the terms, the about texts or the tour-guide terms.
class TermsViewController : public BaseVC {
    Q_OBJECT
public:
    TermsViewController(TermsType type, const QColor& statusColor);

    TermsType type() const { return kind; }

private:
    static QString titleKeyFor(TermsType type);
    TermsType kind;
};
