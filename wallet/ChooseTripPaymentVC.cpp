/*
 * Builds the trip payment chooser and passes its input to a presenter, which holds the payment
 * methods, the selected one and the wallet balance. A row tap writes the selection into the
 * presenter and redraws the rows from it, while the coupon and confirm buttons call the presenter
 * directly. The presenter answers through the delegate overrides, which write into the widgets.
 * For that reason viewDidLoad() creates the widgets first, then sets the delegate, and only then
 * starts the presenter. A wallet update notification runs the presenter's load again.
 */
#include "wallet/ChooseTripPaymentVC.h"

#include "platform/uikit/Window.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "ui/Accessibility.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include "wallet/TourPaymentPromoPresenter.h"
#include "wallet/TripPaymentCell.h"
#include "wallet/WalletText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChooseTripPaymentVC::ChooseTripPaymentVC(
    const QColor& statusColor, const QString& titleKey, TourPaymentPromoPresenter* presenter)
    : ViewControllerWithTitle(titleKey, statusColor)
    , paymentPresenter(presenter)
{
}

void ChooseTripPaymentVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::background());
    setPalette(page);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 24);
    column->setSpacing(10);
    tableHeader = new TitleHeaderView(this);
    tableHeader->setFixedHeight(48);
    tableHeader->sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 25));
    tableHeader->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tableHeader);
    tableView = new QListWidget(this);
    // Its rows hold buttons a screen reader has to reach.
    Accessibility::exposeRowControls(tableView);
    column->addWidget(tableView);

    copounTitleLabel = new QLabel(this);
    copounTitleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    column->addSpacing(8);
    column->addWidget(copounTitleLabel);
    auto* couponRow = new QHBoxLayout;
    couponRow->setSpacing(10);
    copounTextField = new QLineEdit(this);
    copounTextField->setObjectName(QStringLiteral("copounTextField"));
    copounTextField->setFixedHeight(48);
    copounTextField->setFont(AppFont::font(AppFont::Weight::regular, 16));
    copounTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #E5E7EB; border-radius: 12px;"
        " padding: 0 12px; }"));
    verifyButton = new QPushButton(this);
    verifyButton->setObjectName(QStringLiteral("verifyButton"));
    verifyButton->setFixedHeight(48);
    verifyButton->setFont(AppFont::font(AppFont::Weight::medium, 15, AppFont::Family::alexandria));
    verifyButton->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                       " border-radius: 12px; padding: 0 18px; }")
            .arg(AppColors::navy().name()));
    // The stretch of 1 gives the field the width that the button leaves over.
    couponRow->addWidget(copounTextField, 1);
    couponRow->addWidget(verifyButton);
    column->addLayout(couponRow);
    copounValueLabel = new QLabel(this);
    copounValueLabel->setObjectName(QStringLiteral("copounValueLabel"));
    column->addWidget(copounValueLabel);
    // Takes up the spare height, which keeps the confirm button at the bottom edge.
    column->addStretch(1);
    editButton = new CustomButton(this);
    editButton->setObjectName(QStringLiteral("editButton"));
    editButton->setButtonBackground(AppColors::main());
    editButton->setFixedHeight(50);
    column->addWidget(editButton);

    // Creates one row for each entry of paymentMethods, so the presenter must have that list
    // before this screen loads. Later reloads fill the existing rows and add none.
    setupTableView();
    setupViews();
    // Has to stand between the widget setup above and the presenter's viewDidLoad() below: the
    // answers of the presenter go to widgets that must exist, and without a delegate they would
    // reach nobody.
    paymentPresenter->delegate = ScreenRef<TourPaymentPromoPresenterDelegate>(this);
    // textEdited fires for typing but not for setText(), so a code put in by setCouponCode()
    // leaves the result text alone.
    connect(copounTextField, &QLineEdit::textEdited, this, [this] { copounValueLabel->clear(); });
    connect(verifyButton, &QPushButton::clicked, this, &ChooseTripPaymentVC::verifyCoupon);
    connect(editButton, &QPushButton::clicked, this, &ChooseTripPaymentVC::editPayment);
    // Lets eventFilter() see the field gaining focus without a QLineEdit subclass.
    copounTextField->installEventFilter(this);
    paymentPresenter->viewDidLoad();
    // Runs the load again while the screen stays open, so the wallet row can show a new balance.
    NotificationCenter::shared().addObserver(this, AppNotificationNames::updateWallet,
        [this](const Notification&) { refreshTransactions(); });
}

void ChooseTripPaymentVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    setNavigationBarColor(AppColors::background());
    // Presented over the fare picker there is no bar above it: the title starts below the
    // status bar rather than under it.
    if (QLayout* column = layout()) {
        // With a safe area of 44 and no navigation controller the top margin becomes 52; with a
        // controller it is 8. It is worked out on each appearance, because the controller may not
        // be known when the column is built.
        const int top = navigationController() ? 8 : Window::safeAreaInsets().top() + 8;
        column->setContentsMargins(16, top, 16, 24);
    }
}

void ChooseTripPaymentVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    // Undoes the bar colour set in viewWillAppear(), which would otherwise carry over to the next
    // screen that shares the bar.
    resetNavigationBarAppearance();
}

bool ChooseTripPaymentVC::eventFilter(QObject* watched, QEvent* event)
{
    // Editing the code clears the last check's text; the verified coupon stays.
    if (watched == copounTextField && event->type() == QEvent::FocusIn)
        copounValueLabel->clear();
    // The focus event is passed on and not swallowed here, so the field can still react to it.
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void ChooseTripPaymentVC::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; } QListWidget::item { padding: 0 0 10px 0; }"));
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's own selection stays off because the mark is drawn by the cell from selectedPaymentType.
    // That keeps the presenter the one source of what is chosen.
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < paymentPresenter->paymentMethods.size(); ++i) {
        auto* item = new QListWidgetItem(tableView);
        // Created without a parent: setItemWidget() hands the cell to the list, which deletes it
        // along with its other children.
        auto* cell = new TripPaymentCell;
        tableView->setItemWidget(item, cell);
    }
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectRow(index.row()); });
    // The new rows have no text and no height yet; this gives them both.
    reloadData();
}

