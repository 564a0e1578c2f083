/*
 * Builds the form for publishing a carpool trip and passes what the user does to a presenter,
 * which keeps the points, car and seats. Tapping a chooser field opens a popup; its answer comes
 * back through a delegate method or callback, goes into the presenter, and reaches the form again
 * through the text setters. Locations arrive by several routes, from the location popup or from a
 * fetched or autocompleted place, and isStartLocation tells which end a place belongs to. The form
 * has to be built before the presenter is made, and the methods that use the presenter check that
 * it exists.
 */
#include "carpool/CreatCarpoolingTripVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "carpool/ReviewTripDetailsVC.h"
#include "carpool/core/CarPickerItem.h"
#include "carpool/core/CreatCarpoolingTripPresenter.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "platform/uikit/NumberField.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ChooseDatePopup.h"
#include "ui/ChooseTimePopup.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/TextViewWithPlaceholder.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Returns a label without a parent; the layout it is added to later gives it one, and with it an
// owner.
QLabel* titleLabel(const QString& key)
{
    auto* label = new QLabel(L(key));
    label->setFont(AppFont::font(AppFont::Weight::medium, 14));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    return label;
}

// The one look of the form's fields.
const char* const outlinedFieldStyle = "background: white; border: 1px solid #E2E8F0;"
                                       " border-radius: 8px;";

// A field that only shows what a chooser picked: it never takes the keyboard.
QLineEdit* tapField(const QString& placeholderKey)
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(L(placeholderKey));
    // Read only and without focus, the field still gets mouse events, and the release is what
    // opens its chooser through eventFilter().
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumHeight(44);
    field->setFont(AppFont::font(AppFont::Weight::regular, 14));
    field->setStyleSheet(
        QStringLiteral("QLineEdit { %1 padding: 0 10px; }").arg(QLatin1String(outlinedFieldStyle)));
    return field;
}

// The form's read-only boxes take the look of its chooser fields: one field style
// on the whole form.
void outlinedBox(CustomTextFieldView* box)
{
    // The same 44 as the minimum height in tapField(), so boxes and chooser fields come out alike.
    box->containerView->setFixedHeight(44);
    box->containerView->setStyleSheet(
        QStringLiteral("#textFieldContainer { %1 }").arg(QLatin1String(outlinedFieldStyle)));
    box->textField->setFont(AppFont::font(AppFont::Weight::regular, 14));
    box->suffixLabel->setFont(AppFont::font(AppFont::Weight::medium, 14));
    if (QLayout* row = box->containerView->layout())
        row->setContentsMargins(10, 0, 10, 0);
}

// For boxes the user may look at but not type in. The outline comes first, then the inner field is
// disabled and the container faded.
void readOnlyBox(CustomTextFieldView* box)
{
    outlinedBox(box);
    box->textField->setEnabled(false);
    box->setStyleSheet(box->styleSheet() + QStringLiteral("background: transparent;"));
    if (box->containerView) {
        // One effect on the container fades the border, text and suffix together. The container
        // takes ownership of it.
        auto* alpha = new QGraphicsOpacityEffect(box->containerView);
        alpha->setOpacity(0.5);
        box->containerView->setGraphicsEffect(alpha);
    }
}

// A template so that line edits, custom boxes and the text view share one helper. Callers pass
// data() because T cannot be deduced from a QPointer. Adding the title and field to the layout
// makes them children of the returned box, so hiding the box hides both.
template <typename T> QWidget* column(QLabel* title, T* field)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(title);
    layout->addWidget(field);
    return box;
}

// Both styles are set before present(), so they already apply when the popup comes up.
void presentOver(ViewController* host, ViewController* popup)
{
    popup->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    host->present(popup, true);
}

} // namespace

// The driver's location may be absent. It is only stored here and handed to the presenter once the
// view loads.
CreatCarpoolingTripVC::CreatCarpoolingTripVC(
    const std::optional<Location>& currentDriverLocation, const QString& titleKey)
    : ViewControllerWithTitle(titleKey, AppColors::main())
    , currentDriverLocation(currentDriverLocation)
{
}

