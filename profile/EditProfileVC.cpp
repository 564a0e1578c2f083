/*
 * Builds the edit form in code, fills it from the stored user and hands the entered values to the
 * presenter. viewDidLoad() makes the widgets, then the presenter, then fills the form. The chosen
 * city and birth date are kept in the presenter, and their text comes back through setCityText()
 * and setBirthDateText(); the other values stay in the widgets until submit() collects them. A
 * photo takes its own path: didSelect() shows and sends it without waiting for submit().
 */
#include "profile/EditProfileVC.h"

#include "app/Coordinator.h"
#include "app/core/AppConstants.h"
#include "app/core/NumberText.h"
#include "auth/core/AppUser.h"
#include "net/UserRoutes.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "profile/EditProfilePresenter.h"
#include "profile/EditProfileValidationModel.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Country.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/DatePicker.h"
#include "ui/DesignableUITextField.h"
#include "ui/GenderView.h"
#include "ui/ImageExtensions.h"
#include "ui/ImagePicker.h"
#include "ui/ImageView.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TapAction.h"

#include <QBuffer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

EditProfileVC::EditProfileVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

void EditProfileVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    setupViews();
    // Created before fillForm(), which uses the presenter without a null check, and after
    // setupViews(), because the presenter writes the city and birth date into fields that must
    // exist by then.
    presenter = new EditProfilePresenter(this);
    fillForm();
    if (!AppConstants::shared().cities)
        presenter->getCities();
    imagePicker = new ImagePicker(this, this, this);
}

