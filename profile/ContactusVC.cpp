/*
 * Builds the contact form in code, fills it from the stored user and sends it through the
 * presenter. Pressing send gathers the fields into a ContactUsValidation; a failed check shows its
 * message, a passed one goes to the presenter, and didSendMessage then shows a toast and leaves
 * the screen. The country picker is the single source of the phone code: the phone view only
 * mirrors its selection through showCountry. The three round buttons skip the form and open a
 * channel taken from the app settings.
 */
#include "profile/ContactusVC.h"

#include "app/Helper.h"
#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "platform/Dispatch.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "profile/core/ContactUsValidation.h"
#include "profile/core/ContactusPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Country.h"
#include "ui/CountryPickerView.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TextViewWithPlaceholder.h"
#include "ui/Toast.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ContactusVC::ContactusVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

// The order matters: widgets are created top to bottom because each helper appends to the column,
// later ones copy fonts from earlier ones, and the stored user is filled in last, over the
// defaults.
void ContactusVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter = new ContactusPresenter(this);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget hands its ownership to the scroll area.
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(8);
    const QString fieldStyle = QStringLiteral(
        "background: white; border: 1px solid #E5E7EB; border-radius: 10px; padding: 8px;");
    // Takes the member by reference, so the helper both creates the label and stores it. The text
    // is set further down.
    auto addCaption = [&](QPointer<QLabel>& label) {
        label = new QLabel(page);
        label->setFont(AppFont::font(AppFont::Weight::medium, 15));
        column->addWidget(label);
    };
    // Same pattern for a line edit, plus a 6 px gap that sets the field off from the next caption.
    auto addField = [&](QPointer<QLineEdit>& field) {
        field = new QLineEdit(page);
        field->setFixedHeight(46);
        field->setStyleSheet(fieldStyle);
        column->addWidget(field);
        column->addSpacing(6);
    };
    addCaption(fullNameTitleLabel);
    addField(fullNameTextField);
    addCaption(emailTitleLabel);
    addField(emailTextField);
    phoneView = new PhoneView(page);
    // The phone box takes the look and type of the form's other fields.
    if (auto* box = phoneView->findChild<QWidget*>(QStringLiteral("phoneBox"))) {
        // The box's own sheet and styled background are switched off first, so they do not mix
        // with the fill, border and radius given through ViewStyle below. Those repeat the values
        // of fieldStyle: white, #E5E7EB, 1 px, radius 10.
        box->setStyleSheet(QString());
        box->setAttribute(Qt::WA_StyledBackground, false);
        ViewStyle* look = ViewStyle::of(box);
        look->setBackgroundColor(AppColors::white());
        look->setBorderColor(AppColors::fromHex(QStringLiteral("#E5E7EB")));
        look->setBorderWidth(1);
        look->setCornerRadius(10);
        box->setFixedHeight(46);
        if (QLayout* row = box->layout())
            row->setContentsMargins(10, 0, 10, 0);
    }
    // Reads fonts and palette from the name field and its caption, so both must already exist
    // here.
    phoneView->phoneTextField->setFont(fullNameTextField->font());
    phoneView->countryCodeLLabel->setFont(fullNameTextField->font());
    phoneView->phoneNumberTitleLabel->setFont(fullNameTitleLabel->font());
    phoneView->phoneNumberTitleLabel->setPalette(fullNameTitleLabel->palette());
    column->addWidget(phoneView);
    column->addSpacing(6);
    addCaption(messageLabel);
    messageTextView = new TextViewWithPlaceholder(page);
    // Pasted text loses its formatting, in line with form(), which reads the message as plain
    // text.
    messageTextView->setAcceptRichText(false);
    messageTextView->setFixedHeight(130);
    column->addWidget(messageTextView);
    column->addSpacing(10);
    sendButton = new CustomButton(page);
    sendButton->setButtonBackground(AppColors::main());
    sendButton->setFixedHeight(50);
    column->addWidget(sendButton);
    column->addSpacing(10);
    orCallUsLabel = new QLabel(page);
    orCallUsLabel->setAlignment(Qt::AlignCenter);
    orCallUsLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    column->addWidget(orCallUsLabel);
    auto* channels = new QHBoxLayout;
    channels->addStretch(1);
    // Icons and names are parallel to the tags of callus(): the entry at index 1 is WhatsApp in
    // all three places. Reordering one means reordering the others.
    const char* icons[] = { "contact-call", "contact-whatsapp", "contact-mail" };
    const QString names[] = { L(QStringLiteral("call")), L(QStringLiteral("contact_whatsapp")),
        L(QStringLiteral("contact_email")) };
    for (int tag = 0; tag < 3; ++tag) {
        auto* button = new QPushButton(page);
        button->setFixedSize(52, 52);
        button->setIcon(ImageAssets::icon(QString::fromLatin1(icons[tag])));
        button->setIconSize(QSize(26, 26));
        button->setAccessibleName(names[tag]);
        // A radius of 26 is half of the 52 px side, which makes the button a circle.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: white; border-radius: 26px; }"));
        // The tag is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, tag] { callus(tag); });
        channels->addWidget(button);
        // Appended in tag order, so a button's index in the list equals its tag.
        channelButtons.append(button);
    }
    channels->addStretch(1);
    column->addLayout(channels);
    column->addStretch(1);

    fullNameTitleLabel->setText(L(QStringLiteral("full_name_title")));
    emailTitleLabel->setText(L(QStringLiteral("email_title")));
    orCallUsLabel->setText(L(QStringLiteral("contact_us_via")));
    messageLabel->setText(L(QStringLiteral("message_title")));
    emailTextField->setPlaceholderText(L(QStringLiteral("email_placeholder")));
    fullNameTextField->setPlaceholderText(L(QStringLiteral("full_name_placeholder")));
    messageTextView->setPlaceholderText(L(QStringLiteral("message_placeholder")));
    sendButton->setText(L(QStringLiteral("send")));
    connect(sendButton, &QPushButton::clicked, this, &ContactusVC::send);

    phoneView->delegate = this;
    // Keeps the country code to the left of the number in right-to-left languages too.
    phoneView->setLayoutDirection(Qt::LeftToRight);
    countryPicker = new CountryPickerView(geometry(), this);
    countryPicker->hide();
    // The starting country, set before showCountry() so that the phone view has a flag and code
    // even without a stored user.
    countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
    countryPicker->delegate = this;
    countryPicker->dataSource = this;
    showCountry();

    if (const std::optional<UserModel>& user = AppUser::shared().userData()) {
        if (user->email)
            emailTextField->setText(*user->email);
        if (user->name)
            fullNameTextField->setText(*user->name);
        // Key and number are used only as a pair; with one of them missing the default country and
        // the empty field stay.
        if (user->phoneKey && user->phoneNumber) {
            countryPicker->setCountryByPhoneCode(*user->phoneKey);
            phoneView->phoneTextField->setText(*user->phoneNumber);
            // Repeats the mirroring, because the selection has changed since the first call.
            showCountry();
        }
    }
}