// Defined here, where the presenter's full type is included and it can be deleted.
CreatCarpoolingTripVC::~CreatCarpoolingTripVC() = default;

void CreatCarpoolingTripVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    buildForm();
    // Made after buildForm(), because the presenter receives this screen and the text setters it
    // can call use the fields without checking them.
    presenter = std::make_unique<CreatCarpoolingTripPresenter>(this, currentDriverLocation);
}

// Works in four steps: create the widgets, lay them out in a scrolling column, connect the inputs,
// then hide or disable the boxes that are not typed in. The connections and the final loops use
// the widgets, so they must stay below their creation.
void CreatCarpoolingTripVC::buildForm()
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Transparent through to the screen; a sheet on the scroll bar would draw it as a desktop bar.
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, #qt_scrollarea_viewport, #qt_scrollarea_viewport > QWidget"
                       " { background: transparent; }"));
    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(16, 16, 16, 24);
    form->setSpacing(14);

    startLocationTitleLabel = titleLabel(QStringLiteral("start_location"));
    startLocationTextField = tapField(QStringLiteral("start_location_placeholder"));
    endLocationTitleLabel = titleLabel(QStringLiteral("end_location"));
    endLocationTextField = tapField(QStringLiteral("end_location_placeholder"));
    startDateTitleLabel = titleLabel(QStringLiteral("trip_date"));
    startDateTextField = tapField(QStringLiteral("trip_date_placeholder"));
    startTimeTitleLabel = titleLabel(QStringLiteral("departure_time"));
    startTimeTextField = tapField(QStringLiteral("departure_time_placeholder"));
    endTimeTitleLabel = titleLabel(QStringLiteral("arrival_time"));
    endTimeTextField = new CustomTextFieldView;
    endTimeTextField->textField->setPlaceholderText(L(QStringLiteral("arrival_time_placeholder")));
    expectedDistanceTitleLabel = titleLabel(QStringLiteral("expected_distance"));
    expectedDistanceTextField = new CustomTextFieldView;
    expectedDistanceTextField->textField->setPlaceholderText(
        L(QStringLiteral("expected_distance_placeholder")));
    expectedDistanceTextField->suffixLabel->setText(L(QStringLiteral("KM")));
    expectedPriceLabel = titleLabel(QStringLiteral("expected_price"));
    expectedPriceTextField = new CustomTextFieldView;
    expectedPriceTextField->textField->setPlaceholderText(
        L(QStringLiteral("expected_price_placeholder")));
    carTitleLabel = titleLabel(QStringLiteral("select_car"));
    carTextField = tapField(QStringLiteral("select_car_placeholder"));
    seatCountTitleLabel = titleLabel(QStringLiteral("seats_count"));
    seatsTextField = tapField(QStringLiteral("seats_count_placeholder"));
    seatTotalPriceTitleLabel = titleLabel(QStringLiteral("seat_price"));
    seatTotalPriceTextField = new CustomTextFieldView;
    seatPriceTextField = new CustomTextFieldView;
    seatPriceTextField->textField->setPlaceholderText(L(QStringLiteral("seat_price_placeholder")));
    // The price boxes share one unit and one digit handling, so a new price field belongs in this
    // list too.
    for (CustomTextFieldView* priced :
        { seatTotalPriceTextField, expectedPriceTextField, seatPriceTextField }) {
        priced->suffixLabel->setText(L(QStringLiteral("SAR")));
        // This only asks an on-screen keyboard for digits; it does not stop other keys from a
        // hardware keyboard.
        priced->textField->setInputMethodHints(Qt::ImhDigitsOnly);
        NumberField::install(priced->textField);
    }
    tripInfoTitleLabel = titleLabel(QStringLiteral("trip_description"));
    infoTextField = new TextViewWithPlaceholder;
    infoTextField->setPlaceholderText(L(QStringLiteral("trip_description_placeholder")));
    infoTextField->setMinimumHeight(90);
    // Read once from the application's layout direction; a later change of direction does not
    // realign an existing form.
    infoTextField->setAlignment(
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    isTwoPassengersCheckBox = new KVXCheckBox;
    isTwoPassengersCheckBox->setFixedSize(24, 24);
    // A yes-or-no option: a square check box, not a radio's circle.
    isTwoPassengersCheckBox->setBoxType(KVXCheckBox::BoxType::square);
    isTwoPassengersLabel = titleLabel(QStringLiteral("rear_seat_passengers"));
    createTripButton = new CustomButton(L(QStringLiteral("create_trip_button")));
    createTripButton->setMinimumHeight(48);
    createTripButton->setButtonBackground(AppColors::main());
    createTripButton->setTitleColor(AppColors::white());
    refreshButton = new CustomButton(L(QStringLiteral("refresh")));
    refreshButton->setMinimumHeight(44);
    refreshButton->setButtonBackground(AppColors::white());
    refreshButton->setTitleColor(AppColors::main());

    form->addWidget(column(startLocationTitleLabel, startLocationTextField.data()));
    form->addWidget(column(endLocationTitleLabel, endLocationTextField.data()));
    auto* when = new QHBoxLayout;
    when->setSpacing(12);
    when->addWidget(column(startDateTitleLabel, startDateTextField.data()));
    when->addWidget(column(startTimeTitleLabel, startTimeTextField.data()));
    form->addLayout(when);
    form->addWidget(column(endTimeTitleLabel, endTimeTextField.data()));
    form->addWidget(column(expectedDistanceTitleLabel, expectedDistanceTextField.data()));
    auto* car = new QHBoxLayout;
    car->setSpacing(12);
    // Stretch 2 against 1: of 300 pixels to share, the car column gets about 200 and the seats
    // column 100, as long as their minimum widths allow it.
    car->addWidget(column(carTitleLabel, carTextField.data()), 2);
    car->addWidget(column(seatCountTitleLabel, seatsTextField.data()), 1);
    form->addLayout(car);
    // Kept in a variable so that the title and field can be hidden as one further down.
    QWidget* expected = column(expectedPriceLabel, expectedPriceTextField.data());
    form->addWidget(expected);
    auto* price = new QHBoxLayout;
    price->setSpacing(12);
    price->addWidget(column(seatTotalPriceTitleLabel, seatTotalPriceTextField.data()), 1);
    price->addWidget(seatPriceTextField, 1);
    price->addWidget(refreshButton, 0, Qt::AlignBottom);
    form->addLayout(price);
    auto* back = new QHBoxLayout;
    back->setSpacing(8);
    back->addWidget(isTwoPassengersCheckBox);
    back->addWidget(isTwoPassengersLabel, 1);
    form->addLayout(back);
    form->addWidget(column(tripInfoTitleLabel, infoTextField.data()));
    form->addWidget(createTripButton);
    form->addStretch(1);
    scroll->setWidget(content);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // These six fields open choosers. The filter is what makes them react to a tap, and
    // fieldTapped() needs a branch for each field listed here.
    for (QLineEdit* field :
        { startLocationTextField.data(), startTimeTextField.data(), endLocationTextField.data(),
            startDateTextField.data(), carTextField.data(), seatsTextField.data() })
        field->installEventFilter(this);
    // textEdited fires for the user's edits and not for setText(), so a price written by
    // setSeatPriceText() does not come back through this handler.
    connect(seatPriceTextField->textField, &QLineEdit::textEdited, this,
        [this] { didChangeTextWithField(); });
    connect(seatPriceTextField->textField, &QLineEdit::editingFinished, this,
        [this] { seatPriceDidEndEditing(); });

    // The expected price and the net seat price stay out of sight.
    expectedPriceTextField->hide();
    // Hiding the field alone would leave its title and the form's spacing behind, so the whole
    // column goes.
    expected->hide();
    seatPriceTextField->hide();
    // The five boxes here get their text from the setters below.
    for (CustomTextFieldView* shown : { endTimeTextField, seatTotalPriceTextField,
             expectedPriceTextField, expectedDistanceTextField, seatPriceTextField })
        readOnlyBox(shown);

    connect(createTripButton, &QPushButton::clicked, this, [this] { addTrip(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { refreshSeatCost(); });
}

// Reports a release on a chooser field and consumes it, so the line edit does not process it too.
// Presses and other events pass through to the base class.
bool CreatCarpoolingTripVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            fieldTapped(field);
            return true;
        }
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

// Finds the chooser by comparing pointers. A tap before the presenter exists does nothing, since
// the answers would have nowhere to go.
void CreatCarpoolingTripVC::fieldTapped(QLineEdit* field)
{
    if (!presenter || !field)
        return;
    if (field == startDateTextField) {
        auto* popup = new ChooseDatePopup;
        // The popup answers through didChooseDate(); the time popup does the same through
        // didChooseTime().
        popup->delegate = this;
        presentOver(this, popup);
    } else if (field == startTimeTextField) {
        auto* popup = new ChooseTimePopup;
        popup->delegate = this;
        presentOver(this, popup);
    } else if (field == startLocationTextField) {
        // Set before the popup opens: if the user goes on to pick a place from the map or a
        // search, setPlace() has only this flag to tell the start from the end.
        presenter->isStartLocation = true;
        Coordinator::showChooseLocationPopup(LocationType::pickup, this);
    } else if (field == endLocationTextField) {
        presenter->isStartLocation = false;
        Coordinator::showChooseLocationPopup(LocationType::dropOff, this);
    } else if (field == carTextField) {
        openCarPicker();
    } else if (field == seatsTextField) {
        openSeatPicker();
    }
}

// Lists the presenter's cars with the current one marked. While there are no cars the tap is
// ignored, so no empty popup opens.
void CreatCarpoolingTripVC::openCarPicker()
{
    if (!presenter || presenter->cars.isEmpty())
        return;
    auto* picker = new ListPickerPopup;
    QList<AnyPickerItem> items;
    for (const CarsModel& car : std::as_const(presenter->cars))
        items.append(AnyPickerItem(CarPickerItem(car)));
    QList<AnyPickerItem> chosen;
    if (presenter->selectedCar)
        chosen.append(AnyPickerItem(CarPickerItem(*presenter->selectedCar)));
    picker->config = PickerConfig { items, chosen, PickerSelectionMode::single, PickerType::car };
    // The callback is stored in the popup and may run when this screen is already deleted, so it
    // holds a weak pointer and checks it.
    QPointer<CreatCarpoolingTripVC> self(this);
    // An empty selection is passed on as nullopt, not skipped, so the presenter learns that
    // nothing is chosen. In single mode the first item is the whole choice.
    picker->onApplySelection = [self](const QList<AnyPickerItem>& selected) {
        if (self && self->presenter)
            self->presenter->selectCar(
                selected.isEmpty() ? std::nullopt : std::optional(selected.constFirst()));
    };
    presentOver(this, picker);
}

// Works like openCarPicker(), but the presenter already keeps the seat choices as picker items, so
// they are passed on without wrapping. It also depends on cars being there, not on a car being
// selected.
void CreatCarpoolingTripVC::openSeatPicker()
{
    if (!presenter || presenter->cars.isEmpty())
        return;
    auto* picker = new ListPickerPopup;
    QList<AnyPickerItem> chosen;
    if (presenter->selectedSeats)
        chosen.append(*presenter->selectedSeats);
    picker->config = PickerConfig { presenter->carSeatsCount, chosen, PickerSelectionMode::single,
        PickerType::seats };
    // Weak for the same reason as in the car picker: the popup can call back after the screen is
    // gone.
    QPointer<CreatCarpoolingTripVC> self(this);
    picker->onApplySelection = [self](const QList<AnyPickerItem>& selected) {
        if (self && self->presenter)
            self->presenter->selectSeats(
                selected.isEmpty() ? std::nullopt : std::optional(selected.constFirst()));
    };
    presentOver(this, picker);
}

void CreatCarpoolingTripVC::didChangeTextWithField()
{
    NumberField::normalize(seatPriceTextField->textField);
}

void CreatCarpoolingTripVC::seatPriceDidEndEditing()
{
    refreshSeatCost();
}

// Hands over the text of the seat price box, not of the total price box shown beside the refresh
// button. The button and the end of editing both lead here.
void CreatCarpoolingTripVC::refreshSeatCost()
{
    if (presenter)
        presenter->seatPriceChanged(seatPriceTextField->textField->text());
}

// Collects what the form alone knows, the description and the rear seat option, together with the
// two captions, and leaves the rest to the presenter.
void CreatCarpoolingTripVC::addTrip()
{
    if (!presenter)
        return;
    QString description = infoTextField->toPlainText();
    // A text equal to the localized placeholder counts as no description and is sent as empty.
    if (description == L(QStringLiteral("trip_description_placeholder")))
        description.clear();
    presenter->reviewTrip(startLocationTextField->text(), endLocationTextField->text(), description,
        isTwoPassengersCheckBox->on());
}

// Here the popup names the end itself, so the type decides and not isStartLocation. Any type other
// than dropOff sets the start point.
void CreatCarpoolingTripVC::didChooseLocation(
    const Location& location, LocationType type, const QString& address)
{
    dismiss(true);
    if (!presenter)
        return;
    if (type == LocationType::dropOff)
        presenter->toPlaceMark = location;
    else
        presenter->fromPlaceMark = location;
    // Called after the point is stored, so the route is fetched with the new end and not the
    // former one.
    presenter->fetchRoute();
    (type == LocationType::dropOff ? endLocationTextField : startLocationTextField)
        ->setText(address);
    // Turns to the other end. After a tap on the start field the flag is true; the pickup makes it
    // false, and a place arriving next through setPlace() would fill the destination. A tap on a
    // location field sets the flag anew.
    presenter->isStartLocation = !presenter->isStartLocation;
}

// Swaps the location popup for the map picker.
void CreatCarpoolingTripVC::didTapChooseFromMap(LocationType type)
{
    QPointer<CreatCarpoolingTripVC> self(this);
    // The picker opens from the completion, once the popup is gone. The screen may have been
    // deleted by then, hence the weak pointer.
    dismiss(true, [self, type] {
        if (self)
            Helper::openMapLocationPicker(std::nullopt, type, true, self->navigationController());
    });
}

// Closes what was presented, then takes the same path as an autocompleted place, so both follow
// the rules of setPlace().
void CreatCarpoolingTripVC::didFetchPlace(const PlaceDetails& place)
{
    dismiss(true);
    setPlace(place);
}

void CreatCarpoolingTripVC::didAutocompleteWith(
    PlaceAutocompleteViewController*, const PlaceDetails& place)
{
    dismiss(true);
    setPlace(place);
}

// A failed search leaves the points and captions alone and, unlike a cancelled one, does not
// dismiss anything.
void CreatCarpoolingTripVC::didFailAutocompleteWithError(
    PlaceAutocompleteViewController*, const QString&)
{
}

void CreatCarpoolingTripVC::wasCancelled(PlaceAutocompleteViewController*)
{
    dismiss(true);
}

// Raises the activity flag while predictions are being fetched; didUpdateAutocompletePredictions()
// lowers it when they arrive.
void CreatCarpoolingTripVC::didRequestAutocompletePredictions(PlaceAutocompleteViewController*)
{
    networkActivity = true;
}

void CreatCarpoolingTripVC::didUpdateAutocompletePredictions(PlaceAutocompleteViewController*)
{
    networkActivity = false;
}

// Stores a place as the start or the end, as isStartLocation says, and fetches the route. Unlike
// didChooseLocation(), it leaves the flag as it is, so a second place replaces the same end.
void CreatCarpoolingTripVC::setPlace(const PlaceDetails& place)
{
    // A place sent without its position moves no point.
    if (!presenter || !place.coordinate.isValid())
        return;
    const Location location(place.coordinate);
    // The field of the point set shows the place, so caption and point agree.
    const QString name = place.name.value_or(place.formattedAddress.value_or(QString()));
    // With the flag true, a place named "Station" becomes the start point and the start caption. A
    // place without a name shows its formatted address, and one with neither leaves the caption
    // empty.
    if (presenter->isStartLocation) {
        presenter->fromPlaceMark = location;
        startLocationTextField->setText(name);
    } else {
        presenter->toPlaceMark = location;
        endLocationTextField->setText(name);
    }
    presenter->fetchRoute();
}

// The popup closes even without a presenter. The field is not written here: its caption comes
// through setStartDateText().
void CreatCarpoolingTripVC::didChooseDate(const QDateTime& date)
{
    dismiss(true);
    if (presenter)
        presenter->setStartDate(date);
}

// Handled like the date. The value is a full QDateTime, and it is left to the presenter to combine
// it with the chosen day.
void CreatCarpoolingTripVC::didChooseTime(const QDateTime& time)
{
    dismiss(true);
    if (presenter)
        presenter->setStartTime(time);
}

// This and the setters down to setSeatPriceText() are how the presenter writes to the form. They
// do not check the fields, so they may run only after buildForm().
void CreatCarpoolingTripVC::setStartDateText(const QString& text)
{
    startDateTextField->setText(text);
}

void CreatCarpoolingTripVC::setStartTimeText(const QString& text)
{
    startTimeTextField->setText(text);
}

void CreatCarpoolingTripVC::setStartLocationText(const QString& text)
{
    startLocationTextField->setText(text);
}

void CreatCarpoolingTripVC::setCarText(const QString& text)
{
    carTextField->setText(text);
}

void CreatCarpoolingTripVC::setSeatsText(const QString& text)
{
    seatsTextField->setText(text);
}

// The custom boxes wrap a line edit, so the text goes to the inner field. It can be set although
// the box is disabled, since that only blocks the user.
void CreatCarpoolingTripVC::setEndTimeText(const QString& text)
{
    endTimeTextField->textField->setText(text);
}

void CreatCarpoolingTripVC::setExpectedDistanceText(const QString& text)
{
    expectedDistanceTextField->textField->setText(text);
}

void CreatCarpoolingTripVC::setExpectedPriceText(const QString& text)
{
    expectedPriceTextField->textField->setText(text);
}

// Fills the visible price box. The net price has its own setter and goes to the hidden box that
// refreshSeatCost() reads.
void CreatCarpoolingTripVC::setSeatTotalPriceText(const QString& text)
{
    seatTotalPriceTextField->textField->setText(text);
}

void CreatCarpoolingTripVC::setSeatPriceText(const QString& text)
{
    seatPriceTextField->textField->setText(text);
}

// Offers two ways on: adding a car, or leaving the form, where Cancel pops the top screen of the
// navigation stack.
void CreatCarpoolingTripVC::showNoCarAlert()
{
    // The actions run when the user answers, perhaps long after this method has returned, so they
    // check that the screen still exists.
    QPointer<CreatCarpoolingTripVC> self(this);
    presentAlert(this, L(QStringLiteral("Note")),
        L(QStringLiteral("You need to add a car before create a trip")),
        { AlertAction(L(QStringLiteral("Add a car")), AlertAction::Style::Default,
              [self] {
                  if (self)
                      Coordinator::openAddCar(
                          QStringLiteral("add_car"), nullptr, self->navigationController());
              }),
            AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Destructive, [self] {
                if (self && self->navigationController())
                    self->navigationController()->popViewController(true);
            }) });
}

// The review gets the trip at construction and is pushed above this form, which is not closed
// here.
void CreatCarpoolingTripVC::pushReview(const TripDetailsCodableModel& trip)
{
    navigator().push(new ReviewTripDetailsVC(trip));
}