void EditProfileVC::setupViews()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page is resized with the scroll area, so the fields follow its width.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(6);

    profileImageView = new ImageView(page);
    profileImageView->setFixedSize(96, 96);
    profileImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    profileImageView->setAccessibleName(L(QStringLiteral("change_profile_photo")));
    column->addWidget(profileImageView, 0, Qt::AlignHCenter);
    // A weak pointer, so a tap handled after the form is gone does nothing. The city and birth
    // date taps below use it too.
    QPointer<EditProfileVC> self(this);
    addTapAction(profileImageView, [self] {
        if (self)
            self->pickPhoto();
    });

    // One text inset for every field: the picker fields keep theirs in their own padding.
    const QString fieldStyle = QStringLiteral(
        "background: white; border: 1px solid #E5E7EB; border-radius: 10px; padding: %1;");
    // Stores the new label in the member passed in and appends it to the column, so the order of
    // the caption() and field() calls is the order on the page. The texts are set further down.
    auto caption = [&](QPointer<QLabel>& label) {
        label = new QLabel(page);
        label->setFont(AppFont::font(AppFont::Weight::medium, 15));
        column->addWidget(label);
    };
    auto field = [&](QLineEdit* edit) {
        edit->setFixedHeight(46);
        // The cast looks at the object's real type, although the parameter is a QLineEdit: the
        // city field gets 0 px of side padding from the style sheet, the name field 15 px.
        const bool padsItself = qobject_cast<DesignableUITextField*>(edit);
        edit->setStyleSheet(
            fieldStyle.arg(padsItself ? QStringLiteral("8px 0px") : QStringLiteral("8px 15px")));
        column->addWidget(edit);
        column->addSpacing(4);
    };
    caption(fullNameTitleLabel);
    fullNameTextField = new QLineEdit(page);
    field(fullNameTextField);
    caption(emailTitleLabel);
    emailTextField = new QLineEdit(page);
    field(emailTextField);
    caption(cityTitleLabel);
    cityTextField = new DesignableUITextField(page);
    // Read-only blocks typing but keeps the field enabled. A disabled field would get no mouse
    // events, and its tap could not open the picker.
    cityTextField->setReadOnly(true);
    field(cityTextField);
    caption(birthdateTitleLabel);
    birthdateTextField = new DesignableUITextField(page);
    birthdateTextField->setReadOnly(true);
    field(birthdateTextField);
    birthDatePicker = new DatePicker(DatePicker::Mode::date, page);
    // Days after today cannot be picked. The limit is taken once, when the form is built.
    birthDatePicker->setMaximumDate(QDate::currentDate());
    // Hidden explicitly, because endBirthDateEditing() takes a hidden picker to mean that no edit
    // is in progress.
    birthDatePicker->hide();
    column->addWidget(birthDatePicker);
    connect(
        birthDatePicker, &DatePicker::editingFinished, this, &EditProfileVC::endBirthDateEditing);
    phoneView = new PhoneView(page);
    column->addWidget(phoneView);
    genderView = new GenderView(page);
    column->addWidget(genderView);
    // The phone and gender captions read like the other fields' captions, and the chosen
    // gender stands out from the main-colour background.
    for (QLabel* title :
        { phoneView->phoneNumberTitleLabel.data(), genderView->titleLabel.data() }) {
        title->setFont(fullNameTitleLabel->font());
        title->setPalette(fullNameTitleLabel->palette());
    }
    genderView->markColor = AppColors::navy();
    genderView->markWidth = 2.5;
    // One font for every field of the form.
    const QFont fieldFont = AppFont::font(AppFont::Weight::medium, 16);
    for (QWidget* edit :
        std::initializer_list<QWidget*> { fullNameTextField, emailTextField, cityTextField,
            birthdateTextField, phoneView->phoneTextField, phoneView->countryCodeLLabel })
        edit->setFont(fieldFont);
    column->addSpacing(8);
    editProfileButton = new CustomButton(page);
    // Both buttons stand out from the form's main-colour background.
    editProfileButton->setButtonBackground(AppColors::navy());
    editProfileButton->setFixedHeight(50);
    column->addWidget(editProfileButton);
    editPasswordButton = new CustomButton(page);
    // The second action reads as one on the blue page: white, with the first's navy title.
    editPasswordButton->setButtonBackground(AppColors::white());
    editPasswordButton->setTitleColor(AppColors::navy());
    editPasswordButton->setFixedHeight(50);
    column->addWidget(editPasswordButton);
    column->addStretch(1);

    fullNameTitleLabel->setText(L(QStringLiteral("full_name_title")));
    emailTitleLabel->setText(L(QStringLiteral("email_title")));
    cityTitleLabel->setText(L(QStringLiteral("city_title")));
    birthdateTitleLabel->setText(L(QStringLiteral("birthdate_title")));
    fullNameTextField->setPlaceholderText(L(QStringLiteral("full_name_placeholder")));
    emailTextField->setPlaceholderText(L(QStringLiteral("email_placeholder")));
    cityTextField->setPlaceholderText(L(QStringLiteral("city_placeholder")));
    birthdateTextField->setPlaceholderText(L(QStringLiteral("birthdate_placeholder")));
    editProfileButton->setText(L(QStringLiteral("edit_profile_button_title")));
    editPasswordButton->setText(L(QStringLiteral("change_password_button_title")));
    connect(editProfileButton, &QPushButton::clicked, this, &EditProfileVC::submit);
    connect(editPasswordButton, &QPushButton::clicked, this, &EditProfileVC::editPassword);
    // The city and the birth date are chosen, never typed.
    addTapAction(cityTextField, [self] {
        if (self)
            self->showCityPicker();
    });
    addTapAction(birthdateTextField, [self] {
        if (self)
            self->beginBirthDateEditing();
    });

    phoneView->delegate = this;
    // Stays left to right in a right-to-left layout too, so the country code and the number do not
    // swap sides.
    phoneView->setLayoutDirection(Qt::LeftToRight);
    countryPicker = new CountryPickerView(geometry(), this);
    countryPicker->hide();
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // Without a stored phone key the picker starts on +966. showPhone() repeats the choice when
    // the form is filled.
    countryPicker->setCountryByPhoneCode(
        user && user->phoneKey ? *user->phoneKey : QStringLiteral("+966"));
    countryPicker->delegate = this;
    countryPicker->dataSource = this;
    showCountry();
    // The country code area lets mouse events through to what lies beneath it, and the number
    // field is disabled and drawn at half opacity. The number can only be read here, yet submit()
    // still takes it from the field.
    phoneView->countryCodeStackView->setAttribute(Qt::WA_TransparentForMouseEvents);
    phoneView->phoneTextField->setEnabled(false);
    auto* faded = new QGraphicsOpacityEffect(phoneView->phoneTextField);
    faded->setOpacity(0.5);
    phoneView->phoneTextField->setGraphicsEffect(faded);

    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::main());
    view()->setPalette(palette);
}

