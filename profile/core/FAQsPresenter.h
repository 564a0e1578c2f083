#pragma once

#include "app/core/ScreenRef.h"
#include "profile/core/FAQModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

class FAQsPresenterDelegate;

// Loads the published questions for the FAQ screen. delegateObject is the screen as a
// QObject (held weakly): a reply after it is gone changes nothing.
class FAQsPresenter : public QObject {
    Q_OBJECT
public:
    explicit FAQsPresenter(QObject* screen);

    QList<FAQModel> faqs;

    void getFAQs();

private:
    FAQsPresenterDelegate* delegate() const;
    ScreenRef<FAQsPresenterDelegate> screen;
};
