/*
 * Builds the registration form, collects its values into a validation model and passes the result
 * to a presenter. viewDidLoad creates the fields, links and presenter and wires them together; the
 * constructor has already taken the city list. The city is not typed: a tap opens a list popup,
 * applyCities stores the choice in selectedCity, and signUpNewUser later reads the id from there.
 * Validated parameters go to the presenter's register_, validation errors to its
 * showValidationError. openVerification swaps this form for the code screen in the navigation
 * stack.
 */
#include "auth/SignUpViewController.h"

#include "app/Coordinator.h"
#include "app/core/AppConstants.h"
#include "auth/AuthViews.h"
#include "auth/VerificationVC.h"
#include "auth/core/SignUpValidationModel.h"
#include "auth/core/SignupPresenter.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/GenderView.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TapAction.h"
#include "ui/TextAttributes.h"
#include "ui/TextExtensions.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A city as the picker lists it: its name in the reading language.
struct CityItem : PickerDisplayable {
    CityModel city;
    std::optional<qint64> id() const override { return city.id; }
    QString name() const override
    {
        // The direction is read on each call, so the name follows the current layout: nameLT for
        // right-to-left, name otherwise. A missing name becomes an empty string.
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        return (rightToLeft ? city.nameLT : city.name).value_or(QString());
    }
};

// A plain field in the same rounded box as the password field; the box goes into
// the form, its line edit is the outlet.
QLineEdit* textField(const QString& objectName, QWidget* parent, QList<QWidget*>& boxes)
{
    // Returns the inner line edit but appends the outer box to boxes, because the layout needs the
    // box and the form logic needs the edit.
    auto* box = new CustomTextFieldView(parent);
    box->setObjectName(objectName + QStringLiteral("Box"));
    box->suffixLabel->hide();
    box->iconImageView->hide();
    box->textField->setObjectName(objectName);
    boxes.append(box);
    return box->textField;
}

} // namespace

// Takes the city list at construction; openCityPicker deals with a list that is missing or empty.
SignUpViewController::SignUpViewController(const QColor& statusColor)
    : ViewControllerWithTransparentNav(statusColor)
    , cities(AppConstants::shared().cities)
{
}

SignUpViewController::~SignUpViewController() = default;