void EditProfileVC::fillForm()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // A missing user or a missing value gives an empty text, so the placeholder shows.
    fullNameTextField->setText(user ? user->name.value_or(QString()) : QString());
    emailTextField->setText(user ? user->email.value_or(QString()) : QString());
    showPhone();
    // Only a gender stored as false clears isMale; with no user it is true.
    genderView->isMale = !(user && user->gender == false);
    genderView->updateSelection();
    // A city id that AppConstants does not know leaves the city unset here, and validate() refuses
    // a form without one.
    if (user && user->cityId) {
        if (const auto found = AppConstants::shared().city(*user->cityId))
            presenter->setCity(EditProfilePresenter::pickerItem(*found));
    }
    // The pattern yyyy-MM-dd is 4 + 1 + 2 + 1 + 2 = 10 characters long, so a time that follows it
    // is cut off before parsing. Text that does not parse leaves the presenter's birth date
    // untouched.
    if (user && user->dateOfBirth) {
        // A calendar day: the record's date part, the same day in every time zone.
        const QDate day
            = QDate::fromString(user->dateOfBirth->left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid()) {
            presenter->birthDate = day;
            presenter->showBirthDate();
        }
    }
    showStoredPhoto();
}

// Treats a missing and an empty photo value alike: both give the placeholder, drawn at the 96 by
// 96 size of the view. After a refused upload this also replaces the picked image that didSelect()
// had put there.
void EditProfileVC::showStoredPhoto()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    const QString placeholder = QStringLiteral("img_default_user");
    if (user && user->profilePhoto && !user->profilePhoto->isEmpty())
        profileImageView->setImage(*user->profilePhoto, placeholder);
    else
        profileImageView->setImage(ImageAssets::image(placeholder, QSize(96, 96)));
}

void EditProfileVC::showPhone()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    countryPicker->setCountryByPhoneCode(user ? user->phoneKey.value_or(QString()) : QString());
    // An empty country code counts as no match for the stored phone key. +966 is then chosen, so
    // that showCountry() has a country to draw.
    if (countryPicker->selectedCountry().code.isEmpty())
        countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
    showCountry();
    phoneView->phoneTextField->setText(user ? user->phoneNumber.value_or(QString()) : QString());
}

// Copies the picker's current selection into the flag and the code label. Nothing ties these to
// the picker, so call this after changing the selection.
void EditProfileVC::showCountry()
{
    const Country country = countryPicker->selectedCountry();
    phoneView->countryImageView->setPixmap(country.flagImage(24));
    phoneView->countryCodeLLabel->setText(country.phoneCode);
}

void EditProfileVC::showCityPicker()
{
    // While the presenter has no cities a tap does nothing, rather than opening an empty list.
    if (presenter->cities.isEmpty())
        return;
    PickerConfig config;
    for (const CityModel& city : presenter->cities)
        config.items.append(EditProfilePresenter::pickerItem(city));
    if (presenter->city())
        config.selectedItems = { *presenter->city() };
    config.selectionMode = PickerSelectionMode::single;
    config.type = PickerType::city;
    auto* picker = new ListPickerPopup;
    picker->config = config;
    QPointer<EditProfileVC> self(this);
    // The popup keeps this callback, so it holds the form weakly. An empty choice clears the city,
    // which validate() then reports as missing.
    picker->onApplySelection = [self](const QList<AnyPickerItem>& chosen) {
        if (self)
            self->presenter->setCity(
                chosen.isEmpty() ? std::nullopt : std::optional<AnyPickerItem>(chosen.first()));
    };
    picker->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    picker->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    present(picker, true);
}

