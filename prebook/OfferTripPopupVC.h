#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "prebook/OfferTripCell.h"
#include "prebook/core/OfferTripCodableModel.h"
#include "prebook/core/OfferTripPopupVCDelegate.h"
#include "prebook/core/OfferTripsPresenter.h"

#include <QList>
#include <QPointer>

class QScrollArea;
class QVBoxLayout;

// The captain's incoming instant-offer popup: one row per offer, each with accept and
// reject. Offers lapse on their own; the popup closes when none is left. A tap outside
// does not close it.
class OfferTripPopupVC : public BasePopupWithoutDismissVC,
                         public OfferTripsPresenterDelegate,
                         public OfferTripCellDelegate {
    Q_OBJECT
public:
    explicit OfferTripPopupVC(const QList<OfferTripCodableModel>& offers);

    const QList<OfferTripCodableModel>& offers() const { return presenter->offers; }
    // More offers for the popup on screen; ones already listed are left out.
    void update(const QList<OfferTripCodableModel>& offers);
    QPointer<QObject> delegate;
    OfferTripPopupVCDelegate* offerDelegate() const
    {
        return dynamic_cast<OfferTripPopupVCDelegate*>(delegate.data());
    }

    OfferTripsPresenter* const presenter;
    QPointer<QScrollArea> tableView;
    QList<OfferTripCell*> cells() const { return rows; }

    void reloadOffers() override;
    void removeOfferRow(int index) override;
    void dismissPopup() override;
    void didAcceptOffer(const TripDetailsCodableModel& trip) override;
    void offerCellDidTapAccept(OfferTripCell* cell) override;
    void offerCellDidTapReject(OfferTripCell* cell) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void fitTableHeight();

    QPointer<QWidget> card;
    QPointer<QWidget> content;
    QVBoxLayout* column = nullptr;
    QList<OfferTripCell*> rows;
    bool isObserving = false;
};
