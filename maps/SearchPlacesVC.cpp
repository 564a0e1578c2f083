#include "maps/SearchPlacesVC.h"

#include "maps/ResultsViewController.h"
#include "maps/core/GooglePlacesManager.h"
#include "platform/PlacesClient.h"
#include "ui/Localization.h"

#include <QLineEdit>
#include <QVBoxLayout>

SearchPlacesVC::SearchPlacesVC(QWidget* parent)
    : ViewController(parent)
    , sessionToken(PlacesClient::makeSessionToken())
{
}

void SearchPlacesVC::viewDidLoad()
{
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 8, 0, 0);
    bar = new QLineEdit(view());
    bar->setPlaceholderText(L(QStringLiteral("Search")));
    bar->setClearButtonEnabled(true);
    bar->setMinimumHeight(40);
    bar->setStyleSheet(QStringLiteral("QLineEdit { background: #F1F2F4; border: none; "
                                      "border-radius: 10px; padding: 0 10px; margin: 0 12px; }"));
    layout->addWidget(bar);
    results = new ResultsViewController;
    results->delegate = this;
    addChild(results);
    layout->addWidget(results->view(), 1);
    connect(bar, &QLineEdit::textChanged, this, &SearchPlacesVC::updateSearchResults);
}

void SearchPlacesVC::updateSearchResults(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    results->token = sessionToken;
    QPointer<SearchPlacesVC> self(this);
    GooglePlacesManager::shared().findAutocompletePredictions(text, sessionToken, this,
        [self](const std::variant<QList<Place>, GooglePlacesManager::PlacesError>& answer) {
            if (!self || !self->results)
                return;
            if (const auto* places = std::get_if<QList<Place>>(&answer))
                self->results->setPlaces(*places);
        });
}

void SearchPlacesVC::didFetchPlace(const PlaceDetails& place)
{
    if (auto* receiver = dynamic_cast<FetchPlaceDelegate*>(delegate.data()))
        receiver->didFetchPlace(place);
}
