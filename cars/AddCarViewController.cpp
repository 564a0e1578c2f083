/*
 * Builds a scrolling form for a new car and passes what is entered to AddCarPresenter. viewDidLoad
 * makes the widgets first and the presenter and image picker last; the tap, submit and photo paths
 * use those two without a null check. Taps on read-only fields open list popups: the six choice
 * fields report to the presenter and get their text through showFieldText, while the plate boxes
 * are written directly and read when addCar runs. A chosen photo is previewed in its slot, encoded
 * on a background queue and handed to the presenter on the main thread.
 */
#include "cars/AddCarViewController.h"

#include "app/core/AppConstants.h"
#include "app/core/NumberText.h"
#include "cars/core/AddCarPresenter.h"
#include "cars/core/AddCarViewControllerDelegate.h"
#include "platform/Dispatch.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NumberField.h"
#include "platform/uikit/ViewTag.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/ImageExtensions.h"
#include "ui/ImagePicker.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "ui/UploadImageView.h"

#include <QBuffer>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Applied by makeField to the choice rows, the plate boxes and the serial number alike, so a
// change here restyles them together.
const char* fieldStyle = "QLineEdit { background: white; border: 1px solid #E5E7EB;"
                         " border-radius: 12px; padding: 0 12px; }";

// The parent owns the returned field; the members keep just a QPointer to it, which turns null if
// the field is destroyed.
QLineEdit* makeField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFixedHeight(48);
    field->setFont(AppFont::font(AppFont::Weight::regular, 15));
    field->setStyleSheet(QString::fromLatin1(fieldStyle));
    return field;
}

QLabel* makeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    return label;
}

} // namespace

