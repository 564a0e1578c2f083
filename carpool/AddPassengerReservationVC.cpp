/*
 * Lets a passenger be looked up by phone number and a reservation on a given trip be added for
 * them. The screen has two states that swap by hiding and showing widgets: a phone search, and a
 * form with seats, cost and two buttons at the bottom. Taps go to the presenter, which is given
 * this screen as its view, and the screen changes through showPassengerForm, showSearch, showCost
 * and reservationAdded. The phone number and country stay in the phone view and the country picker
 * through both states, and are read from there again when the reservation is sent. The widgets and
 * the presenter are made in viewDidLoad, so the show methods must not run before it.
 */
#include "carpool/AddPassengerReservationVC.h"

#include "app/Helper.h"
#include "app/core/NumberText.h"
#include "carpool/core/AddPassengerReservationPresenter.h"
#include "trips/core/AddPassengerReservationDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CountryPickerView.h"
#include "ui/DesignableUITextField.h"
#include "ui/GenderView.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/Toast.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The shortest text that reads back as the same double, a whole value with ".0".
QString doubleText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // A whole value comes out of the conversion without a point, so 45 becomes "45" and then
    // "45.0", while 45.5 is left alone. Texts with an exponent, "inf" and "nan" are skipped, since
    // ".0" after them would no longer be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))
        && !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

// Falls back to white when the colour asset is not found.
QColor headerColour()
{
    return AppColors::asset(QStringLiteral("Header Color")).value_or(AppColors::white());
}

// An empty key gives a blank label whose text is set later, without asking for a translation of
// nothing. The font and colour are defaults: viewDidLoad replaces both on the seat and cost
// labels.
QLabel* label(const QString& key, qreal size, AppFont::Weight weight = AppFont::Weight::medium)
{
    auto* l = new QLabel(key.isEmpty() ? QString() : L(key));
    l->setFont(AppFont::font(weight, size));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    return l;
}

DesignableUITextField* field(const QString& placeholderKey)
{
    auto* f = new DesignableUITextField;
    f->setPlaceholderText(L(placeholderKey));
    f->setMinimumHeight(46);
    f->setFont(AppFont::font(AppFont::Weight::regular, 15));
    f->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E2E8F0;"
                                    " border-radius: 10px; padding: 0 10px; }"));
    return f;
}

// A filled button is the main action, white on the main colour; otherwise the same colour is used
// for the text and border on white.
QPushButton* button(const QString& key, bool filled)
{
    auto* b = new QPushButton(L(key));
    b->setMinimumHeight(48);
    b->setFont(AppFont::font(AppFont::Weight::medium, 16));
    b->setStyleSheet(filled
            ? QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                             "border-radius: 12px; }")
                  .arg(AppColors::main().name())
            : QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1; "
                             "border-radius: 12px; }")
                  .arg(AppColors::main().name()));
    return b;
}

QPushButton* stepper(const QString& text)
{
    auto* b = new QPushButton(text);
    b->setFixedSize(40, 40);
    b->setFont(AppFont::font(AppFont::Weight::semiBold, 20));
    // The radius is half of the fixed 40 side, which makes the button a circle; change the two
    // together.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                    "border-radius: 20px; }")
                         .arg(AppColors::main().name()));
    return b;
}

// Returns the box and hands its layout back through the reference, so the caller can fill the
// layout and later hide or show the whole group as one widget. The box has no parent until it is
// added to a layout.
QWidget* stack(QVBoxLayout*& layout)
{
    auto* box = new QWidget;
    layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return box;
}

} // namespace

AddPassengerReservationVC::AddPassengerReservationVC(const TripDetailsCodableModel& trip)
    : BaseVC(AppColors::main())
    , trip(trip)
{
}

// Defined here, where the presenter and picker types are complete, as deleting them through their
// owning pointers needs.
AddPassengerReservationVC::~AddPassengerReservationVC() = default;

void AddPassengerReservationVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // The widgets have to exist before the presenter gets this screen, because showCost and the
    // other show methods use them without null checks.
    buildView();
    presenter = std::make_unique<AddPassengerReservationPresenter>(this, trip);

    phoneWithCodeTextField->setEnabled(false);
    searchStackView->show();
    reservationStackView->hide();
    bottomButtonsStackView->hide();

    phoneView->delegate = this;
    phoneView->setLayoutDirection(Qt::LeftToRight);
    // The delegate is set only after the first country is chosen, so that choice is passed on by
    // hand to fill in the flag and the code. Without that call the phone view would not be given
    // the picker's country until the user chose one.
    countryPicker = std::make_unique<CountryPickerView>(rect());
    countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
    countryPickerViewDidSelectCountry(countryPicker.get(), countryPicker->selectedCountry());
    countryPicker->delegate = this;
    countryPicker->dataSource = this;

    setTitle(L(QStringLiteral("reservation_button")));
    // A new style sheet replaces the one from label(), so the navy set there is gone from these
    // four labels.
    for (QLabel* big : { seatsLabel.data(), costLabel.data() }) {
        big->setFont(AppFont::font(AppFont::Weight::semiBold, 22));
        big->setStyleSheet(QStringLiteral("color: %1;").arg(headerColour().name()));
    }
    for (QLabel* caption : { totalCostLabel.data(), numberOfSeatsLabel.data() }) {
        caption->setFont(AppFont::font(AppFont::Weight::semiBold, 25));
        caption->setStyleSheet(QStringLiteral("color: %1;").arg(headerColour().name()));
    }

    connect(searchButton, &QPushButton::clicked, this, [this] { searchByPhone(); });
    connect(reservationButton, &QPushButton::clicked, this, [this] { addReservation(); });
    connect(resetSearchButton, &QPushButton::clicked, this, [this] { reset(); });
    connect(increaseButton, &QPushButton::clicked, this, [this] { increaseSeats(); });
    connect(decreaseButton, &QPushButton::clicked, this, [this] { decreaseSeats(); });
}

// Builds three groups, search, form and bottom buttons, in one scrolling column. It only creates
// and places them; viewDidLoad sets which are visible and connects the buttons.
void AddPassengerReservationVC::buildView()
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Transparent through to the screen; a sheet on the scroll bar would draw it as a desktop bar.
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, #qt_scrollarea_viewport, #qt_scrollarea_viewport > QWidget"
                       " { background: transparent; }"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(16);

    QVBoxLayout* search = nullptr;
    searchStackView = stack(search);
    searchByPhoneLabel = label(QStringLiteral("search_by_phone"), 16);
    phoneView = new PhoneView;
    searchButton = button(QStringLiteral("search_button"), true);
    search->addWidget(searchByPhoneLabel);
    search->addWidget(phoneView);
    search->addWidget(searchButton);

    QVBoxLayout* form = nullptr;
    reservationStackView = stack(form);
    passengerInfoTitleLabel
        = label(QStringLiteral("passenger_info"), 18, AppFont::Weight::semiBold);
    phoneWithCodeTextField = field(QStringLiteral("phone_number_title"));
    phoneWithCodeTextField->setLayoutDirection(Qt::LeftToRight);
    nameTextField = field(QStringLiteral("name_placeholder"));
    emailTextField = field(QStringLiteral("email_placeholder_optional"));
    genderView = new GenderView;
    numberOfSeatsLabel = label(QStringLiteral("set_number_of_seats"), 25);
    seatsLabel = label(QString(), 22);
    seatsLabel->setAlignment(Qt::AlignCenter);
    seatsLabel->setMinimumWidth(40);
    decreaseButton = stepper(QStringLiteral("-"));
    increaseButton = stepper(QStringLiteral("+"));
    auto* seats = new QHBoxLayout;
    seats->addWidget(numberOfSeatsLabel, 1);
    seats->addWidget(decreaseButton);
    seats->addWidget(seatsLabel);
    seats->addWidget(increaseButton);
    totalCostLabel = label(QStringLiteral("total_cost"), 25);
    costLabel = label(QString(), 22);
    auto* cost = new QHBoxLayout;
    cost->addWidget(totalCostLabel, 1);
    cost->addWidget(costLabel);
    form->addWidget(passengerInfoTitleLabel);
    form->addWidget(phoneWithCodeTextField);
    form->addWidget(nameTextField);
    form->addWidget(emailTextField);
    form->addWidget(genderView);
    form->addLayout(seats);
    form->addLayout(cost);

    QVBoxLayout* bottom = nullptr;
    bottomButtonsStackView = stack(bottom);
    reservationButton = button(QStringLiteral("reservation_button"), true);
    resetSearchButton = button(QStringLiteral("reset_search_button"), false);
    bottom->addWidget(reservationButton);
    bottom->addWidget(resetSearchButton);

    column->addWidget(searchStackView);
    column->addWidget(reservationStackView);
    // Takes up the spare height, which keeps the buttons at the bottom of the screen when the
    // content is short. When the content is taller than the screen, they scroll with it.
    column->addStretch(1);
    column->addWidget(bottomButtonsStackView);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void AddPassengerReservationVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    resetNavigationBarAppearance();
}

// The counterpart of viewWillAppear: the bar is reset on arrival and given the background colour
// on leaving.
void AddPassengerReservationVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    setNavigationBarColor(
        AppColors::asset(QStringLiteral("background Color")).value_or(AppColors::white()));
}

