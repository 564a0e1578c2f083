/*
 * Edits a copy of a filter and hands a new one to the delegate when the user confirms or resets.
 * The row choice is kept in filter, while the chosen cities are kept in the two drop-downs;
 * applyButtonTapped joins them. A tap on a drop-down opens a question popup, whose answer returns
 * through didApplySelection. One event filter serves both the option rows and the drag of the
 * card, and panStartFrame holds a value only while a drag is under way.
 */
#include "rides/RequestTypePopupVC.h"

#include "home/QuestionFilterPopupVC.h"
#include "platform/uikit/Animations.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/DropDownView.h"
#include "ui/Localization.h"
#include "ui/OptionCellView.h"
#include "ui/TitleHeaderView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

RequestTypePopupVC::RequestTypePopupVC(const FilterModel& filter)
    : BasePopupWithoutDismissVC()
    , filter(filter)
{
}

// Gives null when the delegate is gone or does not implement FilterVCDelegate; both callers check
// for that and then do nothing.
FilterVCDelegate* RequestTypePopupVC::target() const
{
    return dynamic_cast<FilterVCDelegate*>(delegate.data());
}

void RequestTypePopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    containerView = new QWidget(view());
    containerView->setObjectName(QStringLiteral("requestTypeCard"));
    containerView->setAttribute(Qt::WA_StyledBackground, true);
    // The rule names the card by its object name, so that the white background and round corners
    // do not spread to the widgets inside it.
    containerView->setStyleSheet(
        QStringLiteral("#requestTypeCard { background: white; border-top-left-radius: 20px; "
                       "border-top-right-radius: 20px; }"));
    containerView->installEventFilter(this);
    auto* column = new QVBoxLayout(containerView);
    // The heading and the option rows bring a 16 px inset of their own; the rest takes
    // the same, so that every left edge lines up 20 px in.
    constexpr int rowInset = 16;
    column->setContentsMargins(4, 18, 4, 24);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, rowInset, 0);
    headerView = new TitleHeaderView(containerView);
    headerView->sectionNameLabel->setText(L(QStringLiteral("request_type")));
    top->addWidget(headerView, 1);
    resetButton = new QPushButton(L(QStringLiteral("reset")), containerView);
    resetButton->setFlat(true);
    resetButton->setFont(AppFont::font(AppFont::Weight::semiBold, 14));
    resetButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; }").arg(AppColors::main().name()));
    connect(resetButton, &QPushButton::clicked, this, &RequestTypePopupVC::resetFilter);
    top->addWidget(resetButton);
    column->addLayout(top);

    tableView = new QWidget(containerView);
    auto* table = new QVBoxLayout(tableView);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    // The order of the keys gives the rows their meaning: row 0 is current, row 1 is previous.
    // selectRow and the two setSelected calls below rely on it.
    for (const char* key : { "current_orders", "previous_orders" }) {
        auto* cell = new OptionCellView(tableView);
        cell->nameLabel->setText(L(QString::fromLatin1(key)));
        cell->setMinimumHeight(48);
        // The count before the append is the index of this cell, 0 and then 1. The cell carries it
        // as a property, which eventFilter reads back on a tap.
        const int row = int(rows.size());
        cell->installEventFilter(this);
        cell->setProperty("row", row);
        rows.append(cell);
        table->addWidget(cell);
    }
    column->addWidget(tableView);
    rows.at(0)->setSelected(filter.isCurrentRequest);
    rows.at(1)->setSelected(!filter.isCurrentRequest);

    sourceView = new DropDownView(containerView);
    destinationView = new DropDownView(containerView);
    const QList<QPair<DropDownView*, DropDownType>> dropDowns {
        { sourceView, DropDownType::source }, { destinationView, DropDownType::destination }
    };
    for (const auto& [dropDown, type] : dropDowns) {
        dropDown->dropDownType = type;
        dropDown->configureTitle();
        dropDown->delegate = this;
        // Tourism requests are not filtered by city, so both drop-downs are hidden. They still
        // exist and keep their items, which lets the other methods use them without a check.
        dropDown->setHidden(filter.tripType == TripFilterType::tourism);
        dropDown->setContentsMargins(rowInset, 0, rowInset, 0);
        column->addWidget(dropDown);
    }
    sourceView->items = filter.source;
    destinationView->items = filter.destination;
    sourceView->updateSelectedText();
    destinationView->updateSelectedText();

    applyButton = new QPushButton(L(QStringLiteral("Confirm")), containerView);
    applyButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    applyButton->setMinimumHeight(48);
    applyButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                              "border-radius: 12px; }")
                                   .arg(AppColors::main().name()));
    connect(applyButton, &QPushButton::clicked, this, &RequestTypePopupVC::applyButtonTapped);
    auto* applyRow = new QHBoxLayout;
    applyRow->setContentsMargins(rowInset, 0, rowInset, 0);
    applyRow->addWidget(applyButton);
    column->addLayout(applyRow);
}

void RequestTypePopupVC::viewWillAppear(bool animated)
{
    BasePopupWithoutDismissVC::viewWillAppear(animated);
    // The height is fixed once per appearance, and viewWillDisappear clears the flag for the next
    // one. Two rows with a 48 px hint give 96 + 20 = 116 px. The hint comes from the inner layout
    // and not from the fixed height, so a second appearance does not add another 20.
    if (!isObserving) {
        isObserving = true;
        const int height = tableView->sizeHint().height();
        if (height > 1) {
            itemsTableViewHeightConstraint = height + 20;
            tableView->setFixedHeight(itemsTableViewHeightConstraint);
        }
    }
}

