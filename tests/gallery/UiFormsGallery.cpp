// The shared form controls: check boxes and option rows, the list picker, the phone
// field and its country list, text fields, buttons, labels and image views.
#include "tests/gallery/Gallery.h"

#include "devserver/DevServer.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CheckBox.h"
#include "ui/CountryPickerView.h"
#include "ui/CricleCheckBox.h"
#include "ui/CustomButton.h"
#include "ui/CustomImageView.h"
#include "ui/CustomTextFieldView.h"
#include "ui/DropDownView.h"
#include "ui/GenderView.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/MainButtonWithImage.h"
#include "ui/MainCheckBox.h"
#include "ui/MainRateView.h"
#include "ui/MirroringLabel.h"
#include "ui/OptionCellView.h"
#include "ui/PhoneView.h"
#include "ui/RoundedImageView.h"
#include "ui/TavroButtonWithEdgeInsets.h"
#include "ui/TavroButtonWithImage.h"
#include "ui/TavroImageView.h"
#include "ui/TextViewWithEdgeInsets.h"
#include "ui/TextViewWithPlaceholder.h"
#include "ui/TwoColorVerticalView.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

namespace {

// A sample city of the local server, as the sign-up form offers it.
struct SampleCity : PickerDisplayable {
    qint64 cityId = 0;
    QString cityName;
    // The interface allows an item without an id, but a sample city returns one in every case,
    // with 0 if the fixture gave none.
    std::optional<qint64> id() const override { return cityId; }
    QString name() const override { return cityName; }
};

// Reads the city list out of the server's fixture reply. Each step of the JSON chain turns a
// missing or mistyped part into an empty object or array, so a fixture without cities ends as an
// empty list and not as an error.
QList<AnyPickerItem> sampleCities(GalleryContext& gallery)
{
    const DevReply reply = gallery.server().fixtureReply(QStringLiteral("MetaData/GetAll"));
    const QJsonArray cities = QJsonDocument::fromJson(reply.body)
                                  .object()
                                  .value(QStringLiteral("model"))
                                  .toObject()
                                  .value(QStringLiteral("cities"))
                                  .toArray();
    // The language is read once for the whole list and decides between the NameLT and Name fields.
    // The names are fixed when the list is built, so a later change of language needs a new list.
    const bool arabic = L102Language::isArabic();
    QList<AnyPickerItem> items;
    for (const QJsonValue& value : cities) {
        const QJsonObject city = value.toObject();
        SampleCity c;
        c.cityId = city.value(QStringLiteral("Id")).toInteger();
        c.cityName
            = city.value(arabic ? QStringLiteral("NameLT") : QStringLiteral("Name")).toString();
        items.append(AnyPickerItem(c));
    }
    return items;
}

// The colour goes through the palette's WindowText role, which QLabel uses for its text. The
// palette is copied, changed and set back, so the other roles stay as they were.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(AppFont::font(AppFont::Weight::semiBold, 13));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, AppColors::fromHex(QStringLiteral("#64748B")));
    label->setPalette(p);
    return label;
}

// Callers fetch the layout with page->layout() and cast it statically to QVBoxLayout, so the
// layout made here must stay of that type. No stretch is added; an entry that wants one has to add
// it.
QWidget* column(int spacing = 12)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return page;
}

// A template because setOn() belongs to the box classes and not to QWidget. The box is returned so
// that the call can stand inside addWidget().
template <typename Box> Box* sized(Box* box, int side, bool on)
{
    box->setFixedSize(side, side);
    box->setOn(on);
    return box;
}

