#pragma once

#include "app/BaseVC.h"
#include "profile/core/TermsType.h"

#include <QPointer>

class QPlainTextEdit;

// The read-only text of the terms, the about text or the tour-guide terms. A list the
// store already holds is used while it gives a text for the type shown; otherwise it is
// fetched. Server texts are shown as plain text.
class TermsViewController : public BaseVC {
    Q_OBJECT
public:
    TermsViewController(TermsType type, const QColor& statusColor);

    TermsType type() const { return kind; }
    QPointer<QPlainTextEdit> termsConditionsTextView;

    void getText();

protected:
    void viewDidLoad() override;

private:
    void showStoredText();
    TermsType kind;
};