// Creates no widgets. Until viewDidLoad has run, the field pointers and the presenter are null, so
// addCar and taps must come after it.
AddCarViewController::AddCarViewController(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

// viewDidLoad uses this list to choose which fields get the event filter, and eventFilter uses it
// to recognise them. A new picker field has to be added here as well as in
// textFieldShouldBeginEditing, or a tap on it opens nothing. Before viewDidLoad the entries are
// null.
QList<QLineEdit*> AddCarViewController::fields() const
{
    return { carBrandTextField, carModelTextField, carTypeTextField, carColorTextField,
        productionYearTextField, carSeatsTextField, firstNumberTextField, secondNumberTextField,
        thirdNumberTextField, fourthNumberTextField, rightLetterTextField, middleLetterTextField,
        leftLetterTextField, carSequenceNumTextField };
}

void AddCarViewController::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below hands its ownership to the scroll area.
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 16, 20, 24);
    column->setSpacing(8);
    scroll->setWidget(form);
    outer->addWidget(scroll);

    // Takes the member pointers by reference, so one call both builds a row and fills the two
    // members that the rest of the class uses.
    const auto addRow = [&](QPointer<QLabel>& label, QPointer<QLineEdit>& field, const char* name) {
        label = makeLabel(form);
        field = makeField(form, QString::fromLatin1(name));
        // A list opens from each of these rows: the same arrow as every drop-down field.
        const QIcon arrow = ImageAssets::icon(QStringLiteral("down-arrow"));
        // Without the image the row simply has no arrow; the tap is handled by the event filter
        // and does not depend on it.
        if (!arrow.isNull())
            field->addAction(arrow, QLineEdit::TrailingPosition);
        column->addWidget(label);
        column->addWidget(field);
    };
    addRow(carBrandLabel, carBrandTextField, "carBrandTextField");
    addRow(carModelLabel, carModelTextField, "carModelTextField");
    addRow(carTypeLabel, carTypeTextField, "carTypeTextField");
    addRow(carColorLabel, carColorTextField, "carColorTextField");
    addRow(productionYearLabel, productionYearTextField, "productionYearTextField");
    addRow(carSeatsLabel, carSeatsTextField, "carSeatsTextField");

    // The plate as on the car: four digits, then three letters, each box one character.
    // Its boxes keep the plate's own left to right order in either language, and each
    // row and box says whether it takes a digit or a letter.
    plateLabel = makeLabel(form);
    plateLabel->setText(L(QStringLiteral("car_plate")));
    column->addWidget(plateLabel);
    auto* plateView = new QWidget(form);
    plateView->setObjectName(QStringLiteral("plateView"));
    // Without this a right-to-left interface would mirror the grid and put column 0, the first
    // digit, on the right.
    forceLeftToRight(plateView);
    auto* plate = new QGridLayout(plateView);
    plate->setContentsMargins(0, 0, 0, 0);
    plate->setHorizontalSpacing(6);
    plate->setVerticalSpacing(4);
    plateDigitsLabel = new QLabel(L(QStringLiteral("plate_digits")), plateView);
    plateLettersLabel = new QLabel(L(QStringLiteral("plate_letters")), plateView);
    for (QLabel* row : { plateDigitsLabel.data(), plateLettersLabel.data() }) {
        row->setFont(AppFont::font(AppFont::Weight::medium, 13));
        row->setStyleSheet(QStringLiteral("color: #64748B;"));
    }
    // Grid rows 0 and 2 hold the captions, each spanning the four digit columns; rows 1 and 3 hold
    // the boxes. The three letters fill columns 0 to 2 and leave the fourth empty.
    plate->addWidget(plateDigitsLabel, 0, 0, 1, 4);
    plate->addWidget(plateLettersLabel, 2, 0, 1, 4);
    const QString digitHint = L(QStringLiteral("plate_digit_hint"));
    const QString letterHint = L(QStringLiteral("plate_letter_hint"));
    // Each entry holds the address of a member pointer, so the loop can store the new box in the
    // member itself rather than in a copy.
    const struct {
        QPointer<QLineEdit>* field;
        const char* name;
        int row;
        int column;
        const char* nameKey;
    } boxes[] = {
        { &firstNumberTextField, "firstNumberTextField", 1, 0, "plate_first_digit" },
        { &secondNumberTextField, "secondNumberTextField", 1, 1, "plate_second_digit" },
        { &thirdNumberTextField, "thirdNumberTextField", 1, 2, "plate_third_digit" },
        { &fourthNumberTextField, "fourthNumberTextField", 1, 3, "plate_fourth_digit" },
        { &leftLetterTextField, "leftLetterTextField", 3, 0, "plate_left_letter" },
        { &middleLetterTextField, "middleLetterTextField", 3, 1, "plate_middle_letter" },
        { &rightLetterTextField, "rightLetterTextField", 3, 2, "plate_right_letter" },
    };
    for (const auto& box : boxes) {
        QLineEdit* field = makeField(plateView, QString::fromLatin1(box.name));
        *box.field = field;
        field->setAlignment(Qt::AlignCenter);
        // The row number also tells digits from letters here, so moving the digit boxes to another
        // grid row means changing this test too.
        field->setPlaceholderText(box.row == 1 ? digitHint : letterHint);
        field->setAccessibleName(L(QString::fromLatin1(box.nameKey)));
        plate->addWidget(field, box.row, box.column);
    }
    column->addWidget(plateView);
    column->addSpacing(6);
    carSequenceNumLabel = makeLabel(form);
    carSequenceNumTextField = makeField(form, QStringLiteral("carSequenceNumTextField"));
    NumberField::install(carSequenceNumTextField);
    column->addWidget(carSequenceNumLabel);
    column->addWidget(carSequenceNumTextField);

    // Each slot has its own type, and slotOf depends on that: with two slots of one type, a photo
    // would land in the first of them.
    const struct {
        QPointer<UploadImageView>* slot;
        UploadImageType type;
        const char* name;
    } slots[] = {
        { &carLicenseView, UploadImageType::driving_license, "carLicenseView" },
        { &carInsuranceView, UploadImageType::car_insurance, "carInsuranceView" },
        { &carPaperView, UploadImageType::car_paper, "carPaperView" },
        { &carImageView, UploadImageType::car_photo, "carImageView" },
    };
    for (const auto& slot : slots) {
        auto* view = new UploadImageView(form);
        view->setObjectName(QString::fromLatin1(slot.name));
        // The type is the key that ties a slot to its photo: it goes out with the image picker,
        // comes back in didSelect, and names the photo to the presenter.
        view->type = slot.type;
        view->configureTexts();
        view->delegateObject = this;
        view->delegate = this;
        view->setMinimumHeight(170);
        *slot.slot = view;
        column->addSpacing(6);
        column->addWidget(view);
    }
    column->addSpacing(12);
    addButton = new CustomButton(form);
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->setButtonBackground(AppColors::main());
    addButton->setFixedHeight(50);
    column->addWidget(addButton);

    carBrandTextField->setPlaceholderText(L(QStringLiteral("choose_car_brand")));
    carModelTextField->setPlaceholderText(L(QStringLiteral("choose_car_model")));
    carTypeTextField->setPlaceholderText(L(QStringLiteral("choose_car_type")));
    carColorTextField->setPlaceholderText(L(QStringLiteral("choose_car_color")));
    productionYearTextField->setPlaceholderText(L(QStringLiteral("choose_manufacture_year")));
    carSeatsTextField->setPlaceholderText(L(QStringLiteral("choose_car_seats")));
    carSequenceNumTextField->setPlaceholderText(L(QStringLiteral("choose_car_plate")));
    carBrandLabel->setText(L(QStringLiteral("car_brand")));
    carModelLabel->setText(L(QStringLiteral("car_model")));
    carTypeLabel->setText(L(QStringLiteral("car_type")));
    carColorLabel->setText(L(QStringLiteral("car_color")));
    productionYearLabel->setText(L(QStringLiteral("manufacture_year")));
    carSeatsLabel->setText(L(QStringLiteral("car_seats")));
    carSequenceNumLabel->setText(L(QStringLiteral("car_serial_number")));
    addButton->setText(L(QStringLiteral("add_car_button")));

    // The serial number is typed by hand, so it stays editable and gets no event filter; the other
    // thirteen fields are filled from lists.
    for (QLineEdit* field : fields()) {
        if (field == carSequenceNumTextField)
            continue;
        // Picker fields never edit: a tap opens their list.
        field->setReadOnly(true);
        // A read-only line edit can still take focus and be reached with Tab; this keeps focus off
        // fields that cannot be typed in.
        field->setFocusPolicy(Qt::NoFocus);
        field->installEventFilter(this);
    }
    connect(addButton, &QPushButton::clicked, this, &AddCarViewController::addCar);
    // Made after the fields, so a showFieldText call from the presenter finds its targets in
    // place.
    presenter = new AddCarPresenter(this, this);
    imagePicker = new ImagePicker(this, this, this);
}

