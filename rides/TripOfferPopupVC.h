#pragma once

#include "app/BaseVC.h"
#include "prebook/core/OfferRequestStatus.h"
#include "prebook/core/OfferTripModel.h"
#include "prebook/core/OfferTripPopupDelegate.h"

#include <QPointer>
#include <optional>

class QListWidget;

// Where the passenger's instant offer stands, in one row as tall as the popup's table:
// still searching, the captain who took it, cancelled, or no captain found. The opener
// sets offer and delegate (a TripOfferPopupVCDelegate) before the view loads; the status
// is fixed then. The searching and no-captain rows are plain rows named after the ride
// request's two rows until those are there.
class TripOfferPopupVC : public BaseVC, public OfferTripPopupDelegate {
    Q_OBJECT
public:
    TripOfferPopupVC();

    QListWidget* tableView = nullptr;
    QWidget* topRoundedView = nullptr;
    const QString searchCellIdentifier = QStringLiteral("SearchDriverTableViewCell");
    const QString driverCellIdentifier = QStringLiteral("DriverInfoTableViewCell");
    const QString refreshCellIdentifier = QStringLiteral("NoResultTableViewCell");
    OfferRequestStatus offerRequestStaus = OfferRequestStatus::pending;
    std::optional<OfferTripModel> offer;
    QPointer<QObject> delegate;

    // The one row shown.
    QWidget* row() const;

    void offerTripPopupDidChoose(bool track) override;
    void offerTripPopupDidTapBack() override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeRow();
};
