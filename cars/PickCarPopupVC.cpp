/*
 * Builds the fare picker as a card at the bottom of the screen and passes what the user does there
 * to the presenter. viewDidLoad creates the widgets, connects them and then asks for fares; the
 * fares come back through didLoadCategories, which redraws the list. A tapped row goes through
 * selectRow to the presenter, and the reserve button goes to the presenter's confirm. The payment
 * method is held by the presenter, its request model and the payment row, and didChoosePaymentType
 * updates the three together.
 */
#include "cars/PickCarPopupVC.h"

#include "app/Coordinator.h"
#include "cars/CarCategoryTableViewCell.h"
#include "cars/core/PickCarPopupPresenter.h"
#include "cars/core/PickCarPopupVCDelegate.h"
#include "net/CustomAPIError.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TableViewEmptyState.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

PickCarPopupVC::PickCarPopupVC(std::shared_ptr<PreboookingRequestModel> model)
{
    // The request object is shared, not copied, so a payment type stored through the presenter's
    // model is seen by others that hold the same request.
    presenter = std::make_unique<PickCarPopupPresenter>(this, std::move(model));
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

// Defaulted here because the header only forward-declares PickCarPopupPresenter, and the
// unique_ptr needs the complete type to delete it.
PickCarPopupVC::~PickCarPopupVC() = default;

void PickCarPopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    QWidget* root = view();
    auto* card = new QWidget(root);
    ViewStyle* cardStyle = ViewStyle::of(card);
    cardStyle->setBackgroundColor(AppColors::background());
    cardStyle->setCornerRadius(20);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 14, 0, 18);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 0, 12, 0);
    backButton = new QPushButton(card);
    // The back arrow points to where the reading starts.
    QPixmap back = ImageAssets::pixmap(QStringLiteral("back"), QSize(44, 44));
    // Scaling x by -1 mirrors the arrow left to right and leaves its height as it is.
    if (layoutDirection() == Qt::RightToLeft)
        back = back.transformed(QTransform().scale(-1, 1));
    backButton->setIcon(QIcon(back));
    backButton->setIconSize(QSize(22, 22));
    backButton->setFlat(true);
    backButton->setFixedSize(36, 36);
    backButton->setAccessibleName(L(QStringLiteral("Back")));
    auto* title = new QLabel(L(QStringLiteral("choose_car_category")), card);
    title->setFont(AppFont::font(AppFont::Weight::bold, 17));
    title->setAlignment(Qt::AlignCenter);
    header->addWidget(backButton);
    header->addWidget(title, 1);
    // Balances the 36 wide back button on the other side, so that the title is centred on the card
    // and not just on the space left beside the button.
    header->addSpacing(36);
    column->addLayout(header);

    carTableView = new QListWidget(card);
    setupTableView();
    column->addWidget(carTableView, 1);

    paymentView = new QWidget(card);
    ViewStyle* paymentStyle = ViewStyle::of(paymentView);
    paymentStyle->setBackgroundColor(AppColors::white());
    paymentStyle->setCornerRadius(12);
    paymentView->setCursor(Qt::PointingHandCursor);
    paymentView->setFixedHeight(52);
    auto* paymentRow = new QHBoxLayout(paymentView);
    paymentRow->setContentsMargins(14, 6, 14, 6);
    paymentTypeIcon = new QLabel(paymentView);
    paymentTypeIcon->setFixedSize(28, 28);
    paymentTypeLabel = new QLabel(paymentView);
    paymentTypeLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    auto* chevron = new QLabel(paymentView);
    chevron->setPixmap(
        ImageAssets::pixmap(layoutDirection() == Qt::RightToLeft ? QStringLiteral("left-arrow")
                                                                 : QStringLiteral("right-arrow"),
            QSize(16, 16)));
    paymentRow->addWidget(paymentTypeIcon);
    paymentRow->addWidget(paymentTypeLabel, 1);
    paymentRow->addWidget(chevron);
    // The row is a plain QWidget without a clicked signal, so its mouse events are watched in
    // eventFilter instead.
    paymentView->installEventFilter(this);
    auto* paymentBox = new QHBoxLayout;
    paymentBox->setContentsMargins(16, 0, 16, 0);
    paymentBox->addWidget(paymentView);
    column->addLayout(paymentBox);
    // Writes to both payment labels, so it has to come after they are created.
    showPaymentType(presenter->paymentMethod);

    reserveButton = new QPushButton(card);
    reserveButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    reserveButton->setMinimumHeight(48);
    reserveButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                                "border-radius: 12px; }")
                                     .arg(AppColors::main().name()));
    auto* reserveBox = new QHBoxLayout;
    reserveBox->setContentsMargins(16, 0, 16, 0);
    reserveBox->addWidget(reserveButton);
    column->addLayout(reserveBox);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch takes up the height the card leaves free and pushes it to the bottom edge: in a
    // root 800 high, the 560 high card starts at 240.
    layout->addStretch(1);
    card->setFixedHeight(560);
    layout->addWidget(card);

    connect(backButton, &QPushButton::clicked, this, [this] { close(); });
    connect(reserveButton, &QPushButton::clicked, this, &PickCarPopupVC::reserveTrip);
    // Qt reports row -1 when the list loses its current row, which is no choice of a fare and is
    // not passed on.
    connect(carTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            selectRow(row);
    });

    // Comes after the list is built and connected, because didLoadCategories works on
    // carTableView.
    presenter->requestFares();
    reserveButton->setText(L(QStringLiteral("reserve_trip")));
}

