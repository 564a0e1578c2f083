/*
 * Shows a popup list to choose from and hands the chosen items to its delegate. The field type
 * decides the rest: source and destination allow several choices and take their rows from the city
 * names, cached or requested, while other types show the items already in filters with a single
 * choice. Row numbers are indexes into filters, so the table is rebuilt in that order whenever
 * filters changes. The height is fitted to the rows only while the popup is showing.
 */
#include "home/QuestionFilterPopupVC.h"

#include "app/core/AppConstants.h"
#include "home/SortTableViewCell.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/Dispatch.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
NameModels uncheckedItems(const QStringList& names)
{
    NameModels items;
    for (const QString& name : names)
        items.append(NameModel::make(name));
    return items;
}

// An empty type compares unequal to both values, so it counts as a single choice list.
bool choosesCities(const std::optional<DropDownType>& type)
{
    return type == DropDownType::source || type == DropDownType::destination;
}
} // namespace

QuestionFilterPopupVC::QuestionFilterPopupVC()
    : PopupScreen(true)
{
}

// The delegate interface is not a QObject, so the object is passed beside it and target() uses it
// to tell whether the delegate may still be called.
void QuestionFilterPopupVC::setDelegate(QObject* object, QuestionFilterPopupDelegate* delegate)
{
    delegateObject = object;
    popupDelegate = delegate;
}

QuestionFilterPopupDelegate* QuestionFilterPopupVC::target() const
{
    return delegateObject ? popupDelegate : nullptr;
}

void QuestionFilterPopupVC::viewDidLoad()
{
    PopupScreen::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, dimAlpha40));
    view()->setPalette(palette);

    header = new QLabel;
    header->setAlignment(Qt::AlignCenter);
    header->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    header->setText(downType ? L(DropDownTypes::rawValue(*downType)) : QString());
    cardLayout()->addWidget(header);

    table = new QListWidget;
    table->setFrameShape(QFrame::NoFrame);
    // With several choices a tap toggles its row; with a single one it replaces the earlier
    // choice.
    table->setSelectionMode(choosesCities(downType) ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; } QListWidget::item:selected, "
                       "QListWidget::item:hover { background: transparent; } QListWidget::item { "
                       "border-bottom: 1px solid #E6E9EE; }"));
    connect(
        table, &QListWidget::itemSelectionChanged, this, &QuestionFilterPopupVC::selectionChanged);
    cardLayout()->addWidget(table);

    apply = new QPushButton(L(QStringLiteral("apply_button")));
    apply->setCursor(Qt::PointingHandCursor);
    apply->setFixedHeight(48);
    apply->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                        "border-radius: 10px; font-size: 16px; }")
                             .arg(AppColors::main().name()));
    connect(apply, &QPushButton::clicked, this, &QuestionFilterPopupVC::applySelection);
    cardLayout()->addWidget(apply);

    if (choosesCities(downType))
        loadCities();
    else
        reloadTable();
}

void QuestionFilterPopupVC::viewWillAppear(bool animated)
{
    PopupScreen::viewWillAppear(animated);
    // Rows loaded before the popup appears get no height in reloadTable, so it is set here. From
    // then on each reload sets it, until the popup disappears.
    if (!isObserving) {
        isObserving = true;
        updateTableHeight(contentHeight());
    }
}

void QuestionFilterPopupVC::viewWillDisappear(bool animated)
{
    PopupScreen::viewWillDisappear(animated);
    if (isObserving)
        isObserving = false;
}