// No flag records that the notice was shown, so it comes up on each appearance for which terms are
// loaded.
void AddCarViewController::viewDidAppear(bool animated)
{
    ViewControllerWithTitle::viewDidAppear(animated);
    showTransportTermsNotice();
}

// Turns a mouse release on a picker field into its popup. Returning true stops the release there,
// so the line edit does not handle it; other events go on to the base class. The result of
// textFieldShouldBeginEditing is not needed, as the filter is not installed on the typed field.
bool AddCarViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && fields().contains(field)) {
            textFieldShouldBeginEditing(field);
            return true;
        }
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

// Matches the field by pointer and pairs its list with the current choice and the presenter method
// that takes the new one. A tap on the seats field, for example, opens carSeats with
// selectedCarSeats marked, and the choice goes to selectSeats. List, choice and handler must
// belong together, since the compiler accepts any mix of them.
bool AddCarViewController::textFieldShouldBeginEditing(QLineEdit* field)
{
    AddCarPresenter& p = *presenter;
    if (field == carModelTextField) {
        openPicker(
            p.carModels, p.selectedCarModel, PickerType::model, &AddCarPresenter::selectCarModel);
    } else if (field == carTypeTextField) {
        openPicker(
            p.carTypes, p.selectedCarType, PickerType::type, &AddCarPresenter::selectCarType);
    } else if (field == carBrandTextField) {
        openPicker(
            p.carBrands, p.selectedCarBrand, PickerType::brand, &AddCarPresenter::selectCarBrand);
    } else if (field == productionYearTextField) {
        openPicker(p.carProductionYears, p.selectedCarProductionYear, PickerType::productionYear,
            &AddCarPresenter::selectProductionYear);
    } else if (field == carSeatsTextField) {
        openPicker(
            p.carSeats, p.selectedCarSeats, PickerType::seats, &AddCarPresenter::selectSeats);
    } else if (field == carColorTextField) {
        openPicker(
            p.carColors, p.selectedCarColor, PickerType::color, &AddCarPresenter::selectCarColor);
    } else if (field == leftLetterTextField || field == middleLetterTextField
        || field == rightLetterTextField) {
        // Plate boxes have no handler in the presenter: the box itself holds the chosen character
        // until addCar reads it.
        openPlatePicker(field, p.lettersArray, PickerType::letters);
    } else if (field == firstNumberTextField || field == secondNumberTextField
        || field == thirdNumberTextField || field == fourthNumberTextField) {
        openPlatePicker(field, p.numbersArray, PickerType::numbers);
    } else {
        return true;
    }
    return false;
}

