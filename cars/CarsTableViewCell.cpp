/*
 * Builds one row of the car list and fills it from a car held by the presenter. The constructor
 * makes the widgets and then calls awakeFromNib(), which sets the fixed texts and puts the radio
 * into the shared group; configure() can run again later to show another car in the same row. Taps
 * on the buttons and the radio go to the delegate with the cell itself, not a car, so the receiver
 * has to work out the row. The cell keeps no copy of the car.
 */
#include "cars/CarsTableViewCell.h"

#include "cars/CarsTableViewCellDelegate.h"
#include "cars/core/CarsPresenter.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/ImageView.h"
#include "ui/KVXCheckBox.h"
#include "ui/KVXCheckBoxGroup.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The line icon drawn for the box it fills (and at twice that for sharp edges), not
// stretched up from its own 24 px.
QImage carIcon()
{
    const int side = 84;
    // Asked for at 168 x 168 pixels and marked as ratio 2, the icon counts as 84 x 84. In the 84 x
    // 64 image view its width then fits exactly and the extra height is cropped.
    QImage icon = ImageAssets::image(QStringLiteral("car"), QSize(side, side) * 2);
    icon.setDevicePixelRatio(2);
    return icon;
}
} // namespace

CarsTableViewCell::CarsTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    setObjectName(QStringLiteral("carsCell"));
    // A plain widget subclass does not paint a style sheet background without this attribute. The
    // #carsCell selector below keeps the white card style off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#carsCell { background: white; border-radius: 14px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    carInfoLabel = new QLabel(this);
    carInfoLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    carInfoLabel->setStyleSheet(QStringLiteral("color: #64748B;"));
    verfiedImageView = new QLabel(QStringLiteral("✔"), this);
    verfiedImageView->setObjectName(QStringLiteral("verfiedImageView"));
    verfiedImageView->setFixedSize(22, 22);
    verfiedImageView->setAlignment(Qt::AlignCenter);
    // The radius is half of the fixed 22 px side, which makes the badge a circle; change the two
    // together.
    verfiedImageView->setStyleSheet(QStringLiteral("background: #22C55E; color: white;"
                                                   " border-radius: 11px; font-size: 12px;"));
    radioCheckBox = new KVXCheckBox(this);
    radioCheckBox->setObjectName(QStringLiteral("radioCheckBox"));
    radioCheckBox->setFixedSize(26, 26);
    radioCheckBox->setTintColor(AppColors::main());
    top->addWidget(radioCheckBox);
    top->addWidget(carInfoLabel, 1);
    top->addWidget(verfiedImageView);
    column->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    carImageView = new ImageView(this);
    carImageView->setFixedSize(84, 64);
    carImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    carModelWithPlateNumberLabel = new QLabel(this);
    // Wrapping makes the cell's height depend on its width, which is why
    // CarsViewController::fitRowHeights() asks for heightForWidth().
    carModelWithPlateNumberLabel->setWordWrap(true);
    carModelWithPlateNumberLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    carCategoryLabel = new QLabel(this);
    carCategoryLabel->setObjectName(QStringLiteral("carCategoryLabel"));
    carCategoryLabel->setFont(AppFont::font(AppFont::Weight::medium, 14));
    carCategoryLabel->setStyleSheet(QStringLiteral("color: #3DA0D8;"));
    carSeatsLabel = new QLabel(this);
    carSeatsLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    carSeatsLabel->setStyleSheet(QStringLiteral("color: #64748B;"));
    texts->addWidget(carModelWithPlateNumberLabel);
    texts->addWidget(carCategoryLabel);
    texts->addWidget(carSeatsLabel);
    middle->addWidget(carImageView);
    middle->addLayout(texts, 1);
    column->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    editCategoryButton = new QPushButton(this);
    editCategoryButton->setObjectName(QStringLiteral("editCategoryButton"));
    deleteButton = new QPushButton(this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    editCategoryButton->setStyleSheet(QStringLiteral("QPushButton { background: #E0F2FE;"
                                                     " color: #0369A1; border: none;"
                                                     " border-radius: 10px; padding: 8px; }"));
    deleteButton->setStyleSheet(QStringLiteral("QPushButton { background: #FEE2E2; color: #B91C1C;"
                                               " border: none; border-radius: 10px;"
                                               " padding: 8px; }"));
    // The equal stretch gives both buttons half of the row, however long their translated texts
    // are.
    for (QPushButton* button : { editCategoryButton.data(), deleteButton.data() }) {
        button->setFont(AppFont::font(AppFont::Weight::medium, 14));
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);

    // The delegate is read at the click, not at the connection, so it may be set after
    // construction, and a tap without one does nothing.
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->deleteCarTapped(this);
    });
    connect(editCategoryButton, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->editCategoryTapped(this);
    });
    // Comes last because it uses the buttons, label and radio made above. Called from a
    // constructor, it runs this class's version even if a subclass overrides it.
    awakeFromNib();
}