void QuestionFilterPopupVC::loadCities()
{
    const auto& cache = AppConstants::shared().cityNames;
    // An empty cached list does not count as an answer, so the names are requested again.
    if (cache && !cache->isEmpty()) {
        filters = uncheckedItems(*cache);
        reloadTableOnMain();
        return;
    }
    showLoader();
    // The reply always stops the loader, also once the popup has gone; the rest needs
    // the popup.
    QPointer<QuestionFilterPopupVC> self(this);
    const auto stopLoader = [self] {
        if (self)
            self->dismissLoader();
        else
            LoaderErrorDelegate().dismissLoader();
    };
    // The application is the context rather than the popup, so the reply is handled even after the
    // popup has closed. The callbacks therefore check self before touching it.
    requestModel<QList<QString>>(
        MetaDataRoutes::getCityNames(), qApp,
        [self, stopLoader](const AnyModel& model) {
            stopLoader();
            const auto names = model.as<QList<QString>>();
            // A reply that is not a list of names leaves both the cache and the rows as they were.
            if (!names)
                return;
            // Stored before the check on the popup, so an answer that comes too late still serves
            // the next one.
            AppConstants::shared().cityNames = *names;
            if (!self)
                return;
            self->filters = uncheckedItems(*names);
            self->reloadTableOnMain();
        },
        [self, stopLoader](const CustomAPIError& error) {
            stopLoader();
            if (self)
                self->showErrorWithMessage(error.message());
        });
}

void QuestionFilterPopupVC::reloadTableOnMain()
{
    Dispatch::main([this] { reloadTable(); }, this);
}

void QuestionFilterPopupVC::reloadTable()
{
    if (!table)
        return;
    // Clearing and selecting would each emit itemSelectionChanged and run selectionChanged on a
    // half built table.
    const QSignalBlocker quiet(table);
    table->clear();
    for (const std::shared_ptr<NameModel>& item : std::as_const(filters)) {
        auto* cell = new SortTableViewCell;
        cell->filter = item;
        cell->configure();
        auto* entry = new QListWidgetItem(table);
        // An item widget does not size its row by itself, and contentHeight adds up these hints.
        entry->setSizeHint(cell->sizeHint());
        table->setItemWidget(entry, cell);
        // The list opens with the earlier choice marked.
        if (item && item->isChecked)
            entry->setSelected(true);
    }
    if (isObserving)
        updateTableHeight(contentHeight());
}

// Null for an index outside the list, and before the table exists.
SortTableViewCell* QuestionFilterPopupVC::row(int index) const
{
    QListWidgetItem* entry = table ? table->item(index) : nullptr;
    return entry ? qobject_cast<SortTableViewCell*>(table->itemWidget(entry)) : nullptr;
}

void QuestionFilterPopupVC::selectionChanged()
{
    for (int i = 0; i < table->count(); ++i) {
        SortTableViewCell* cell = row(i);
        const bool chosen = table->item(i)->isSelected();
        // Only rows whose state differs are touched, so one tap does not update the whole list.
        if (cell && cell->isSelected() != chosen)
            cell->setSelected(chosen);
    }
}

double QuestionFilterPopupVC::contentHeight() const
{
    double height = 0;
    for (int i = 0; table && i < table->count(); ++i)
        height += table->item(i)->sizeHint().height();
    return height;
}

void QuestionFilterPopupVC::updateTableHeight(double height)
{
    // A list without rows has height 0 and keeps the height the table already had.
    if (height <= 1 || !table)
        return;
    const QWidget* screen = view()->window();
    // Long lists stop at a share of the window's height and scroll inside the table; shorter ones
    // take just the height of their rows.
    const double cap = maximumHeightShare * (screen ? screen->height() : 844);
    listHeight = int(std::min(height, cap));
    table->setFixedHeight(listHeight);
}

void QuestionFilterPopupVC::applySelection()
{
    QList<int> chosen;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        chosen.append(index.row());
    // With nothing chosen the button does nothing and the popup stays open.
    if (chosen.isEmpty())
        return;
    // The selection model does not promise list order: rows picked as 4 and then 1 are handed over
    // as 1, 4.
    std::sort(chosen.begin(), chosen.end());
    NameModels items;
    for (int i : chosen)
        items.append(filters.value(i));
    // Without a type the items are reported under sortBy. Closing the popup is left to the
    // delegate.
    if (QuestionFilterPopupDelegate* d = target())
        d->didApplySelection(items, downType.value_or(DropDownType::sortBy));
}