// A form that hosts the phone field with its own country picker.
class PhoneFieldPage : public ViewController {
protected:
    void viewDidLoad() override
    {
        // A child widget fills itself with its palette's Window colour only when this flag is on;
        // without it the grey set below would not show.
        setAutoFillBackground(true);
        QPalette grey = palette();
        grey.setColor(QPalette::Window, QColor(0xF4, 0xF5, 0xF7));
        setPalette(grey);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(16);
        phone = new PhoneView(this);
        // The first field is pinned to left to right. The second gets no direction of its own and
        // follows the page, so in a right-to-left language the two show both arrangements.
        phone->setLayoutDirection(Qt::LeftToRight);
        layout->addWidget(phone);
        auto* second = new PhoneView(this);
        layout->addWidget(second);
        layout->addStretch(1);
        // The picker is kept as a member because the UiForms_CountryList entry opens its list
        // later. The phone code has to be set before selectedCountry() is read, otherwise the
        // field would show the picker's starting choice.
        picker = std::make_unique<CountryPickerView>(rect());
        picker->setCountryByPhoneCode(QStringLiteral("+966"));
        show(phone, picker->selectedCountry());
        phone->phoneTextField->setText(QStringLiteral("551234567"));
        // This picker only looks up the second country. It can be a local object, since show() has
        // put the flag and code into the labels before it goes out of scope.
        CountryPickerView other;
        other.setCountryByPhoneCode(QStringLiteral("+20"));
        show(second, other.selectedCountry());
    }

public:
    // Null until viewDidLoad() has run. The page owns the picker and deletes it along with itself.
    std::unique_ptr<CountryPickerView> picker;
    QPointer<PhoneView> phone;

private:
    // The name hides QWidget::show() inside this class: a call of show() through a PhoneFieldPage
    // finds this helper, while a QWidget pointer still reaches the usual one.
    static void show(PhoneView* view, const Country& country)
    {
        view->countryImageView->setPixmap(country.flagImage(24));
        view->countryCodeLLabel->setText(country.phoneCode);
    }
};

// An empty controller whose only job is to give the list picker something to be presented on.
class PickerHost : public ViewController { };

// The widget passed as made has to be a ViewController, because it presents the popup. Both
// callers pass the PickerHost that their entry's first function created.
void openPicker(QWidget* made, GalleryContext& gallery, PickerSelectionMode mode)
{
    auto* host = qobject_cast<ViewController*>(made);
    auto* popup = new ListPickerPopup;
    const QList<AnyPickerItem> cities = sampleCities(gallery);
    QList<AnyPickerItem> chosen;
    // constFirst() needs a non-empty list, hence the check. In multiple mode a third city is
    // chosen too if there is one: with four cities the choice is index 0 and 2, so an unchosen row
    // lies between two chosen ones. With two cities only the first is chosen.
    if (!cities.isEmpty())
        chosen << cities.constFirst();
    if (mode == PickerSelectionMode::multiple && cities.size() > 2)
        chosen << cities.at(2);
    // The items are the same cities in both modes; only the type changes, city for single and area
    // for multiple. The config is filled in before present(), so the popup has its data by the
    // time it is shown.
    popup->config = PickerConfig { cities, chosen, mode,
        mode == PickerSelectionMode::single ? PickerType::city : PickerType::area };
    popup->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    host->present(popup, true);
}

} // namespace

