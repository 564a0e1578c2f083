#pragma once

#include "app/BasePopupVC.h"
#include "app/core/LoaderErrorDelegate.h"
#include "maps/AddressesPresenterDelegate.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "maps/core/FetchPlaceDelegate.h"
#include "maps/core/LocationType.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"

#include <QPointer>

class AddressesPresenter;
class QLabel;
class QLineEdit;
class QListWidget;
class TavroButton;

// The card a trip form opens for one trip end: choose on the map, a saved address,
// or a place from the places search. It reports to the opening screen, which closes it.
class ChooseLocationPopup : public BasePopupVC,
                            public AddressesPresenterDelegate,
                            public ChooseLocationFromMapDelegate,
                            public FetchPlaceDelegate,
                            public PlaceAutocompleteDelegate {
    Q_OBJECT
public:
    explicit ChooseLocationPopup(LocationType type);

    LocationType locationType() const { return kind; }
    // The opening screen (a ChooseLocationPopupDelegate); held weakly.
    QPointer<QObject> delegate;
    ChooseLocationPopupDelegate* locationDelegate() const
    {
        return dynamic_cast<ChooseLocationPopupDelegate*>(delegate.data());
    }

    AddressesPresenter* presenter() const { return addressesPresenter; }
    QLabel* iconImageView() const { return icon; }
    QLineEdit* locationTextField() const { return field; }
    QListWidget* moreTableView() const { return table; }
    TavroButton* confirmButton() const { return confirm; }
    // Whether the system's network-activity flag is up for the place search.
    bool isNetworkActivityShown() const { return networkActivity; }

    void selectRow(int row);
    void refresh();
    void openAutocomplete();

    void didLoadAddresses(int count) override;
    void didDeleteAddress(int index) override;
    void confirmAddressDeletion(int index) override;
    void editAddress(const AddressModel& address) override;
    void showApiError(const CustomAPIError& error) override;

    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override;
    void didFetchPlace(const PlaceDetails& place) override;

    void didAutocompleteWith(
        PlaceAutocompleteViewController* screen, const PlaceDetails& place) override;
    void didFailAutocompleteWithError(
        PlaceAutocompleteViewController* screen, const QString& error) override;
    void wasCancelled(PlaceAutocompleteViewController* screen) override;
    void didRequestAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    void didUpdateAutocompletePredictions(PlaceAutocompleteViewController* screen) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadRows();
    void reportPlace(const PlaceDetails& place);

    LocationType kind;
    AddressesPresenter* addressesPresenter = nullptr;
    QLabel* icon = nullptr;
    QLineEdit* field = nullptr;
    QListWidget* table = nullptr;
    TavroButton* confirm = nullptr;
    bool networkActivity = false;
};