void PickCarPopupVC::setupTableView()
{
    carTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    carTableView->setFrameShape(QFrame::NoFrame);
    carTableView->setFocusPolicy(Qt::NoFocus);
    // The list's own highlight is made invisible; the chosen row is marked by its cell through
    // setChosen.
    carTableView->setStyleSheet(QStringLiteral("QListWidget { background: transparent; } "
                                               "QListWidget::item:selected { background: "
                                               "transparent; }"));
    carTableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    TableViewEmptyState::setShowsSeparators(carTableView, false);
}

// Handles the release of a tap on the payment row and consumes it; other events go on to the base
// class.
bool PickCarPopupVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == paymentView && event->type() == QEvent::MouseButtonRelease) {
        openPaymentChoice();
        return true;
    }
    return BasePopupWithoutDismissVC::eventFilter(watched, event);
}

// Gives null for a row outside 0 to count - 1, before the list exists, or when the row carries no
// cell of this type, so callers test the result.
CarCategoryTableViewCell* PickCarPopupVC::cellAt(int row) const
{
    if (!carTableView || row < 0 || row >= carTableView->count())
        return nullptr;
    return qobject_cast<CarCategoryTableViewCell*>(
        carTableView->itemWidget(carTableView->item(row)));
}

// Rebuilds the rows from the presenter's categories and puts the mark back on its selected index.
// Signals are blocked meanwhile: otherwise setCurrentRow would run selectRow and report the
// presenter's own choice back to it as a new one.
void PickCarPopupVC::reloadRows()
{
    const QSignalBlocker quiet(carTableView);
    carTableView->clear();
    const std::optional<qsizetype> chosen = presenter->selectedIndex();
    for (qsizetype i = 0; i < presenter->carCategories.size(); ++i) {
        auto* item = new QListWidgetItem(carTableView);
        // The list takes the row height from this hint; the cell placed on the item does not set
        // it.
        item->setSizeHint(QSize(0, CarCategoryTableViewCell::rowHeight));
        auto* cell = new CarCategoryTableViewCell;
        cell->configure(presenter->carCategories.at(i));
        // The list takes ownership of the cell here and deletes it with its row, so cell pointers
        // must not be kept across a reload.
        carTableView->setItemWidget(item, cell);
        if (chosen && *chosen == i) {
            carTableView->setCurrentRow(int(i));
            cell->setChosen(true);
        }
    }
}

// Marks one cell and unmarks the others, then tells the presenter. With three rows and row 1
// chosen, the cells get false, true, false.
void PickCarPopupVC::selectRow(int row)
{
    for (int i = 0; i < carTableView->count(); ++i) {
        if (CarCategoryTableViewCell* cell = cellAt(i))
            cell->setChosen(i == row);
    }
    // After a tap the current row already matches. When the call comes from code it may not, and
    // the blocked signal keeps the move from calling selectRow a second time.
    if (carTableView->currentRow() != row) {
        const QSignalBlocker quiet(carTableView);
        carTableView->setCurrentRow(row);
    }
    presenter->selectCategory(row);
}

void PickCarPopupVC::reserveTrip()
{
    presenter->confirm();
}

void PickCarPopupVC::openPaymentChoice()
{
    Coordinator::openChooseTripPayment(
        presenter->paymentMethod, presenter->coupon, navigationController(), this);
}

void PickCarPopupVC::showPaymentType(TripPaymentTypes type)
{
    paymentTypeLabel->setText(L(TripPaymentTypesInfo::titleKey(type)));
    paymentTypeIcon->setPixmap(
        ImageAssets::pixmap(TripPaymentTypesInfo::imageName(type), QSize(28, 28)));
}

// The count decides between rows and the empty state, while the rows themselves are drawn from the
// presenter's list.
void PickCarPopupVC::didLoadCategories(int count)
{
    if (count > 0) {
        TableViewEmptyState::finishReload(
            carTableView, std::nullopt, ErrorType::NoDataFound, count, false);
    } else {
        TableViewEmptyState::showEmptyState(carTableView, CustomAPIError::NoAddresses,
            AppColors::asset(QStringLiteral("background Color")).value_or(QColor(Qt::white)));
    }
    reloadRows();
}

void PickCarPopupVC::didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>& model)
{
    // The delegate is held as a QObject, so the interface is found by a cast at run time. A
    // delegate that is gone, or is of another kind, gives null and the call is dropped.
    if (auto* d = dynamic_cast<PickCarPopupVCDelegate*>(delegate.data()))
        d->didConfirmTrip(model);
}

// Does nothing either while another screen is already presented over the picker, so a second
// chooser is not stacked on the first.
void PickCarPopupVC::showChooseTripType(const PrebookingAndCarboolingTripsModel& response,
    const std::shared_ptr<PreboookingRequestModel>& model)
{
    // A reply that comes back after the picker has gone opens nothing.
    if (!isVisible() || presentedViewController())
        return;
    // The picker stays underneath.
    Coordinator::showChooseTripType(response, model, this);
}

void PickCarPopupVC::didChoosePaymentType(
    TripPaymentTypes type, const std::optional<CouponModel>& coupon)
{
    showPaymentType(type);
    presenter->setCoupon(coupon);
    // The presenter's value is what openPaymentChoice hands to the chooser next time, and the
    // model's is what travels with the request; changing just one would let them drift apart.
    presenter->paymentMethod = type;
    presenter->model->paymentMethod = type;
    // Only the chooser over the picker goes: dismiss would otherwise close the picker.
    if (presentedViewController())
        dismiss(true);
    // The chooser was also given the navigation controller, so the stack is popped as well;
    // without a controller this step is skipped.
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