void SignUpViewController::viewDidLoad()
{
    // Replaces the constructor's colour; the login screen, for example, passes AppColors::main().
    setStatusColor(AppColors::background());
    presenter = new SignupPresenter(this);
    ViewControllerWithTransparentNav::viewDidLoad();
    QWidget* root = view();
    QVBoxLayout* column = AuthViews::formColumn(root, QStringLiteral("signupScroll"));

    backButton = new QPushButton(root);
    backButton->setObjectName(QStringLiteral("backButton"));
    // The same chevron as every bar's back button.
    backButton->setIcon(
        NavigationBar::backChevron(AppColors::header(), QGuiApplication::layoutDirection()));
    backButton->setIconSize(QSize(24, 24));
    backButton->setFlat(true);
    // No padding of the style eats into the arrow's line.
    backButton->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
    backButton->setFixedSize(44, 44);
    backButton->setAccessibleName(L(QStringLiteral("Back")));
    signupTitleLabel = AuthViews::titleLabel(QStringLiteral("signupTitleLabel"), root);
    signupSubtitleLabel = AuthViews::subtitleLabel(QStringLiteral("signupSubtitleLabel"), root);
    phoneView = new PhoneView(root);
    phoneView->setObjectName(QStringLiteral("phoneView"));
    fullNameTitleLabel = AuthViews::fieldHeader(QStringLiteral("fullNameTitleLabel"), root);
    // Filled by the textField calls in order: 0 is the full name, 1 the email, 2 the city and 3
    // the referral code. The password field is made another way and is not in the list. A call
    // added or moved here shifts the indexes used below.
    QList<QWidget*> boxes;
    fullNameTextField = textField(QStringLiteral("fullNameTextField"), root, boxes);
    emailTitleLabel = AuthViews::fieldHeader(QStringLiteral("emailTitleLabel"), root);
    emailTextField = textField(QStringLiteral("emailTextField"), root, boxes);
    passwordTitleLabel = AuthViews::fieldHeader(QStringLiteral("passwordTitleLabel"), root);
    passwordView = AuthViews::passwordField(
        QStringLiteral("passwordView"), L(QStringLiteral("password_placeholder")), root);
    cityTitleLabel = AuthViews::fieldHeader(QStringLiteral("cityTitleLabel"), root);
    cityTextField = textField(QStringLiteral("cityTextField"), root, boxes);
    genderView = new GenderView(root);
    genderView->setObjectName(QStringLiteral("genderView"));
    referralCodeTitleLabel = AuthViews::fieldHeader(QStringLiteral("referralCodeTitleLabel"), root);
    referralCodeTextField = textField(QStringLiteral("referralCodeTextField"), root, boxes);
    termsLabel = AuthViews::linkLabel(QStringLiteral("termsLabel"), QString(), QString(), 13, root);
    signupButton = AuthViews::mainButton(QStringLiteral("signupButton"), QString(), root);
    loginLabel = AuthViews::linkLabel(QStringLiteral("loginLabel"), QString(), QString(), 16, root);

    column->addWidget(backButton, 0, Qt::AlignLeading);
    column->addWidget(signupTitleLabel);
    column->addWidget(signupSubtitleLabel);
    column->addSpacing(12);
    column->addWidget(phoneView);
    // The order in this list is the order on the screen; each title stands directly before its
    // box, while the gender view has no title of its own here.
    for (QWidget* w : std::initializer_list<QWidget*> { fullNameTitleLabel, boxes.at(0),
             emailTitleLabel, boxes.at(1), passwordTitleLabel, passwordView, cityTitleLabel,
             boxes.at(2), genderView, referralCodeTitleLabel, boxes.at(3) })
        column->addWidget(w);
    column->addSpacing(12);
    column->addWidget(termsLabel);
    column->addWidget(signupButton);
    column->addWidget(loginLabel);

    signupTitleLabel->setText(L(QStringLiteral("sign_up_title")));
    signupSubtitleLabel->setText(L(QStringLiteral("sign_up_desc")));
    fullNameTitleLabel->setText(L(QStringLiteral("full_name_title")));
    emailTitleLabel->setText(L(QStringLiteral("email_title")));
    cityTitleLabel->setText(L(QStringLiteral("city_title")));
    passwordTitleLabel->setText(L(QStringLiteral("password_title")));
    referralCodeTitleLabel->setText(L(QStringLiteral("referral_code_placeholder")));
    fullNameTextField->setPlaceholderText(L(QStringLiteral("full_name_placeholder")));
    emailTextField->setPlaceholderText(L(QStringLiteral("email_placeholder")));
    cityTextField->setPlaceholderText(L(QStringLiteral("city_placeholder")));
    referralCodeTextField->setPlaceholderText(L(QStringLiteral("referral_code_placeholder")));
    signupButton->setText(L(QStringLiteral("signup_button_title")));

    // The city field only opens the picker: no keyboard, no typing.
    cityTextField->setReadOnly(true);
    cityTextField->setFocusPolicy(Qt::NoFocus);
    // A read-only line edit still receives mouse events, and the filter turns a release on it into
    // opening the picker.
    cityTextField->installEventFilter(this);
    // The list stores plain QWidget pointers, so the cast recovers the box type to reach its icon.
    if (auto* cityBox = qobject_cast<CustomTextFieldView*>(boxes.at(2))) {
        cityBox->iconImageView->show();
        cityBox->setIcon(QStringLiteral("down-arrow"));
        // The arrow is what opens the picker for a reader (the field takes no press).
        cityBox->iconImageView->setAccessibleName(cityTitleLabel->text());
        // The handler is stored in a child widget, so it holds the form weakly and checks it
        // before use.
        QPointer<SignUpViewController> form(this);
        cityBox->onIconTapped = [form](bool) {
            if (form)
                form->openCityPicker();
        };
    }
    // A hint for on-screen keyboards; it does not check the address.
    emailTextField->setInputMethodHints(Qt::ImhEmailCharactersOnly);

    phoneView->delegate = this;
    // Keeps the country code and the number in the same order when the rest of the form is
    // mirrored.
    phoneView->setLayoutDirection(Qt::LeftToRight);
    countryPicker = std::make_unique<CountryPickerView>(root->rect());
    countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
    // The picker has no delegate yet, so the starting country is put into the phone field by this
    // direct call.
    countryPickerViewDidSelectCountry(countryPicker.get(), countryPicker->selectedCountry());
    countryPicker->delegate = this;
    countryPicker->dataSource = this;

    // The two phrases to highlight are looked up as separate translations from the sentence
    // itself, so a translation should use the same wording in both places.
    const QString terms = L(QStringLiteral("terms_label"));
    TextAttributes highlighted;
    highlighted.foregroundColor = AppColors::main();
    highlighted.font = AppFont::font(AppFont::Weight::regular, 13, AppFont::Family::alexandria);
    TextExtensions::setAttributedText(termsLabel, terms,
        { L(QStringLiteral("terms_conditions")), L(QStringLiteral("privacy_policy")) },
        highlighted);
    AuthViews::setLinkText(
        loginLabel, L(QStringLiteral("have_an_account_login_in")), L(QStringLiteral("login")), 16);

    QPointer<SignUpViewController> self(this);
    addTapAction(termsLabel, [self] {
        if (self)
            Coordinator::openTerms(TermsType::terms, self->navigationController());
    });
    // Goes back one screen instead of pushing a login screen, so moving between login and sign-up
    // does not make the stack grow.
    addTapAction(loginLabel, [self] {
        if (self)
            self->back();
    });
    connect(backButton, &QPushButton::clicked, this, &SignUpViewController::back);
    connect(signupButton, &QPushButton::clicked, this, &SignUpViewController::signUpNewUser);
}