void ChooseTripPaymentVC::setupViews()
{
    tableHeader->sectionNameLabel->setText(L(screenTitle));
    copounTitleLabel->setText(L(QStringLiteral("trip_copoun")));
    copounTextField->setPlaceholderText(L(QStringLiteral("trip_copoun_hint")));
    copounValueLabel->clear();
    copounValueLabel->setWordWrap(true);
    copounValueLabel->setMaximumHeight(60);
    copounValueLabel->setFont(AppFont::font(AppFont::Weight::medium, 18));
    // The text is empty here, so this only sets a starting colour. Each later result brings its
    // own colour through setCouponLabel().
    setCouponLabel(QString(), AppColors::fromHex(QStringLiteral("#3DA0D8")));
    editButton->setText(L(QStringLiteral("edit_button")));
    verifyButton->setText(L(QStringLiteral("activiate_button")));
}

// Gives null for a row the list does not have, which lets reloadData() skip a payment method that
// was added after the rows were made.
TripPaymentCell* ChooseTripPaymentVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<TripPaymentCell*>(tableView->itemWidget(tableView->item(row)));
}

void ChooseTripPaymentVC::configureCell(TripPaymentCell* cell, TripPaymentTypes type)
{
    // The wallet title contains the balance, so it must be rebuilt whenever the balance changes.
    // The other types have a fixed title.
    if (type == TripPaymentTypes::wallet) {
        cell->chargeNameLabel->setText(WalletText::filled(QStringLiteral("trip_wallet_payment_%@"),
            { WalletText::amount(QStringLiteral("%0.1f_SAR"), paymentPresenter->balance) }));
    } else {
        cell->chargeNameLabel->setText(L(TripPaymentTypesInfo::titleKey(type)));
    }
    cell->chargeWalletButton->setVisible(type == TripPaymentTypes::wallet);
    cell->setImageName(TripPaymentTypesInfo::imageName(type));
    cell->setSelected(type == paymentPresenter->selectedPaymentType);
    // The callback is stored in the cell, so it holds the screen weakly and does nothing once the
    // screen is gone.
    QPointer<ChooseTripPaymentVC> self(this);
    cell->onChargeButtonTapped = [self] {
        if (self)
            self->openChargeTypes();
    };
}

void ChooseTripPaymentVC::openChargeTypes()
{
    NavigationController* nav = navigationController();
    // Just one of the last two arguments is set: the navigation controller if there is one,
    // otherwise this screen itself.
    Coordinator::openChargeTypes(std::nullopt, nav, nav ? nullptr : this);
}

// Redraws every row from the presenter and adds up the heights as it goes. The scroll bars are
// off, so a list shorter than its rows would hide some of them.
void ChooseTripPaymentVC::reloadData()
{
    int height = 0;
    for (int i = 0; i < paymentPresenter->paymentMethods.size(); ++i) {
        TripPaymentCell* cell = cellAt(i);
        if (!cell)
            continue;
        configureCell(cell, paymentPresenter->paymentMethods.at(i));
        // A row is at least 64 high, plus 10 for the bottom padding in the item style. Two cells
        // with a size hint of 50 give 74 each and a list height of 148.
        const int rowHeight = qMax(cell->sizeHint().height(), 64) + 10;
        tableView->item(i)->setSizeHint(QSize(0, rowHeight));
        height += rowHeight;
    }
    // The list is exactly as tall as its rows.
    tableView->setFixedHeight(qMax(height, 1));
}

void ChooseTripPaymentVC::didSelectRow(int row)
{
    if (row < 0 || row >= paymentPresenter->paymentMethods.size())
        return;
    paymentPresenter->selectedPaymentType = paymentPresenter->paymentMethods.at(row);
    // Redraws all the rows, not just the tapped one, so that the row chosen before loses its mark.
    reloadData();
}

void ChooseTripPaymentVC::verifyCoupon()
{
    // Dropping the focus also means that the next tap into the field is a new FocusIn, which
    // clears the old result text.
    copounTextField->clearFocus();
    const QString code = copounTextField->text();
    // A code made up of spaces counts as empty, and no check is started.
    if (code.trimmed().isEmpty())
        return;
    paymentPresenter->verifyCoupon(code);
}

void ChooseTripPaymentVC::editPayment()
{
    copounTextField->clearFocus();
    paymentPresenter->confirmPayment();
}

// Uses the presenter's first load as a refresh, so that method has to stay fit for repeated calls.
void ChooseTripPaymentVC::refreshTransactions()
{
    paymentPresenter->viewDidLoad();
}

void ChooseTripPaymentVC::setCouponCode(const QString& code)
{
    copounTextField->setText(code);
}

void ChooseTripPaymentVC::setCouponValueText(const QString& text)
{
    setCouponLabel(text, AppColors::header2());
}

// The message is passed through L() as a key, while setCouponValueText() shows its text as given.
void ChooseTripPaymentVC::showErrorWithMessage(const QString& message)
{
    setCouponLabel(L(message), AppColors::negative());
}

void ChooseTripPaymentVC::setCouponLabel(const QString& text, const QColor& colour)
{
    // Starts from the label's present palette, so nothing but the text colour changes. A style
    // sheet colour on this label would take precedence over it.
    QPalette palette = copounValueLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    copounValueLabel->setPalette(palette);
    copounValueLabel->setText(text);
}
