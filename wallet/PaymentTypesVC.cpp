/*
 * Shows the payment ways as a grid of tiles with an amount field and a next button below. One
 * index ties everything together: the position in payments(), in the tile list and in the current
 * selection is the same number. Tile sizes follow the width of the scroll viewport and are set
 * again whenever it changes. next() checks the choice and then the amount, and hands the way to
 * the delegate only when both pass.
 */
#include "wallet/PaymentTypesVC.h"

#include "app/core/AppConstants.h"
#include "platform/uikit/NumberField.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "wallet/ChargeWalletPresenter.h"
#include "wallet/ServiceCollectionViewCell.h"
#include "wallet/core/GatewayConfig.h"
#include "wallet/core/PaymentTypesVCDelegate.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

PaymentTypesVC::PaymentTypesVC()
    : BaseVC(AppColors::main())
{
}

// The first call fixes the list, even if it is empty because no metadata has arrived. Since it is
// not read again, the tile indexes keep matching it and the returned reference stays usable for
// the life of the screen.
const QList<PaymentWay>& PaymentTypesVC::payments()
{
    if (!ways) {
        const auto& meta = AppConstants::shared().appMetaData;
        ways = meta && meta->paymentWays ? *meta->paymentWays : QList<PaymentWay> {};
    }
    return *ways;
}

QSize PaymentTypesVC::itemSize(int collectionWidth) const
{
    // The gaps between tiles are taken off first. A width of 335 gives (335 - 15) / 2 = 160 and a
    // height of 160 / 2 + 60 = 140; at 336 the odd pixel is dropped by the integer division.
    const int width = (collectionWidth - (itemsPerRow - 1) * paddingSpace) / itemsPerRow;
    return QSize(width, width / 2 + 60);
}

void PaymentTypesVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 24);
    column->setSpacing(12);
    choosePaymentTitleLabel = new QLabel(this);
    choosePaymentTitleLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    choosePaymentTitleLabel->setText(L(QStringLiteral("choose_payment_type")));
    column->addWidget(choosePaymentTitleLabel);

    collectionView = new QScrollArea(this);
    collectionView->setObjectName(QStringLiteral("collectionView"));
    collectionView->setFrameShape(QFrame::NoFrame);
    collectionView->setWidgetResizable(true);
    collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent through to the screen, its viewport and content too.
    collectionView->setStyleSheet(
        QStringLiteral("QScrollArea, #qt_scrollarea_viewport, #qt_scrollarea_viewport > QWidget"
                       " { background: transparent; }"));
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(sectionInsets);
    contentColumn->setSpacing(0);
    grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(paddingSpace);
    grid->setVerticalSpacing(15);
    contentColumn->addLayout(grid);
    // Keeps the tiles at the top when they need less height than the list has.
    contentColumn->addStretch(1);
    collectionView->setWidget(content);
    collectionView->viewport()->setAutoFillBackground(false);
    // The tiles share the width the list finally gets, which the screen's own resize
    // does not know yet.
    collectionView->viewport()->installEventFilter(this);
    column->addWidget(collectionView, 1);

    const QList<PaymentWay>& list = payments();
    for (int i = 0; i < list.size(); ++i) {
        const PaymentWay& way = list.at(i);
        auto* cell = new ServiceCollectionViewCell(content);
        cell->boxSizeLabel->setText(way.name.value_or(QString()));
        cell->boxImageView->setImage(way.image.value_or(QString()), QStringLiteral("Place-holder"));
        // Fills the rows from the start: with two items a row, item 2 goes to row 1, column 0, and
        // item 3 to row 1, column 1.
        grid->addWidget(cell, i / itemsPerRow, i % itemsPerRow);
        // Captures the index and not the way, so selectItem() and next() work with the same
        // number.
        connect(cell, &ServiceCollectionViewCell::tapped, this, [this, i] { selectItem(i); });
        cells.append(cell);
    }

    amountTextField = new QLineEdit(this);
    amountTextField->setObjectName(QStringLiteral("amountTextField"));
    amountTextField->setFixedHeight(50);
    amountTextField->setFont(AppFont::font(AppFont::Weight::regular, 16));
    amountTextField->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid"
                       " #E5E7EB; border-radius: 12px; padding: 0 12px; }"));
    amountTextField->setPlaceholderText(L(QStringLiteral("amount_placeholder")));
    column->addWidget(amountTextField);
    nextButton = new CustomButton(this);
    nextButton->setObjectName(QStringLiteral("nextButton"));
    nextButton->setButtonBackground(AppColors::main());
    nextButton->setFixedHeight(50);
    nextButton->setText(L(QStringLiteral("next_button")));
    column->addWidget(nextButton);
    connect(
        amountTextField, &QLineEdit::textChanged, this, &PaymentTypesVC::didChangeTextWithField);
    connect(nextButton, &QPushButton::clicked, this, &PaymentTypesVC::next);
    // A first sizing with the width known so far. The event filter repeats it when the viewport
    // gets its real width.
    layoutItems();
}

