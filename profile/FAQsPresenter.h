#pragma once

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
    FAQsPresenter(FAQsPresenterDelegate* delegate, QObject* delegateObject);

    QList<FAQModel> faqs;

    void getFAQs();

private:
    FAQsPresenterDelegate* delegate() const;
    FAQsPresenterDelegate* screen;
    QPointer<QObject> screenObject;
};