TAVRO_GALLERY({ "UiForms_CheckBoxes", [](GalleryContext&) {
                   QWidget* page = column();
                   auto* layout = static_cast<QVBoxLayout*>(page->layout());
                   layout->addWidget(caption(QStringLiteral("KVXCheckBox"), page));
                   auto* boxes = new QHBoxLayout;
                   boxes->setSpacing(18);
                   boxes->addWidget(sized(new MainCheckBox, 28, false));
                   boxes->addWidget(sized(new MainCheckBox, 28, true));
                   boxes->addWidget(sized(new CricleCheckBox, 28, false));
                   boxes->addWidget(sized(new CricleCheckBox, 28, true));
                   auto* plain = new KVXCheckBox;
                   plain->setBoxType(KVXCheckBox::BoxType::square);
                   plain->setBoxCornerRadius(3);
                   boxes->addWidget(sized(plain, 28, true));
                   boxes->addWidget(sized(new KVXCheckBox, 28, true));
                   auto* hidden = new KVXCheckBox;
                   hidden->hideBox = true;
                   boxes->addWidget(sized(hidden, 28, true));
                   boxes->addStretch(1);
                   layout->addLayout(boxes);
                   // Bare samples, without captions of their own: named for a reader
                   // as the sample's caption names them.
                   for (int i = 0; i < boxes->count(); ++i) {
                       // The stretch counts as a layout item too, but its widget() is null, which
                       // this check skips. Seven boxes and the stretch make i run from 0 to 7, and
                       // the last box gets number 7. The numbers count through the row and do not
                       // restart for each class: the first CricleCheckBox is number 3.
                       if (QWidget* box = boxes->itemAt(i)->widget())
                           box->setAccessibleName(
                               QStringLiteral("%1 %2")
                                   .arg(QString::fromLatin1(box->metaObject()->className()))
                                   .arg(i + 1));
                   }

                   layout->addWidget(caption(QStringLiteral("OptionCellView"), page));
                   auto* options = new QWidget(page);
                   options->setAutoFillBackground(true);
                   QPalette white = options->palette();
                   white.setColor(QPalette::Window, Qt::white);
                   options->setPalette(white);
                   auto* rows = new QVBoxLayout(options);
                   rows->setContentsMargins(0, 0, 0, 0);
                   rows->setSpacing(0);
                   const QStringList reasons { L(QStringLiteral("source")),
                       L(QStringLiteral("destination")), L(QStringLiteral("sort by")) };
                   for (int i = 0; i < reasons.size(); ++i) {
                       auto* row = new OptionCellView(options);
                       row->nameLabel->setText(reasons.at(i));
                       // Only the middle of the three rows is selected, so it is seen with an
                       // unselected neighbour on each side.
                       row->setSelected(i == 1);
                       rows->addWidget(row);
                   }
                   layout->addWidget(options);

                   layout->addWidget(caption(QStringLiteral("CheckBox"), page));
                   auto* radios = new QHBoxLayout;
                   auto* off = new CheckBox;
                   // The boxes are made in code and not loaded from a nib, so this set-up step is
                   // called by hand.
                   off->awakeFromNib();
                   auto* on = new CheckBox;
                   on->awakeFromNib();
                   // Passing the box as its own sender stands in for a tap, so this one is seen
                   // next to the untouched first.
                   on->buttonClickedWithSender(on);
                   off->setAccessibleName(QStringLiteral("CheckBox 1"));
                   on->setAccessibleName(QStringLiteral("CheckBox 2"));
                   radios->addWidget(off);
                   radios->addWidget(on);
                   radios->addStretch(1);
                   layout->addLayout(radios);

                   layout->addWidget(caption(QStringLiteral("TwoColorVerticalView"), page));
                   auto* bands = new TwoColorVerticalView(page);
                   bands->bottomColor = AppColors::fromHex(QStringLiteral("#E2E8F0"));
                   bands->setFixedHeight(60);
                   layout->addWidget(bands);

                   layout->addWidget(caption(QStringLiteral("GenderView"), page));
                   auto* gender = new GenderView(page);
                   gender->updateSelection();
                   layout->addWidget(gender);
                   return page;
               } });

TAVRO_GALLERY({ "UiForms_PhoneView", [](GalleryContext&) { return new PhoneFieldPage; } });

TAVRO_GALLERY({ "UiForms_CountryList", [](GalleryContext&) { return new PhoneFieldPage; },
    [](QWidget* made, GalleryContext&) {
        // The cast holds because the entry's first function made this very page. The picker is
        // created in viewDidLoad(), so this step must run after the page has loaded.
        auto* page = static_cast<PhoneFieldPage*>(made);
        page->picker->showCountriesList(page);
    } });

// The host is made first and the popup opened in the second function, since presenting needs an
// existing controller.
TAVRO_GALLERY({ "UiForms_ListPickerPopup_single", [](GalleryContext&) { return new PickerHost; },
    [](QWidget* made, GalleryContext& gallery) {
        openPicker(made, gallery, PickerSelectionMode::single);
    } });

TAVRO_GALLERY({ "UiForms_ListPickerPopup_multiple", [](GalleryContext&) { return new PickerHost; },
    [](QWidget* made, GalleryContext& gallery) {
        openPicker(made, gallery, PickerSelectionMode::multiple);
    } });

