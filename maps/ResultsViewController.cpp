#include "maps/ResultsViewController.h"

#include "maps/core/FetchPlaceDelegate.h"
#include "maps/core/GooglePlacesManager.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ResultsViewController::ResultsViewController(QWidget* parent)
    : ViewController(parent)
    , table(new QListWidget)
{
}

void ResultsViewController::viewDidLoad()
{
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    table->setParent(view());
    table->setFrameShape(QFrame::NoFrame);
    layout->addWidget(table);
    connect(table, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = table->row(item);
        table->clearSelection();
        didSelectRow(row);
    });
    reloadData();
}

void ResultsViewController::setPlaces(const QList<Place>& places)
{
    list = places;
    reloadData();
}

void ResultsViewController::reloadData()
{
    table->clear();
    for (const Place& place : list) {
        auto* item = new QListWidgetItem(table);
        auto* label = new QLabel(place.name);
        label->setWordWrap(true);
        label->setContentsMargins(16, 10, 16, 10);
        // At most two lines of the prediction's full text.
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 20);
        item->setSizeHint(QSize(0, label->fontMetrics().lineSpacing() * 2 + 20));
        table->setItemWidget(item, label);
    }
}

void ResultsViewController::didSelectRow(int row)
{
    if (row < 0 || row >= list.size())
        return;
    QPointer<ResultsViewController> self(this);
    GooglePlacesManager::shared().fetchPlace(list[row].identifier, token.value_or(QString()), this,
        [self](const std::variant<PlaceDetails, GooglePlacesManager::PlacesError>& result) {
            const auto* place = std::get_if<PlaceDetails>(&result);
            if (!self || !place)
                return;
            if (auto* receiver = dynamic_cast<FetchPlaceDelegate*>(self->delegate.data()))
                receiver->didFetchPlace(*place);
        });
}
