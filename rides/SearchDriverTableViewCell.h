#pragma once

#include <QPointer>
#include <QWidget>

class ActivityIndicatorView;
class QLabel;
class QPushButton;

// The waiting-list row shown while the offer waits for a captain: a spinner and its
// label. Neither this row nor its host can cancel the offer, so its cancel button is
// hidden.
class SearchDriverTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit SearchDriverTableViewCell(QWidget* parent = nullptr);

    QPushButton* cancelButton = nullptr;
    ActivityIndicatorView* activityIndicator = nullptr;
    QLabel* searchForCaptainLabel = nullptr;
    QPointer<QObject> delegate;

    void cancelTrip();
};
