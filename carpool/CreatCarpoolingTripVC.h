/*
 * Declares a form screen whose input mostly arrives by callback. A chooser, picker or place search
 * does not return its answer; it comes later through a delegate override for a location, place,
 * date or time. The presenter's results come the same way, as ready-made strings for the text
 * setters. The autocomplete overrides also switch a network indicator flag that outside code can
 * read.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "carpool/core/CreatCarpoolingTripView.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "maps/core/FetchPlaceDelegate.h"
#include "platform/Location.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"
#include "ui/ChooseDatePopupDelegate.h"
#include "ui/ChooseTimePopupDelegate.h"

#include <QGeoCoordinate>
#include <QPointer>
#include <memory>
#include <optional>

// Names are enough for the pointer members below; a source file that uses one of these widgets has
// to include its full header.
class CreatCarpoolingTripPresenter;
class CustomButton;
class CustomTextFieldView;
class KVXCheckBox;
class QLabel;
class QLineEdit;
class TextViewWithPlaceholder;

// The captain's carpool trip form: the fields, pickers and choosers of a new trip.
// Its presenter holds the logic and writes the fields back through the view side.
class CreatCarpoolingTripVC : public ViewControllerWithTitle,
                              public CreatCarpoolingTripView,
                              public ChooseLocationPopupDelegate,
                              public FetchPlaceDelegate,
                              public PlaceAutocompleteDelegate,
                              public ChooseDatePopupDelegate,
                              public ChooseTimePopupDelegate {
    Q_OBJECT
public:
    // The title has a default, so one argument is enough; explicit stops a Location from silently
    // turning into a screen.
    explicit CreatCarpoolingTripVC(const std::optional<Location>& currentDriverLocation,
        const QString& titleKey = QStringLiteral("create_trip"));
    // Has to be defined where CreatCarpoolingTripPresenter is a complete type, because unique_ptr
    // cannot delete a class that is only forward declared.
    ~CreatCarpoolingTripVC() override;

    // Empty means that no position was given, which differs from a Location with zero coordinates,
    // so test it before reading.
    std::optional<Location> currentDriverLocation;
    // Owned by this screen alone. Members die in reverse order, so the widget pointers below are
    // already gone when the presenter is destroyed, and its destructor must not write to the view.
    std::unique_ptr<CreatCarpoolingTripPresenter> presenter;

    // These pointers do not own their widgets. They are null until the form is built and become
    // null again when a widget is deleted.
    QPointer<QLabel> startLocationTitleLabel;
    QPointer<QLabel> startDateTitleLabel;
    QPointer<QLabel> startTimeTitleLabel;
    QPointer<QLabel> endLocationTitleLabel;
    QPointer<QLabel> endTimeTitleLabel;
    QPointer<QLineEdit> startLocationTextField;
    QPointer<QLineEdit> startDateTextField;
    QPointer<QLineEdit> startTimeTextField;
    QPointer<QLineEdit> endLocationTextField;
    QPointer<CustomTextFieldView> endTimeTextField;
    QPointer<CustomTextFieldView> expectedDistanceTextField;
    QPointer<QLabel> expectedDistanceTitleLabel;
    QPointer<CustomTextFieldView> expectedPriceTextField;
    QPointer<QLabel> expectedPriceLabel;
    QPointer<QLabel> seatCountTitleLabel;
    QPointer<QLineEdit> seatsTextField;
    QPointer<QLabel> tripInfoTitleLabel;
    QPointer<TextViewWithPlaceholder> infoTextField;
    QPointer<QLabel> carTitleLabel;
    QPointer<QLineEdit> carTextField;
    QPointer<KVXCheckBox> isTwoPassengersCheckBox;
    QPointer<QLabel> isTwoPassengersLabel;
    QPointer<QLabel> seatTotalPriceTitleLabel;
    QPointer<CustomTextFieldView> seatPriceTextField;
    QPointer<CustomTextFieldView> seatTotalPriceTextField;
    QPointer<CustomButton> createTripButton;
    QPointer<CustomButton> refreshButton;

    // The taps of the read-only fields (what a tap on each opens).
    void fieldTapped(QLineEdit* field);
    void addTrip();
    void refreshSeatCost();
    // Gets no field as an argument, so the call itself does not tell which text changed.
    void didChangeTextWithField();
    void seatPriceDidEndEditing();

    // CreatCarpoolingTripView
    void setStartDateText(const QString& text) override;
    void setStartTimeText(const QString& text) override;
    void setStartLocationText(const QString& text) override;
    void setCarText(const QString& text) override;
    void setSeatsText(const QString& text) override;
    void setEndTimeText(const QString& text) override;
    void setExpectedDistanceText(const QString& text) override;
    void setExpectedPriceText(const QString& text) override;
    void setSeatTotalPriceText(const QString& text) override;
    void setSeatPriceText(const QString& text) override;
    void showNoCarAlert() override;
    void pushReview(const TripDetailsCodableModel& trip) override;

    // The choosers and pickers
    void didChooseLocation(
        const Location& location, LocationType type, const QString& address) override;
    // Brings a type but no location, unlike didChooseLocation, so the point itself still has to
    // come from a later step.
    void didTapChooseFromMap(LocationType type) override;
    // A place from the place search or the autocomplete screen: it sets the point that
    // isStartLocation names.
    void didFetchPlace(const PlaceDetails& place) override;
    // The autocomplete screen has three outcomes, each with its own override: a place here, an
    // error, or a cancel. The last two bring no place to set.
    void didAutocompleteWith(
        PlaceAutocompleteViewController* screen, const PlaceDetails& place) override;
    void didFailAutocompleteWithError(
        PlaceAutocompleteViewController* screen, const QString& error) override;
    void wasCancelled(PlaceAutocompleteViewController* screen) override;
    // The network activity indicator: on while predictions are asked for.
    void didRequestAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    void didUpdateAutocompletePredictions(PlaceAutocompleteViewController* screen) override;
    bool isNetworkActivityShown() const { return networkActivity; }
    // Both pickers hand over a full QDateTime, so this value also has a time part and the next one
    // also has a date part.
    void didChooseDate(const QDateTime& date) override;
    void didChooseTime(const QDateTime& time) override;

protected:
    void viewDidLoad() override;
    // QLineEdit has no clicked signal, so a tap on one can be caught here as an event. Returning
    // true keeps the event from the field; false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A flag, not a counter: with two requests open, it cannot record that one is still waiting
    // after the first update.
    bool networkActivity = false;
    void buildForm();
    void openCarPicker();
    void openSeatPicker();
    void setPlace(const PlaceDetails& place);
};