void EditProfileVC::beginBirthDateEditing()
{
    // Starts from the date already chosen, or from today when there is none.
    birthDatePicker->setDate(presenter->birthDate.value_or(QDate::currentDate()));
    birthDatePicker->show();
    birthDatePicker->setFocus();
}

void EditProfileVC::endBirthDateEditing()
{
    // Both the picker's editingFinished and submit() come here. The check gives a repeated call no
    // effect and keeps a picker that was never opened from overwriting the birth date.
    if (birthDatePicker->isHidden())
        return;
    // Hiding can take the focus away and raise editingFinished again. The picker already counts as
    // hidden by then, so the nested call returns above.
    birthDatePicker->hide();
    presenter->birthDate = birthDatePicker->date();
    presenter->showBirthDate();
}

void EditProfileVC::submit()
{
    // The button can be pressed while the date picker is still open; ending the edit first keeps
    // that date in the update.
    endBirthDateEditing();
    const Country country = countryPicker->selectedCountry();
    // The city and the birth date have no place in the form, since validate() takes them as
    // arguments. An empty phone code leaves phoneKey unset, and PhoneKey is then left out of the
    // parameters.
    EditProfileValidationModel form;
    if (!country.phoneCode.isEmpty())
        form.phoneKey = country.phoneCode;
    form.phoneNumber = phoneView->phoneTextField->text();
    form.fullName = fullNameTextField->text();
    form.email = emailTextField->text();
    form.countryRegion = country.code;
    form.isMale = genderView->isMale;
    presenter->updateProfile(form);
}

void EditProfileVC::editPassword()
{
    Coordinator::openChangePassword(
        QStringLiteral("change_password_button_title"), navigationController());
}

void EditProfileVC::pickPhoto()
{
    imagePicker->present(view(), UploadImageType::profile);
}

// Encodes the image in memory, then cuts the Base64 text into lines. For example, 75 bytes of PNG
// give 100 characters: 64, a CRLF and 36 more, 102 in all, with no CRLF at the end. A null image
// or a failed encoding gives an empty string, which didSelect() takes as nothing to send.
QString EditProfileVC::photoParameter(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    const QByteArray base64 = png.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < base64.size(); at += 64) {
        if (at > 0)
            lines += "\r\n";
        lines += base64.mid(at, 64);
    }
    return QString::fromLatin1(lines);
}

void EditProfileVC::didSelect(const QImage& image, const QUrl&, UploadImageType)
{
    if (image.isNull())
        return;
    // The resized copy is what gets sent; if resizing yields no image, the original goes instead.
    const QImage scaled = ImageExtensions::resizedForUpload(image).value_or(image);
    const QString photo = photoParameter(scaled);
    if (photo.isEmpty())
        return;
    // The picked image appears only once it could be encoded, and before any reply to the request.
    // didFailPhotoUpload() undoes this step.
    profileImageView->setImage(image);
    presenter->sendUserRequest(
        UserRoutes::changeUserPhoto(QVariantMap { { QStringLiteral("ProfilePhoto"), photo } }),
        true);
}

void EditProfileVC::setCityText(const QString& text)
{
    cityTextField->setText(text);
}

void EditProfileVC::setBirthDateText(const QString& text)
{
    // In the screen's digits, as every date it shows.
    birthdateTextField->setText(NumberText::localized(text));
}

void EditProfileVC::didUpdateProfile()
{
    // Without a navigation controller there is nothing to pop, and the form stays open.
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void EditProfileVC::didFailPhotoUpload()
{
    showStoredPhoto();
}

void EditProfileVC::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

// Neither argument is used: showCountry() reads the selection back from the picker, so the picker
// must have stored it before making this call.
void EditProfileVC::countryPickerViewDidSelectCountry(CountryPickerView*, const Country&)
{
    showCountry();
}
