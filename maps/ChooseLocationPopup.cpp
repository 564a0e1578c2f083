#include "maps/ChooseLocationPopup.h"

#include "app/Helper.h"
#include "maps/AddressesPresenter.h"
#include "maps/LocationTableViewCell.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ListRowHeights.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/TavroButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

ChooseLocationPopup::ChooseLocationPopup(LocationType type)
    : kind(type)
{
}

void ChooseLocationPopup::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    addressesPresenter = new AddressesPresenter(this, this);
    connect(addressesPresenter, &AddressesPresenter::addressesChanged, this,
        &ChooseLocationPopup::reloadRows);

    QWidget* root = view();
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("locationCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#locationCard { background: white; border-top-left-radius: "
                                       "20px; border-top-right-radius: 20px; }"));
    card->setFixedHeight(560);
    outer->addWidget(card);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 20, 16, 24);
    layout->setSpacing(12);

    auto* row = new QHBoxLayout;
    const bool pickup = kind == LocationType::pickup;
    icon = new QLabel(card);
    icon->setFixedSize(28, 28);
    icon->setPixmap(ImageAssets::pixmap(
        pickup ? QStringLiteral("source_location") : QStringLiteral("destination_location"),
        QSize(28, 28)));
    field = new QLineEdit(card);
    field->setPlaceholderText(
        L(pickup ? QStringLiteral("pick_up_hint") : QStringLiteral("drop_off_hint")));
    field->setMinimumHeight(44);
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #F1F2F4; border: none; border-radius: 10px; padding: 0 12px; }"));
    // Only the user's tap opens the search, not the focus a showing window hands out.
    field->setFocusPolicy(Qt::ClickFocus);
    field->installEventFilter(this);
    row->addWidget(icon);
    row->addWidget(field, 1);
    layout->addLayout(row);

    table = new QListWidget(card);
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    layout->addWidget(table, 1);
    ListRowHeights::keepFitted(table, 56);
    RefreshControl* refresher = RefreshControl::attach(table);
    connect(refresher, &RefreshControl::valueChanged, this, &ChooseLocationPopup::refresh);
    connect(table, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { selectRow(table->row(item)); });

    confirm = new TavroButton(card);
    confirm->setText(L(pickup ? QStringLiteral("confirm_pick_up_button_title")
                              : QStringLiteral("confirm_drop_off_button_title")));
    confirm->setMinimumHeight(50);
    confirm->setBackgroundColor(AppColors::main());
    confirm->setTitleColor(Qt::white);
    confirm->setFont(AppFont::font(AppFont::Weight::bold, 16));
    layout->addWidget(confirm);

    reloadRows();
    refresh();
}

bool ChooseLocationPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)) {
        openAutocomplete();
        return event->type() == QEvent::MouseButtonPress;
    }
    return BasePopupVC::eventFilter(watched, event);
}

void ChooseLocationPopup::refresh()
{
    addressesPresenter->page = 0;
    addressesPresenter->setAddresses({});
    addressesPresenter->requestOnBackgroundQueue(addressesPresenter->page);
}

void ChooseLocationPopup::reloadRows()
{
    if (!table)
        return;
    table->clear();
    auto addRow = [this](LocationTableViewCell* cell) {
        auto* item = new QListWidgetItem(table);
        table->setItemWidget(item, cell);
    };
    auto* mapRow = new LocationTableViewCell;
    mapRow->addressTitleLabel()->setText(L(QStringLiteral("select_address_from_map")));
    mapRow->addressCaptionLabel()->hide();
    addRow(mapRow);
    for (int i = 0; i < addressesPresenter->addresses().size(); ++i) {
        auto* cell = new LocationTableViewCell;
        addressesPresenter->configureCell(cell, i);
        addRow(cell);
    }
    ListRowHeights::fit(table, 56);
}

void ChooseLocationPopup::selectRow(int row)
{
    if (row == 0) {
        if (ChooseLocationPopupDelegate* d = locationDelegate())
            d->didTapChooseFromMap(kind);
        return;
    }
    // The list may have been emptied by a refresh while its old rows were shown.
    const int index = row - 1;
    if (index < 0 || index >= addressesPresenter->addresses().size())
        return;
    editAddress(addressesPresenter->addresses().at(index));
}

void ChooseLocationPopup::editAddress(const AddressModel& address)
{
    if (!address.latitude || !address.longitude)
        return;
    if (ChooseLocationPopupDelegate* d = locationDelegate())
        d->didChooseLocation(Location(*address.latitude, *address.longitude), kind,
            address.description.value_or(QString()));
}

void ChooseLocationPopup::didLoadAddresses(int count)
{
    if (count > 0) {
        TableViewEmptyState::setEmptyView(table, std::nullopt);
        TableViewEmptyState::setShowsSeparators(table, false);
    } else {
        TableViewEmptyState::showEmptyState(
            table, CustomAPIError::NoAddresses, AppColors::background());
    }
    TableViewEmptyState::reloadOnMainQueue(table);
}

void ChooseLocationPopup::showApiError(const CustomAPIError& error)
{
    TableViewEmptyState::showEmptyState(table, error, AppColors::background());
    TableViewEmptyState::reloadOnMainQueue(table);
}

void ChooseLocationPopup::didDeleteAddress(int) { }

void ChooseLocationPopup::confirmAddressDeletion(int) { }

void ChooseLocationPopup::didChooseLocation(
    const Location& location, LocationType type, const QString& address)
{
    if (ChooseLocationPopupDelegate* d = locationDelegate())
        d->didChooseLocation(location, type, address);
}

void ChooseLocationPopup::openAutocomplete()
{
    field->clearFocus();
    Helper::presentPlaceAutocomplete(this);
}

void ChooseLocationPopup::reportPlace(const PlaceDetails& place)
{
    // A form that takes searched places itself sets the point through its map point picker,
    // opened at the place; any other form takes the place's point as it is.
    if (auto* places = dynamic_cast<FetchPlaceDelegate*>(delegate.data())) {
        places->didFetchPlace(place);
        return;
    }
    if (ChooseLocationPopupDelegate* d = locationDelegate())
        d->didChooseLocation(
            Location(place.coordinate), kind, place.formattedAddress.value_or(QString()));
}

void ChooseLocationPopup::didAutocompleteWith(
    PlaceAutocompleteViewController* screen, const PlaceDetails& place)
{
    QPointer<ChooseLocationPopup> self(this);
    screen->dismiss(true, [self, place] {
        if (self)
            self->reportPlace(place);
    });
}

void ChooseLocationPopup::didFailAutocompleteWithError(
    PlaceAutocompleteViewController*, const QString&)
{
}

void ChooseLocationPopup::wasCancelled(PlaceAutocompleteViewController* screen)
{
    screen->dismiss(true);
}

void ChooseLocationPopup::didRequestAutocompletePredictions(PlaceAutocompleteViewController*)
{
    networkActivity = true;
}

void ChooseLocationPopup::didUpdateAutocompletePredictions(PlaceAutocompleteViewController*)
{
    networkActivity = false;
}

void ChooseLocationPopup::didFetchPlace(const PlaceDetails& place)
{
    QPointer<ChooseLocationPopup> self(this);
    if (ViewController* shown = presentedViewController())
        shown->dismiss(true, [self, place] {
            if (self)
                self->reportPlace(place);
        });
    else
        reportPlace(place);
}
