#pragma once

#include "app/BasePopupVC.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

// A free-text complaint about the user's reservation, sent to the server; on
// success a banner, and a second later the popup closes and onComplaintSent runs.
class TripComplainPopupVC : public BasePopupVC {
    Q_OBJECT
public:
    explicit TripComplainPopupVC(qint64 reservationId);

    QLabel* titleLabel = nullptr;
    QPlainTextEdit* messageTextView = nullptr;
    QPushButton* sendButton = nullptr;
    const qint64 reservationId;
    std::function<void()> onComplaintSent;

    void send();

protected:
    void viewDidLoad() override;
};