// Copies the picker's current selection into the phone view. Call it after each change of the
// selection.
void ContactusVC::showCountry()
{
    const Country country = countryPicker->selectedCountry();
    phoneView->countryImageView->setPixmap(country.flagImage(24));
    phoneView->countryCodeLLabel->setText(country.phoneCode);
}

// Takes a snapshot of the fields as typed, without checking them; validate() does that in send().
ContactUsValidation ContactusVC::form() const
{
    const Country country = countryPicker->selectedCountry();
    ContactUsValidation form;
    // An empty code leaves phoneKey unset instead of storing an empty text.
    if (!country.phoneCode.isEmpty())
        form.phoneKey = country.phoneCode;
    form.phoneNumber = phoneView->phoneTextField->text();
    form.fullName = fullNameTextField->text();
    form.email = emailTextField->text();
    form.countryRegion = country.code;
    form.message = messageTextView->toPlainText();
    return form;
}

void ContactusVC::send()
{
    const ContactUsValidation values = form();
    // The result holds either the error or the finished request map.
    const auto result = values.validate();
    if (const auto* failed = std::get_if<MyValidationError>(&result)) {
        ScreenBase::showErrorWithMessage(failed->message());
        return;
    }
    // The return above leaves only the map here; std::get would throw on the other alternative.
    // The form values go along with the map.
    presenter->sendMessage(std::get<QVariantMap>(result), values);
}

void ContactusVC::callus(int tag)
{
    const auto& meta = AppConstants::shared().appMetaData;
    const auto settings = meta ? meta->currentApplicationSettings() : std::nullopt;
    // Without loaded metadata or current settings the buttons do nothing.
    if (!settings)
        return;
    // A channel missing from the settings is skipped quietly, and so is a tag outside 0 to 2.
    switch (tag) {
    case 0:
        if (settings->contactPhone)
            Helper::callPhone(*settings->contactPhone, this);
        return;
    case 1:
        if (settings->contactWhatsapp)
            Helper::openWhatsApp(*settings->contactWhatsapp, this);
        return;
    case 2:
        if (settings->contactEmail)
            Helper::sendMail(*settings->contactEmail);
        return;
    default:
        return;
    }
}

void ContactusVC::didSendMessage()
{
    const QString text = L(QStringLiteral("contact_us_message_sent_successfuly"));
    // The lambda holds its own copy of the text and nothing of the screen, so the toast does not
    // depend on the screen that is popped next.
    Dispatch::main([text] { showToast(ToastTheme::success, QString(), text); });
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void ContactusVC::phoneViewDidTapCountryCode()
{
    countryPicker->showCountriesList(this);
}

void ContactusVC::countryPickerViewDidSelectCountry(CountryPickerView*, const Country&)
{
    // The arguments are not needed: showCountry() reads the selection from the picker itself.
    showCountry();
}
