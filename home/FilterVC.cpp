/*
 * Shows three drop-down fields and turns what they hold into a FilterModel for the delegate. A tap
 * on a field opens a popup filled from dateNames or cityNames; the selection comes back through
 * didApplySelection, which writes it into the field, closes the popup and reloads the cities. The
 * fields hold the current choice, and filterFromFields reads them back when Apply is clicked. City
 * names come from the app-wide cache when it has entries, otherwise from a request.
 */
#include "home/FilterVC.h"

#include "app/core/AppConstants.h"
#include "home/QuestionFilterPopupVC.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationItem.h"
#include "ui/AppColors.h"
#include "ui/DropDownView.h"
#include "ui/Localization.h"

#include <QPushButton>
#include <QVBoxLayout>

FilterVC::FilterVC()
    : dateNames { NameModel::make(L(QStringLiteral("Newest"))),
        NameModel::make(L(QStringLiteral("nearest"))) }
{
}

void FilterVC::setDelegate(QObject* object, FilterVCDelegate* delegate)
{
    delegateObject = object;
    filterDelegate = delegate;
}

FilterVCDelegate* FilterVC::target() const
{
    // The raw delegate pointer is handed out only while its QObject lives. Once that object is
    // destroyed the QPointer reads null, so callers test the result before using it.
    return delegateObject ? filterDelegate : nullptr;
}

void FilterVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    setupViews();
    loadCities();
}

void FilterVC::setupViews()
{
    BarButtonItem* reset = BarButtonItem::withTitle(
        L(QStringLiteral("Reset")), this, [this] { didTabOnResetIcon(); });
    reset->setParent(navigationItem());
    navigationItem()->setRightBarButtonItem(reset);
    setTitle(L(QStringLiteral("Filter")));

    view()->setAutoFillBackground(true);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::white());
    view()->setPalette(palette);
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    const auto field = [&](DropDownType type) {
        auto* dropDown = new DropDownView;
        dropDown->dropDownType = type;
        dropDown->configureTitle();
        dropDown->delegate = this;
        column->addWidget(dropDown);
        return dropDown;
    };
    sortBy = field(DropDownType::sortBy);
    source = field(DropDownType::source);
    destination = field(DropDownType::destination);
    column->addStretch(1);
    apply = new QPushButton(L(QStringLiteral("Apply_Filters_button")));
    apply->setFixedHeight(50);
    apply->setCursor(Qt::PointingHandCursor);
    apply->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                        "border-radius: 10px; font-size: 16px; }")
                             .arg(AppColors::main().name()));
    connect(apply, &QPushButton::clicked, this, &FilterVC::applyFilter);
    column->addWidget(apply);
    // A filter set before the view loaded reaches the fields here, which needs all three of them
    // to exist.
    showFilter();
}

void FilterVC::showFilter()
{
    if (filter) {
        // Takes the object out of dateNames instead of making an equal one, because
        // filterFromFields recognises "nearest" by comparing pointers with dateNames.at(1).
        sortBy->items = NameModels { dateNames.at(filter->isNewestDate ? 0 : 1) };
        source->items = filter->source;
        destination->items = filter->destination;
    }
    for (DropDownView* dropDown : { sortBy, source, destination })
        dropDown->updateSelectedText();
}

void FilterVC::loadCities()
{
    const auto& cache = AppConstants::shared().cityNames;
    // An empty cache counts as no cache and leads to the request below.
    if (cache && !cache->isEmpty()) {
        cityNames.clear();
        for (const QString& name : *cache)
            cityNames.append(NameModel::make(name));
        return;
    }
    showLoader();
    QPointer<FilterVC> self(this);
    requestModel<QList<QString>>(
        MetaDataRoutes::getCityNames(), this,
        [self](const AnyModel& model) {
            self->dismissLoader();
            const auto names = model.as<QList<QString>>();
            // A reply that holds no list of strings leaves the present cities as they are.
            if (!names)
                return;
            // This screen leaves the app-wide cache to the popup.
            self->cityNames.clear();
            for (const QString& name : *names)
                self->cityNames.append(NameModel::make(name));
        },
        [self](const CustomAPIError& error) {
            self->dismissLoader();
            self->showErrorWithMessage(error.message());
        });
}

void FilterVC::dropDownViewDidTap(std::optional<DropDownType> type)
{
    if (type)
        openQuestionPopup(*type);
}

void FilterVC::openQuestionPopup(DropDownType type)
{
    auto* question = new QuestionFilterPopupVC;
    question->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    question->setHidesBottomBarWhenPushed(true);
    question->downType = type;
    // NameModels holds shared pointers, so the popup works on the very objects this screen keeps.
    // For the sort order, filterFromFields depends on getting the same object back.
    question->filters = type == DropDownType::sortBy ? dateNames : cityNames;
    question->reloadTableOnMain();
    question->setDelegate(this, this);
    popup = question;
    present(question, true);
}

DropDownView* FilterVC::viewFor(DropDownType type) const
{
    switch (type) {
    case DropDownType::sortBy:
        return sortBy;
    case DropDownType::source:
        return source;
    case DropDownType::destination:
        return destination;
    }
    return nullptr;
}

void FilterVC::didApplySelection(const NameModels& items, DropDownType type)
{
    // Before the view has loaded the fields are null, and the selection then has nowhere to go.
    if (DropDownView* dropDown = viewFor(type)) {
        dropDown->items = items;
        dropDown->updateSelectedText();
    }
    if (popup)
        popup->dismiss(true);
    // The next city popup starts from fresh, unchecked cities.
    loadCities();
}

void FilterVC::didTabOnResetIcon()
{
    filter = FilterModel::defaultFilter();
    // A reset may come before the view has loaded, when there are no fields yet. The stored
    // default is then shown at the end of setupViews.
    if (isViewLoaded())
        showFilter();
    if (FilterVCDelegate* d = target())
        d->didApplyFilter(*filter);
}

FilterModel FilterVC::filterFromFields() const
{
    // Starts from the stored filter so that tripType and isCurrentRequest, which have no field on
    // this screen, carry over. Without fields to read, this starting value is the whole answer.
    FilterModel built = filter ? *filter : FilterModel::defaultFilter();
    if (!sortBy)
        return built;
    const NameModels sort = sortBy->items.value_or(NameModels());
    // The comparison is by pointer, not by text. A sort field holding dateNames.at(1) gives false;
    // one holding dateNames.at(0), or nothing at all, gives newest first.
    built.isNewestDate = !sort.contains(dateNames.at(1));
    // Turns an empty selection into an absent one, so that requestParameters leaves the key out
    // rather than sending an empty list.
    const auto cities = [](const DropDownView* dropDown) -> std::optional<NameModels> {
        if (!dropDown->items || dropDown->items->isEmpty())
            return std::nullopt;
        return dropDown->items;
    };
    built.source = cities(source);
    built.destination = cities(destination);
    return built;
}

void FilterVC::applyFilter()
{
    if (FilterVCDelegate* d = target())
        d->didApplyFilter(filterFromFields());
}