// No count is kept and no limit is checked here; the number on screen changes only through
// showCost.
void AddPassengerReservationVC::increaseSeats()
{
    if (presenter)
        presenter->increaseSeats();
}

void AddPassengerReservationVC::decreaseSeats()
{
    if (presenter)
        presenter->decreaseSeats();
}

// The search takes the country's code, not its dialling code, and the number as typed.
void AddPassengerReservationVC::searchByPhone()
{
    if (presenter)
        presenter->searchPassenger(
            countryPicker->selectedCountry().code, phoneView->phoneTextField->text());
}

void AddPassengerReservationVC::addReservation()
{
    if (!presenter)
        return;
    const Country country = countryPicker->selectedCountry();
    // The number comes from the hidden phone view, so it is the one that was searched with, not
    // the combined text in the form's disabled field. The gender is sent as nullopt when nothing
    // is chosen, because a plain bool could not tell that from a choice.
    presenter->addReservation(nameTextField->text(), emailTextField->text(), country.code,
        country.phoneCode, phoneView->phoneTextField->text(),
        genderView->hasChoice() ? std::optional<bool>(genderView->isMale) : std::nullopt);
}

// Clears nothing itself; the search comes back through showSearch.
void AddPassengerReservationVC::reset()
{
    if (presenter)
        presenter->resetSearch();
}

void AddPassengerReservationVC::showCost(qint64 seats, double cost)
{
    seatsLabel->setText(NumberText::integer(seats));
    costLabel->setText(NumberText::localized(doubleText(cost)));
}

void AddPassengerReservationVC::setEditable(QWidget* view, bool editable)
{
    view->setEnabled(editable);
    // The opacity effect is made on the first call and reused after that; the view owns it. An
    // effect of another kind would fail the cast and be replaced.
    auto* alpha = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!alpha) {
        alpha = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(alpha);
    }
    alpha->setOpacity(editable ? 1.0 : 0.5);
}

// A new user gets empty, open fields, and a known passenger gets filled fields that are locked and
// drawn at half opacity. Locking follows isNewUser alone, whether or not a passenger was passed.
void AddPassengerReservationVC::showPassengerForm(
    const std::optional<UserModel>& passenger, bool isNewUser)
{
    searchStackView->hide();
    reservationStackView->show();
    bottomButtonsStackView->show();
    for (QWidget* view :
        { static_cast<QWidget*>(nameTextField.data()), static_cast<QWidget*>(emailTextField.data()),
            static_cast<QWidget*>(phoneWithCodeTextField.data()),
            static_cast<QWidget*>(genderView.data()) })
        setEditable(view, isNewUser);
    // The code and number stay readable even while the field is greyed out.
    phoneWithCodeTextField->setEnabled(false);
    // A missing name or email becomes empty text, and a missing gender is shown as male.
    if (!isNewUser && passenger) {
        nameTextField->setText(passenger->name.value_or(QString()));
        emailTextField->setText(passenger->email.value_or(QString()));
        genderView->isMale = passenger->gender.value_or(true);
        genderView->updateSelection();
    } else {
        nameTextField->clear();
        emailTextField->clear();
        genderView->styleButtons();
    }
    // Joins the code and the number for display, so "+966" and "12345" give "+966 12345".
    phoneWithCodeTextField->setText(phoneView->countryCodeLLabel->text() + QLatin1Char(' ')
        + phoneView->phoneTextField->text());
}

// The phone number is left in place, so the user can correct it instead of typing it again. The
// form keeps its old contents while hidden, until showPassengerForm fills or clears it.
void AddPassengerReservationVC::showSearch()
{
    searchStackView->show();
    reservationStackView->hide();
    bottomButtonsStackView->hide();
}

void AddPassengerReservationVC::reservationAdded()
{
    Helper::showMessageOnMain(L(QStringLiteral("Message")),
        L(QStringLiteral("new_reservation_added_succesfully")), ToastTheme::success);
    // A delegate that is null or does not implement the interface is skipped. This screen does not
    // close itself here; it only tells its opener.
    if (auto* opener = dynamic_cast<AddPassengerReservationDelegate*>(delegate.data()))
        opener->didAddReservation();
}

void AddPassengerReservationVC::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

// Runs for the user's choice and once from viewDidLoad. The label set here is what
// showPassengerForm later joins with the number, while the requests read the country from the
// picker, so both must show the same country.
void AddPassengerReservationVC::countryPickerViewDidSelectCountry(
    CountryPickerView*, const Country& country)
{
    phoneView->countryImageView->setPixmap(country.flagImage(24));
    phoneView->countryCodeLLabel->setText(country.phoneCode);
}
