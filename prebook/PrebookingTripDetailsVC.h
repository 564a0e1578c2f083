/*
 * Declares a screen built for one trip id that puts on several narrow interfaces at once, so that
 * code holding only an interface can fill the passenger's and the captain's parts without knowing
 * the widgets behind them. Updates come in through the overrides, and taps on an offer row come in
 * through the cell delegate carrying just the cell. The parts of the layout are watched through
 * QPointer, while the presenter is owned outright and ends with the screen.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "prebook/core/DriverAddPrebookingOfferView.h"
#include "prebook/core/DriverPrebookingOfferView.h"
#include "prebook/core/PrebookDetailsPresenterDelegate.h"
#include "prebook/core/PrebookOfferTableViewCellDelegate.h"
#include "prebook/core/PrebookingTripDetailsView.h"

#include <QPointer>
#include <memory>

class AddOfferView;
class MyOfferView;
class OffersHeader;
class PrebookDetailsPresenter;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class TripBillView;
class TripCarView;
class TripCodeView;
class TripInfoView;

// One prebooked trip request, for both roles: the passenger sees the captains' offers
// and accepts, rejects or cancels; a captain offers a price or sees and withdraws his
// own offer. The presenter decides; the screen lays out and forwards.
class PrebookingTripDetailsVC : public ViewControllerWithTitle,
                                public PrebookDetailsPresenterDelegate,
                                public PrebookingTripDetailsView,
                                public DriverAddPrebookingOfferView,
                                public DriverPrebookingOfferView,
                                public PrebookOfferTableViewCellDelegate {
    Q_OBJECT
public:
    explicit PrebookingTripDetailsVC(qint64 tripId);
    // Defined out of line because the presenter is only forward declared here: unique_ptr needs
    // the complete type where it deletes, so an inline default would not compile for files that
    // include just this header.
    ~PrebookingTripDetailsVC() override;

    qint64 tripId() const { return id; }

    // QPointer does not own its widget and turns null once that widget is destroyed, so test these
    // members before use.
    QPointer<TripInfoView> tripInfoView;
    QPointer<QWidget> paymentView;
    QPointer<QLabel> paymentLabel;
    QPointer<TripBillView> tripBillView;
    QPointer<TripCarView> tripCarView;
    QPointer<TripCodeView> tripCodeView;
    QPointer<AddOfferView> addOfferView;
    QPointer<MyOfferView> myOfferView;
    QPointer<QScrollArea> scrollView;
    // The offers table: its header above the rows, on one white card.
    QPointer<QWidget> offersCard;
    QPointer<OffersHeader> offersHeader;
    QPointer<QListWidget> tableView;
    int tableViewHeightConstraint = 0;
    QPointer<QPushButton> cancelOrRejectTripButton;
    QPointer<QPushButton> tripDetailsButton;
    bool isObserving = false;
    int observerAdds = 0;

    // Lends the pointer without giving up ownership; it must not be deleted or kept beyond the
    // screen's life.
    PrebookDetailsPresenter* presenter() const { return presenterObject.get(); }

    // What the content-size observer does with a new height of the table's content.
    void tableContentHeightChanged(int height);
    void refreshData();
    bool isRefreshing() const;
    void cancel();
    void openTripDetails();

    // TripDetailsPresenterDelegate
    void reloadTripDetails() override;
    void updateActionButtons(const TripActionInputs& inputs) override;
    // PrebookDetailsPresenterDelegate
    void confirmOfferCost(const QString& message) override;
    void confirmCancelTrip() override;
    void confirmDeleteOffer() override;
    NavigationController* prebookingNavigationController() const override;
    // Overloads the version without arguments, so connecting a signal by member pointer needs
    // qOverload to choose between them.
    void openTripDetails(qint64 tripId) override;
    // PrebookingTripDetailsView
    void setTripDetailsButtonHidden(bool hidden) override;
    void setCancelButtonHidden(bool hidden) override;
    // DriverAddPrebookingOfferView
    void setAddOfferViewHidden(bool hidden) override;
    void setAddOfferHint(const QString& hint) override;
    // DriverPrebookingOfferView
    void setMyOfferViewHidden(bool hidden) override;
    void setDeleteOfferButtonHidden(bool hidden) override;
    void setOfferStatus(const QString& status) override;
    void setOfferPriceRows(const QList<PriceModel>& rows) override;
    // PrebookOfferTableViewCellDelegate
    void didTapRejectOffer(PrebookOfferTableViewCell* cell) override;
    void didTapAcceptOffer(PrebookOfferTableViewCell* cell) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildLayout();
    void reloadTable();
    // The tap callbacks bring a cell and no index, so the row has to be found from the cell.
    int rowOf(PrebookOfferTableViewCell* cell) const;
    // The callback is taken by value and can be kept after this call returns; whatever it captures
    // must still be alive when it runs.
    void presentConfirmation(const QString& messageKey, std::function<void()> confirmed);

    // Has no default value, so the constructor must set it before anything reads it.
    qint64 id;
    // Declared last and so destroyed first among the members, while the id, the widget pointers
    // and the base classes still exist.
    std::unique_ptr<PrebookDetailsPresenter> presenterObject;
};
