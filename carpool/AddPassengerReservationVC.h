/*
 * Declares a screen that acts as the view of a presenter it owns. Seat, search and reservation
 * actions have methods here, and the presenter's answers come back through the delegate overrides
 * that show the cost, the passenger form or the search. The screen is also the delegate of the
 * phone view and both delegate and data source of the country picker, so a chosen country returns
 * to the same object. It owns the presenter and the picker, while the widgets are only watched.
 */
#pragma once

#include "app/BaseVC.h"
#include "carpool/core/AddPassengerReservationPresenterDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/PhoneViewDelegate.h"

#include <QPointer>
#include <memory>

class AddPassengerReservationPresenter;
class CountryPickerView;
class DesignableUITextField;
class GenderView;
class PhoneView;
class QLabel;
class QPushButton;

// The captain's add-passenger screen of his trip: a phone search, then the found
// passenger (read only) or a new one, the seats and their cost.
class AddPassengerReservationVC : public BaseVC,
                                  public AddPassengerReservationPresenterDelegate,
                                  public PhoneViewDelegate,
                                  public CountryPickerViewDelegate,
                                  public CountryPickerViewDataSource {
    Q_OBJECT
public:
    explicit AddPassengerReservationVC(const TripDetailsCodableModel& trip);
    // Defined out of line because the presenter and the picker are only forward declared above:
    // unique_ptr needs their full types to delete them.
    ~AddPassengerReservationVC() override;

    // An AddPassengerReservationDelegate, held weakly.
    QPointer<QObject> delegate;
    // A copy held by value, so the trip given to the constructor need not outlive the call.
    TripDetailsCodableModel trip;
    std::unique_ptr<AddPassengerReservationPresenter> presenter;
    std::unique_ptr<CountryPickerView> countryPicker;

    // A QPointer owns nothing and reads null once its widget is deleted, so test it wherever the
    // view may not be built or may be gone.
    QPointer<QWidget> searchStackView;
    QPointer<QWidget> reservationStackView;
    QPointer<QWidget> bottomButtonsStackView;
    QPointer<PhoneView> phoneView;
    QPointer<GenderView> genderView;
    QPointer<QPushButton> searchButton;
    QPointer<QPushButton> reservationButton;
    QPointer<QPushButton> resetSearchButton;
    QPointer<QPushButton> increaseButton;
    QPointer<QPushButton> decreaseButton;
    QPointer<DesignableUITextField> phoneWithCodeTextField;
    QPointer<DesignableUITextField> nameTextField;
    QPointer<DesignableUITextField> emailTextField;
    QPointer<QLabel> passengerInfoTitleLabel;
    QPointer<QLabel> numberOfSeatsLabel;
    QPointer<QLabel> seatsLabel;
    QPointer<QLabel> searchByPhoneLabel;
    QPointer<QLabel> costLabel;
    QPointer<QLabel> totalCostLabel;

    void increaseSeats();
    void decreaseSeats();
    void searchByPhone();
    void addReservation();
    void reset();

    // AddPassengerReservationPresenterDelegate
    void showCost(qint64 seats, double cost) override;
    // The passenger is optional: an implementation must handle nullopt and not rely on isNewUser
    // alone before reading it.
    void showPassengerForm(const std::optional<UserModel>& passenger, bool isNewUser) override;
    void showSearch() override;
    void reservationAdded() override;
    // PhoneViewDelegate and the country picker
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildView();
    void setEditable(QWidget* view, bool editable);
};