// Shows a single-choice popup whose result goes to the presenter through the given member
// function. The field's text is not set here; that is left to showFieldText.
void AddCarViewController::openPicker(const QList<AnyPickerItem>& items,
    const std::optional<AnyPickerItem>& current, PickerType type, Handler handler)
{
    // A choice field whose list has no entries yet ignores the tap instead of opening an empty
    // popup.
    if (items.isEmpty())
        return;
    PickerConfig config;
    config.items = items;
    if (current)
        config.selectedItems = { *current };
    config.selectionMode = PickerSelectionMode::single;
    config.type = type;
    auto* picker = new ListPickerPopup;
    picker->config = config;
    // The popup keeps this callback, so the form is held weakly and a selection applied after the
    // form is gone does nothing.
    QPointer<AddCarViewController> self(this);
    // Applying with nothing chosen passes nullopt to the handler, which is how a cleared choice
    // reaches the presenter. Otherwise the first item is the whole selection, because the mode is
    // single.
    picker->onApplySelection = [self, handler](const QList<AnyPickerItem>& chosen) {
        if (self)
            (self->presenter->*handler)(
                chosen.isEmpty() ? std::nullopt : std::optional<AnyPickerItem>(chosen.first()));
    };
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    picker->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    present(picker, true);
}

// Like openPicker, but the choice is written straight into the box and no current item is marked
// when the list opens.
void AddCarViewController::openPlatePicker(
    QLineEdit* field, const QList<AnyPickerItem>& items, PickerType type)
{
    PickerConfig config;
    config.items = items;
    config.selectionMode = PickerSelectionMode::single;
    config.type = type;
    auto* picker = new ListPickerPopup;
    picker->config = config;
    QPointer<QLineEdit> target(field);
    // An empty selection blanks the box, and addCar then sends that character as nullopt.
    picker->onApplySelection = [target](const QList<AnyPickerItem>& chosen) {
        if (target)
            target->setText(chosen.isEmpty() ? QString() : chosen.first().name());
    };
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    picker->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    present(picker, true);
}

// The presenter names a field by enum and this maps it to its widget. A new Field value needs its
// own case; without one the target stays null and the text is dropped.
void AddCarViewController::showFieldText(Field field, const QString& text)
{
    QLineEdit* target = nullptr;
    switch (field) {
    case Field::brand:
        target = carBrandTextField;
        break;
    case Field::model:
        target = carModelTextField;
        break;
    case Field::type:
        target = carTypeTextField;
        break;
    case Field::color:
        target = carColorTextField;
        break;
    case Field::productionYear:
        target = productionYearTextField;
        break;
    case Field::seats:
        target = carSeatsTextField;
        break;
    }
    // A year and a seat count are numbers, in the interface's digits as in the picker.
    const bool isNumber = field == Field::productionYear || field == Field::seats;
    // Only years and seat counts are converted. A model called 508 is a name, so its digits are
    // shown as they came.
    if (target)
        target->setText(isNumber ? NumberText::localized(text) : text);
}

// Copies the serial number and the seven plate characters into the request just before it is
// submitted. The six choices are not copied here, because their handlers have already given them
// to the presenter. Nothing is checked for completeness at this point.
void AddCarViewController::addCar()
{
    // Turns an empty field into nullopt, so a blank box is marked as missing rather than sent as
    // an empty string: "7" stays "7", while "" becomes no value.
    const auto text = [](QLineEdit* field) {
        return field->text().isEmpty() ? std::nullopt : std::optional<QString>(field->text());
    };
    AddCarRequestParams& params = presenter->requestParams;
    params.vehicleSequenceNumber = text(carSequenceNumTextField);
    params.leftLetter = text(leftLetterTextField);
    params.middleLetter = text(middleLetterTextField);
    params.rightLetter = text(rightLetterTextField);
    params.firstNumber = text(firstNumberTextField);
    params.secondNumber = text(secondNumberTextField);
    params.thirdNumber = text(thirdNumberTextField);
    params.fourthNumber = text(fourthNumberTextField);
    presenter->submitAddCar();
}

void AddCarViewController::carStored()
{
    // A null or destroyed delegate, or one of another class, makes the cast yield null and control
    // falls through to the toast. With a list delegate the form does not close itself; what
    // follows is up to carAdded.
    if (auto* list = dynamic_cast<AddCarViewControllerDelegate*>(delegate.data())) {
        list->carAdded();
        return;
    }
    // Opened from the carpool form: say so and go back, so the car is not sent twice.
    showToast(ToastTheme::success, QString(), L(QStringLiteral("car_added_successfully")));
    if (NavigationController* nav = navigationController())
        nav->popViewController(true);
}

