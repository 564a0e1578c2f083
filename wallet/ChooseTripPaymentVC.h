/*
 * Declares a screen that stands between two partners. Towards the presenter it is the delegate
 * that shows rows, coupon code and coupon results; towards its opener it offers paymentDelegate(),
 * through which the presenter can reach the screen that wants the choice. The selection itself is
 * not stored here but read from the presenter.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/TourPaymentPromoPresenterDelegate.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

#include <QPointer>

class CustomButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TitleHeaderView;
class TourPaymentPromoPresenter;
class TripPaymentCell;

// The trip payment choice: cash or wallet (with the balance and a top-up button), and
// a coupon checked with the server. Confirming hands both to the screen that opened
// it, which closes it.
class ChooseTripPaymentVC : public ViewControllerWithTitle,
                            public TourPaymentPromoPresenterDelegate {
    Q_OBJECT
public:
    ChooseTripPaymentVC(
        const QColor& statusColor, const QString& titleKey, TourPaymentPromoPresenter* presenter);

    TourPaymentPromoPresenter* presenter() const { return paymentPresenter; }
    // The opener, held weakly: a ChooseTripPaymentVCDelegate.
    QPointer<QObject> delegate;
    // Casts anew on each call and gives null when the opener is gone or does not implement the
    // interface, so callers must check the result.
    ChooseTripPaymentVCDelegate* paymentDelegate() const override
    {
        return dynamic_cast<ChooseTripPaymentVCDelegate*>(delegate.data());
    }

    // These widgets are null until viewDidLoad() has run, so the delegate setters below must not
    // be called earlier.
    QPointer<QListWidget> tableView;
    QPointer<TitleHeaderView> tableHeader;
    QPointer<CustomButton> editButton;
    QPointer<QLabel> copounTitleLabel;
    QPointer<QLineEdit> copounTextField;
    QPointer<QPushButton> verifyButton;
    QPointer<QLabel> copounValueLabel;

    TripPaymentCell* cellAt(int row) const;
    void didSelectRow(int row);
    void verifyCoupon();
    void editPayment();
    void refreshTransactions();

    void reloadData() override;
    void setCouponCode(const QString& code) override;
    void setCouponValueText(const QString& text) override;
    void showErrorWithMessage(const QString& message) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTableView();
    void setupViews();
    void configureCell(TripPaymentCell* cell, TripPaymentTypes type);
    void openChargeTypes();
    // Sets text and colour together, so the colour of an error cannot stay on a later success.
    void setCouponLabel(const QString& text, const QColor& colour);
    // A raw pointer that is used without a null check, so the presenter must exist and stay alive
    // as long as the screen does.
    TourPaymentPromoPresenter* paymentPresenter;
};