TAVRO_GALLERY({ "UiForms_TextFields", [](GalleryContext&) {
                   QWidget* page = column();
                   auto* layout = static_cast<QVBoxLayout*>(page->layout());
                   layout->addWidget(caption(QStringLiteral("CustomTextFieldView"), page));
                   auto* password = new CustomTextFieldView(page);
                   password->setUpAsPasswordField();
                   password->textField->setText(QStringLiteral("secret12"));
                   password->textField->setAccessibleName(L(QStringLiteral("password_title")));
                   layout->addWidget(password);
                   auto* shown = new CustomTextFieldView(page);
                   shown->setUpAsPasswordField();
                   shown->textField->setText(QStringLiteral("secret12"));
                   shown->textField->setAccessibleName(L(QStringLiteral("password_title")));
                   // Both password fields hold the same text. Calling iconTapped() stands in for a
                   // tap on the icon, so the second field appears in its other state next to the
                   // first.
                   shown->iconTapped();
                   layout->addWidget(shown);
                   auto* price = new CustomTextFieldView(page);
                   price->textField->setText(QStringLiteral("45"));
                   price->textField->setAccessibleName(L(QStringLiteral("expected_price")));
                   price->suffixLabel->setText(L(QStringLiteral("SAR")));
                   layout->addWidget(price);
                   auto* distance = new CustomTextFieldView(page);
                   distance->textField->setPlaceholderText(QStringLiteral("0"));
                   distance->suffixLabel->setText(L(QStringLiteral("KM")));
                   layout->addWidget(distance);
                   return page;
               } });

TAVRO_GALLERY({ "UiForms_DropDownAndTextViews", [](GalleryContext&) {
                   QWidget* page = column();
                   auto* layout = static_cast<QVBoxLayout*>(page->layout());
                   layout->addWidget(caption(QStringLiteral("DropDownView"), page));
                   auto* from = new DropDownView(page);
                   from->dropDownType = DropDownType::source;
                   // configureTitle() takes no argument, so the type must be set first for the
                   // title to fit it.
                   from->configureTitle();
                   from->items = NameModels { NameModel::make(L102Language::isArabic()
                                                      ? QString::fromUtf8("الرياض")
                                                      : QStringLiteral("Riyadh")),
                       NameModel::make(L102Language::isArabic() ? QString::fromUtf8("جدة")
                                                                : QStringLiteral("Jeddah")) };
                   // The items are assigned to a plain member, so the shown text is refreshed by
                   // hand afterwards. The second drop-down gets no items and is left with its
                   // title.
                   from->updateSelectedText();
                   layout->addWidget(from);
                   auto* to = new DropDownView(page);
                   to->dropDownType = DropDownType::destination;
                   to->configureTitle();
                   layout->addWidget(to);

                   layout->addWidget(caption(QStringLiteral("TextViewWithPlaceholder"), page));
                   auto* notes = new TextViewWithPlaceholder(page);
                   notes->setPlaceholderText(L(QStringLiteral("gender_title")));
                   notes->setFixedHeight(110);
                   layout->addWidget(notes);
                   QLabel* textCaption = caption(QStringLiteral("TextViewWithEdgeInsets"), page);
                   layout->addWidget(textCaption);
                   auto* text = new TextViewWithEdgeInsets(page);
                   text->setPlainText(L(QStringLiteral("phone_number_title")));
                   text->setFixedHeight(90);
                   // The buddy link ties the caption to the text view, so assistive tools can read
                   // the caption as its name. That is why this caption is kept in a variable.
                   textCaption->setBuddy(text);
                   layout->addWidget(text);
                   return page;
               } });

