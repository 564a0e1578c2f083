#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "platform/Clock.h"

#include <QPointer>

class QLabel;
class QMovie;
class QPushButton;

// The wait after an instant offer is posted: a search picture, a countdown and a
// cancel button. It polls the offer every 10 seconds and opens the live ride map once
// a captain has taken it; at the end of the countdown it closes by itself (the offer
// stays on the server).
class SearchDriverPopupVC : public BasePopupWithoutDismissVC {
    Q_OBJECT
public:
    static constexpr int countdownMs = 1000;
    static constexpr int pollMs = 10000;
    static constexpr int fallbackSeconds = 180;

    SearchDriverPopupVC();
    ~SearchDriverPopupVC() override;

    QLabel* titleLabel = nullptr;
    QLabel* countdownLabel = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* backButton = nullptr;
    QLabel* gifImageView = nullptr;
    QMovie* gif = nullptr;
    // The ride request screen (a SearchDriverPopupVCDelegate and a ViewController).
    QPointer<QObject> delegate;
    int totalTime = 0;

    void updateCountdown();
    void getOfferTrips();
    void cancel();
    void back();
    bool isSearching() const { return countdownTimer.isPending() || searchDriverTimer.isPending(); }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void scheduleCountdown();
    void schedulePoll();
    void stopTimers();

    Clock::Handle countdownTimer;
    Clock::Handle searchDriverTimer;
    bool closing = false;
};