// Returns null when no living slot has the type, so callers must check the result.
UploadImageView* AddCarViewController::slotOf(UploadImageType type) const
{
    for (UploadImageView* view : { carLicenseView.data(), carInsuranceView.data(),
             carPaperView.data(), carImageView.data() }) {
        if (view && view->type == type)
            return view;
    }
    return nullptr;
}

void AddCarViewController::uploadViewTapped(UploadImageView* view)
{
    imagePicker->present(this, view->type);
}

// Informs the presenter alone; the look of the slot is not changed here.
void AddCarViewController::uploadViewImageDeleted(UploadImageView* view)
{
    presenter->clearCarPhoto(view->type);
}

void AddCarViewController::didSelect(const QImage& image, const QUrl&, UploadImageType type)
{
    showPhotoInSlot(image, type);
}

// Shows the preview and then starts the upload, so the picture appears before the result of the
// upload is known. A null image or an unknown type leaves both the slot and the presenter
// untouched.
void AddCarViewController::showPhotoInSlot(const QImage& image, UploadImageType type)
{
    if (image.isNull())
        return;
    UploadImageView* slot = slotOf(type);
    if (!slot)
        return;
    QLabel* shown = slot->uploadedImageView();
    // The label may still be tiny before it is laid out, so the target is at least 120 by 90. For
    // a label of 100 by 30 the box becomes 120 by 90, and a 4000 by 3000 photo fits it exactly
    // with its proportions kept.
    shown->setPixmap(QPixmap::fromImage(image).scaled(
        shown->size().expandedTo(QSize(120, 90)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    shown->show();
    slot->uploadImageStackView()->hide();
    slot->deleteButton()->show();
    // Sends the photo as it was picked, not the small preview.
    sendPhoto(image, type);
}

// Static and free of widgets and QPixmap, so that sendPhoto can run it off the main thread.
// Returns nullopt if the PNG cannot be written.
std::optional<QString> AddCarViewController::encodedPhoto(const QImage& image)
{
    // When resizing gives no result, the image is encoded at its own size.
    const QImage fitted = ImageExtensions::resizedForUpload(image).value_or(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!fitted.save(&buffer, "PNG") || png.isEmpty())
        return std::nullopt;
    const QByteArray base64 = png.toBase64();
    QByteArray lines;
    // Two bytes of line break for 64 characters is one byte in 32. For 6400 characters this adds
    // 200, enough for the 99 breaks between 100 lines.
    lines.reserve(base64.size() + base64.size() / 32);
    for (qsizetype at = 0; at < base64.size(); at += 64) {
        // The break goes before each line except the first, so the text does not end in one. 132
        // characters become lines of 64, 64 and 4 with two breaks, 136 in all.
        if (at > 0)
            lines += "\r\n";
        lines += base64.mid(at, 64);
    }
    return QString::fromLatin1(lines);
}

void AddCarViewController::sendPhoto(const QImage& image, UploadImageType type)
{
    // Taken before the work is queued, so the numbers follow the order in which photos were picked
    // and not the order in which their encoding ends.
    const int generation = presenter->beginCarPhoto(type);
    QPointer<AddCarPresenter> owner(presenter);
    // Scaling and encoding run off the main thread; the photo never touches the disk.
    Dispatch::global([owner, image, type, generation] {
        const std::optional<QString> encoded = encodedPhoto(image);
        if (!encoded)
            return;
        const QVariantMap parameters { { QStringLiteral("ImageType"),
                                           AddCarPresenter::imageTypeNumber(type) },
            { QStringLiteral("Image"), *encoded } };
        // The presenter is tested and called on the main thread alone. Testing the weak pointer on
        // the worker would not stop the object from being destroyed between the test and the call.
        Dispatch::main([owner, parameters, type, generation] {
            if (owner)
                owner->uploadCarPhoto(parameters, type, generation);
        });
    });
}

// Does nothing while the terms are absent or empty. Otherwise the first entry is shown, with its
// LT text in a right-to-left layout and the other text in a left-to-right one.
void AddCarViewController::showTransportTermsNotice()
{
    const auto& terms = AppConstants::shared().terms;
    if (!terms || terms->isEmpty())
        return;
    const TermAndConditions& first = terms->first();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QString text
        = (rightToLeft ? first.transportAuthorityTermsLT : first.transportAuthorityTerms)
              .value_or(QString());
    showAlert(this, L(QStringLiteral("important_note")), text);
}