void PaymentTypesVC::resizeEvent(QResizeEvent* event)
{
    BaseVC::resizeEvent(event);
    layoutItems();
}

bool PaymentTypesVC::eventFilter(QObject* watched, QEvent* event)
{
    if (collectionView && watched == collectionView->viewport() && event->type() == QEvent::Resize)
        layoutItems();
    return BaseVC::eventFilter(watched, event);
}

void PaymentTypesVC::layoutItems()
{
    // A resize can arrive before viewDidLoad() has created the list.
    if (!collectionView)
        return;
    const QSize size = itemSize(collectionView->viewport()->width());
    for (ServiceCollectionViewCell* cell : std::as_const(cells))
        cell->setFixedSize(size);
}

ServiceCollectionViewCell* PaymentTypesVC::cellAt(int item) const
{
    return item >= 0 && item < cells.size() ? cells.at(item) : nullptr;
}

// Acts as a single choice: each tile is told whether it is the one, which also clears the earlier
// mark. An index outside the tiles leaves the current choice as it is.
void PaymentTypesVC::selectItem(int item)
{
    if (item < 0 || item >= cells.size())
        return;
    selected = item;
    for (int i = 0; i < cells.size(); ++i)
        cells.at(i)->setSelected(i == item);
}

void PaymentTypesVC::didChangeTextWithField()
{
    // If normalize() rewrites the text, textChanged fires again and this runs once more, so its
    // result has to be a form that it leaves unchanged.
    NumberField::normalize(amountTextField);
}

void PaymentTypesVC::next()
{
    // The selection starts at -1, so going on without a tap on a tile ends here.
    if (selected < 0 || selected >= payments().size()) {
        showToast(ToastTheme::error, L(QStringLiteral("Error")),
            L(QStringLiteral("choose_payment_type")));
        return;
    }
    const std::optional<double> amount
        = ChargeWalletPresenter::parseAmount(amountTextField->text());
    // Text that is not a number and an amount of zero or less get the same message, and the
    // optional is tested before it is read.
    if (!amount || *amount <= 0) {
        showToast(ToastTheme::error, L(QStringLiteral("Error")),
            L(QStringLiteral("amount_value_is_not_correct")));
        return;
    }
    // Only amounts above zero come this far: 4.99 is refused and 5 passes.
    if (*amount < 5) {
        showToast(ToastTheme::error, L(QStringLiteral("Error")),
            L(QStringLiteral("minimum_amount_5_sar")));
        return;
    }
    const PaymentWay way = payments().at(selected);
    // Writes to the shared brand list that PaymentUtils::checkoutSettings() falls back on when it
    // gets no brand. It has to happen before the delegate call, since the receiver may build its
    // settings right away.
    GatewayConfig::paymentBrands() = QStringList { way.paymentIdentifier.value_or(QString()) };
    // Gives null if the delegate is gone or lacks the interface; the tap then has no further
    // effect.
    if (auto* target = dynamic_cast<PaymentTypesVCDelegate*>(delegate.data()))
        target->changePaymentWay(way);
}
