#pragma once

#include "app/BasePopupVC.h"
#include "trips/PersonView.h"
#include "trips/TripStarsView.h"
#include "trips/core/PersonModel.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

// The rating popup for a captain (isRateDriver) or a passenger: a person block,
// whole stars from 1 to 5 (5 untouched) and a comment. It never dismisses itself:
// its delegate does, on a sent rating or an outside touch.
class RateDriverPopupVC : public BasePopupVC {
    Q_OBJECT
public:
    explicit RateDriverPopupVC(const PersonModel& person);

    const PersonModel& person() const { return rated; }
    QPointer<QObject> delegate;
    RateDriverPopupVCRateDelegate* rateDelegate() const
    {
        return dynamic_cast<RateDriverPopupVCRateDelegate*>(delegate.data());
    }

    QLabel* titleLabel = nullptr;
    QPlainTextEdit* messageTextView = nullptr;
    QPushButton* rateButton = nullptr;
    TripStarsView* rateView = nullptr;
    PersonView* personView = nullptr;

    // Sends the rating when the metadata's scale has an entry with an id for the stars.
    void submitRating();

protected:
    void viewDidLoad() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void sendRating(const QVariantMap& params);

    PersonModel rated;
};