KVXCheckBoxGroup& CarsTableViewCell::carsRadioGroup()
{
    // Created on the first call and kept until the program ends, so the group outlives the rows
    // and the screens that use it.
    static const std::shared_ptr<KVXCheckBoxGroup> group = KVXCheckBoxGroup::create();
    return *group;
}

void CarsTableViewCell::awakeFromNib()
{
    BaseTableViewCell::awakeFromNib();
    radioCheckBox->delegate = this;
    joinRadioGroup();
    editCategoryButton->setText(L(QStringLiteral("edit_car_category")));
    deleteButton->setText(L(QStringLiteral("delete_car_button_title")));
    carInfoLabel->setText(L(QStringLiteral("car_info_title")));
    radioCheckBox->setAccessibleName(L(QStringLiteral("default_car")));
}

void CarsTableViewCell::joinRadioGroup()
{
    KVXCheckBoxGroup& group = carsRadioGroup();
    // A list may hold no default car, so the group must accept that no radio is on.
    group.setMustHaveSelection(false);
    // Keeps the radio from being added twice if awakeFromNib() runs again.
    if (!group.contains(radioCheckBox))
        group.addCheckBoxToGroup(radioCheckBox);
}

void CarsTableViewCell::configure(int index, const CarsPresenter& presenter)
{
    // An index outside the list leaves the row showing what it showed before.
    if (index < 0 || index >= presenter.listItems.size())
        return;
    const CarsModel& car = presenter.listItems.at(index);
    // A car without a category gets an empty text, which also clears the one left by the row's
    // previous car. It is set early because the accessible name below reads it back from the
    // label.
    carCategoryLabel->setText(car.carCategory ? car.carCategory->displayName() : QString());
    const QString plate = car.plateNumber.value_or(QString());
    BidiText::setLine(
        carModelWithPlateNumberLabel, CarsModel::displayTitlePattern(), car.displayTitleParts(), 2);
    // What a screen reader says for the row: the car, its plate and its category; the
    // buttons and the radio speak for themselves.
    const QString colour = car.carColor ? car.carColor->displayName() : QString();
    // Trimming drops the space left when a part is missing: "Sedan" with no colour gives "Sedan "
    // and then "Sedan".
    const QString name = QStringLiteral("%1 %2").arg(car.pickerName(), colour).trimmed();
    // One arg() call with three values fills the places in a single pass, so a "%2" inside a name
    // would not be taken for a place.
    setAccessibleName(L(QStringLiteral("car_row_description_%1_%2_%3"))
                          .arg(name, plate, carCategoryLabel->text()));
    carSeatsLabel->setText(Lplural(QStringLiteral("%d_seats"), car.seatCount.value_or(0)));
    // A car whose verified flag is missing counts as not verified.
    verfiedImageView->setVisible(car.verified.value_or(false));
    radioCheckBox->setOn(car.isDefault.value_or(false), false, false);
    const QString photo = car.carPhoto.value_or(QString());
    // QUrl returns the scheme in lower case, so "HTTPS" passes too, while a bare path such as
    // "photos/1.jpg" has no scheme and gets the icon. Both branches set an image, so a reused row
    // does not keep the last car's photo.
    if (QUrl(photo).scheme().startsWith(u"http"))
        carImageView->setImage(photo, QStringLiteral("car"));
    else
        carImageView->setImage(carIcon()); // no address to load
}

// Passes the tap on without changing the car. The radio follows the stored isDefault the next time
// configure() runs.
void CarsTableViewCell::didTap(KVXCheckBox*)
{
    if (delegate)
        delegate->defaultCarTapped(this);
}