void SignUpViewController::viewWillAppear(bool animated)
{
    ViewControllerWithTransparentNav::viewWillAppear(animated);
    // The form has a back button of its own, so the bar is hidden while it is on screen;
    // viewWillDisappear brings the bar back for the next screen.
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
}

void SignUpViewController::viewWillDisappear(bool animated)
{
    ViewControllerWithTransparentNav::viewWillDisappear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
}

// Catches the mouse release on the city field before the line edit sees it; other events go to the
// base class.
bool SignUpViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cityTextField && event->type() == QEvent::MouseButtonRelease) {
        openCityPicker();
        return true;
    }
    return ViewControllerWithTransparentNav::eventFilter(watched, event);
}

void SignUpViewController::openCityPicker()
{
    // With no cities to offer, the tap has no effect and no empty popup appears.
    if (!cities || cities->isEmpty())
        return;
    QList<AnyPickerItem> items;
    // Wraps each city in the picker's general item type, so the popup can list it through id() and
    // name() alone.
    for (const CityModel& city : *cities) {
        CityItem item;
        item.city = city;
        items.append(AnyPickerItem(item));
    }
    auto* popup = new ListPickerPopup;
    QList<AnyPickerItem> preselected;
    // Passes the earlier choice along, so that reopening the picker starts from it; the list holds
    // one item at most.
    if (selectedCity)
        preselected.append(*selectedCity);
    popup->config
        = PickerConfig { items, preselected, PickerSelectionMode::single, PickerType::city };
    // The popup calls back later, when the user applies a choice, so the form is held weakly.
    QPointer<SignUpViewController> self(this);
    popup->onApplySelection = [self](const QList<AnyPickerItem>& chosen) {
        if (self)
            self->applyCities(chosen);
    };
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    popup->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
    present(popup, true);
}

// The picker runs in single mode, so the first item is the choice. An empty list clears both the
// stored city and the text: after a city was chosen, applying nothing leaves the field blank and
// the later city id null.
void SignUpViewController::applyCities(const QList<AnyPickerItem>& chosen)
{
    if (chosen.isEmpty())
        selectedCity.reset();
    else
        selectedCity = chosen.constFirst();
    cityTextField->setText(selectedCity ? selectedCity->name() : QString());
}

// Copies the form into a fresh model on each tap, so nothing is left over from an earlier attempt.
void SignUpViewController::signUpNewUser()
{
    // Takes the focus away from the field being edited before the values are read.
    view()->setFocus();
    SignUpValidationModel form;
    const Country country = countryPicker->selectedCountry();
    // The dialling code goes into phoneKey and the region code into countryRegion, both from the
    // same selected country, so the two cannot disagree.
    form.phoneKey = country.phoneCode;
    form.phoneNumber = phoneView->phoneTextField->text();
    form.fullName = fullNameTextField->text();
    form.email = emailTextField->text();
    form.password = passwordView->textField->text();
    form.countryRegion = country.code;
    // With no city chosen the id is nullopt, which leaves it to the validation to decide whether
    // that is allowed.
    form.cityId = selectedCity ? selectedCity->id() : std::nullopt;
    form.isMale = genderView->isMale;
    form.referralcode = referralCodeTextField->text();
    // Both callbacks use this weak copy instead of the form, so neither depends on the screen
    // still being there.
    QPointer<SignupPresenter> weak = presenter;
    form.validate(
        [weak](const Parameters& params) {
            if (weak)
                weak->register_(params);
        },
        [weak](const MyValidationError& error) {
            if (weak)
                weak->showValidationError(error);
        });
}

// Shared by the back button and the login link; outside a navigation controller it does nothing.
void SignUpViewController::back()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// Replaces the form with the code screen instead of pushing on top of it, so going back does not
// return to a form that was already sent. A stack of login and sign-up, for example, becomes login
// and code.
void SignUpViewController::openVerification(const VerificationType& type)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (ViewController* visible = navigation->visibleViewController())
        visible->navigationItem()->setBackBarButtonItem(new BarButtonItem(QString(), visible));
    auto* code = new VerificationVC(type, true, AppColors::background());
    // Works on a copy of the stack. The last entry is removed whatever it is, so this relies on
    // the form being the top screen when it is called.
    QList<ViewController*> stack = navigation->viewControllers();
    if (!stack.isEmpty())
        stack.removeLast();
    stack.append(code);
    // Hands the finished list over in one call, so the shorter stack without the code screen is
    // never put on show.
    navigation->setViewControllers(stack, true);
}

void SignUpViewController::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

// Serves the picker's callback and the first call from viewDidLoad, so phoneView must already
// exist. It updates just the display; signUpNewUser asks the picker itself for the country.
void SignUpViewController::countryPickerViewDidSelectCountry(
    CountryPickerView*, const Country& country)
{
    phoneView->countryImageView->setPixmap(country.flagImage(24));
    phoneView->countryCodeLLabel->setText(country.phoneCode);
}