void RequestTypePopupVC::viewWillDisappear(bool animated)
{
    BasePopupWithoutDismissVC::viewWillDisappear(animated);
    isObserving = false;
}

void RequestTypePopupVC::viewDidLayoutSubviews()
{
    BasePopupWithoutDismissVC::viewDidLayoutSubviews();
    // A layout pass during a drag would snap the card back to the bottom, so placing waits until
    // the drag has ended.
    if (!panStartFrame)
        placeContainer();
}

void RequestTypePopupVC::placeContainer()
{
    if (!containerView)
        return;
    // Full width and flush with the bottom edge: a card hint of 420 px in a view 800 px high puts
    // the top at 380.
    const int height = containerView->sizeHint().height();
    containerView->setGeometry(0, view()->height() - height, view()->width(), height);
}

void RequestTypePopupVC::selectRow(int row)
{
    // The row comes from a cell property, and a number outside the list leaves the selection as it
    // was.
    if (row < 0 || row >= rows.size())
        return;
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i)->setSelected(i == row);
    filter.isCurrentRequest = row == 0;
    sourceView->items = filter.source;
    destinationView->items = filter.destination;
    sourceView->updateSelectedText();
    destinationView->updateSelectedText();
}

// Builds a fresh model, with cities from the drop-downs and the row choice and trip type from
// filter. The popup does not close itself here; DriverRequestsVC dismisses it in didApplyFilter.
void RequestTypePopupVC::applyButtonTapped()
{
    FilterModel chosen;
    chosen.source = sourceView->items;
    chosen.destination = destinationView->items;
    chosen.isNewestDate = true;
    chosen.tripType = filter.tripType;
    chosen.isCurrentRequest = filter.isCurrentRequest;
    if (FilterVCDelegate* d = target())
        d->didApplyFilter(chosen);
}

// Leaves source and destination as a new FilterModel has them but keeps the current or previous
// choice. The result is applied at once, without waiting for the confirm button.
void RequestTypePopupVC::resetFilter()
{
    FilterModel chosen;
    chosen.isNewestDate = true;
    chosen.tripType = filter.tripType;
    chosen.isCurrentRequest = filter.isCurrentRequest;
    if (FilterVCDelegate* d = target())
        d->didApplyFilter(chosen);
}

void RequestTypePopupVC::closeButtonTapped()
{
    dismiss(true);
}

void RequestTypePopupVC::dropDownViewDidTap(std::optional<DropDownType> type)
{
    if (!type)
        return;
    auto* question = new QuestionFilterPopupVC;
    question->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    question->setHidesBottomBarWhenPushed(true);
    question->downType = *type;
    question->setDelegate(this, this);
    // Remembered weakly so that didApplySelection can close it once the answer is in.
    questionPopup = question;
    present(question, true);
}

// The answer is written to the drop-down alone and reaches the delegate only when
// applyButtonTapped reads it. A type that is neither source nor destination changes no drop-down,
// yet the question popup still closes.
void RequestTypePopupVC::didApplySelection(const NameModels& items, DropDownType type)
{
    DropDownView* dropDown = type == DropDownType::source
        ? sourceView.data()
        : (type == DropDownType::destination ? destinationView.data() : nullptr);
    if (dropDown) {
        dropDown->items = items;
        dropDown->updateSelectedText();
    }
    if (questionPopup)
        questionPopup->dismiss(true);
}

void RequestTypePopupVC::handlePanGesture(int translationY, bool ended)
{
    if (!containerView)
        return;
    // The first move of a drag records where the card rested. Later moves are measured from that
    // frame and not from the last position, so the offsets do not add up.
    if (!panStartFrame)
        panStartFrame = containerView->geometry();
    const QRect start = *panStartFrame;
    if (!ended) {
        // The card follows downward movement only. From a rest at y 380, a translation of 100 puts
        // it at 480, while a negative one does not move it.
        if (translationY > 0)
            containerView->move(start.x(), start.y() + translationY);
        return;
    }
    // Cleared before either outcome, so that layout passes may place the card again and the next
    // drag records its own start.
    panStartFrame.reset();
    // For a card 420 px high the limit is 210: a release at 211 dismisses, one at 210 returns the
    // card to its place.
    if (translationY > start.height() / 2) {
        dismiss(true);
        return;
    }
    if (Animations::instant()) {
        containerView->setGeometry(start);
        return;
    }
    // With no start value set, the animation begins at the card's present geometry. The card owns
    // it, so it cannot outlive its target.
    auto* spring = new QPropertyAnimation(containerView, "geometry", containerView);
    spring->setDuration(300);
    spring->setEndValue(start);
    spring->start(QAbstractAnimation::DeleteWhenStopped);
}

bool RequestTypePopupVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == containerView) {
        // Only the three mouse events are mouse events: cast after the type check.
        const auto y
            = [event] { return int(static_cast<QMouseEvent*>(event)->globalPosition().y()); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Global coordinates are used because the card moves under the pointer, which would
            // shift a position measured inside it.
            pressY = y();
            break;
        case QEvent::MouseMove:
            handlePanGesture(y() - pressY, false);
            break;
        case QEvent::MouseButtonRelease:
            // A press and release without a move between them never set panStartFrame, so a plain
            // tap on the card is not taken for a drag.
            if (panStartFrame)
                handlePanGesture(y() - pressY, true);
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The filter sits on the rows as well as the card; a release on a row selects it and is
        // consumed here.
        if (auto* cell = qobject_cast<OptionCellView*>(watched)) {
            selectRow(cell->property("row").toInt());
            return true;
        }
    }
    return BasePopupWithoutDismissVC::eventFilter(watched, event);
}