TAVRO_GALLERY(
    { "UiForms_Buttons", [](GalleryContext&) {
         QWidget* page = column(10);
         auto* layout = static_cast<QVBoxLayout*>(page->layout());
         layout->addWidget(caption(QStringLiteral("CustomButton"), page));
         auto* main = new CustomButton(L(QStringLiteral("ok")), page);
         main->setButtonBackground(AppColors::main());
         layout->addWidget(main);
         auto* top = new CustomButton(L(QStringLiteral("Male")), page);
         top->setButtonBackground(AppColors::navy());
         top->setCornerPosition(1);
         top->setButtonHeightRatio(0.06);
         layout->addWidget(top);

         layout->addWidget(caption(QStringLiteral("TavroButtonWithEdgeInsets"), page));
         auto* insets = new TavroButtonWithEdgeInsets(L(QStringLiteral("sort by")), page);
         // The row's stretch takes the spare width, so the button keeps its own size; placed
         // straight in the column it could be drawn out across the page.
         auto* insetRow = new QHBoxLayout;
         insetRow->addWidget(insets);
         insetRow->addStretch(1);
         layout->addLayout(insetRow);

         layout->addWidget(
             caption(QStringLiteral("MainButtonWithImage / TavroButtonWithImage"), page));
         auto* imageRow = new QHBoxLayout;
         auto* withImage = new MainButtonWithImage(page);
         withImage->setText(L(QStringLiteral("destination")));
         withImage->setImage(ImageAssets::pixmap(QStringLiteral("car"), QSize(20, 20)));
         withImage->imageTintColor = AppColors::main();
         // The tint colour is a plain member, so layoutSubviews() is called by hand once text,
         // image and colour are all in place. An earlier call would miss what is set after it.
         withImage->layoutSubviews();
         withImage->setFixedHeight(40);
         imageRow->addWidget(withImage);
         auto* tinted = new TavroButtonWithImage(page);
         tinted->setImage(ImageAssets::pixmap(QStringLiteral("home"), QSize(24, 24)));
         tinted->setAccessibleName(QStringLiteral("TavroButtonWithImage"));
         imageRow->addWidget(tinted);
         auto* imageView = new TavroImageView(page);
         imageView->setImage(ImageAssets::pixmap(QStringLiteral("profile"), QSize(28, 28)));
         imageRow->addWidget(imageView);
         imageRow->addStretch(1);
         layout->addLayout(imageRow);

         layout->addWidget(caption(QStringLiteral("MainRateView"), page));
         auto* stars = new QWidget(page);
         stars->setFixedHeight(24);
         // The rate view works on a plain holder widget, and it is the holder that goes into the
         // column with a fixed height. The star size is set before awakeFromNib() and the rating
         // after it; 3.5 puts a fraction of a star into the sample.
         auto* rate = new MainRateView(stars);
         rate->setStarsize(20);
         rate->awakeFromNib();
         rate->setRating(3.5);
         layout->addWidget(stars);

         layout->addWidget(caption(QStringLiteral("MirroringLabel"), page));
         auto* mirrored = new QLabel(L(QStringLiteral("phone_number_title")), page);
         setViewTag(mirrored, -1);
         mirrored->setAlignment(Qt::AlignCenter);
         new MirroringLabel(mirrored);
         layout->addWidget(mirrored);

         layout->addWidget(caption(QStringLiteral("RoundedImageView / CustomImageView"), page));
         auto* avatars = new QHBoxLayout;
         // Kind 0 is a RoundedImageView on the main colour, kind 1 a CustomImageView on navy. Both
         // start as the same plain QLabel, and the class under test is applied once size, palette
         // and picture are set.
         for (int kind = 0; kind < 2; ++kind) {
             auto* avatar = new QLabel(page);
             avatar->setFixedSize(64, 64);
             avatar->setAutoFillBackground(true);
             QPalette p = avatar->palette();
             p.setColor(QPalette::Window, kind ? AppColors::navy() : AppColors::main());
             avatar->setPalette(p);
             avatar->setAlignment(Qt::AlignCenter);
             avatar->setPixmap(ImageAssets::tinted(
                 ImageAssets::pixmap(QStringLiteral("profile"), QSize(34, 34)), Qt::white));
             if (kind)
                 new CustomImageView(avatar);
             else
                 new RoundedImageView(avatar);
             avatars->addWidget(avatar);
         }
         avatars->addStretch(1);
         layout->addLayout(avatars);
         return page;
     } });
