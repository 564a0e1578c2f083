#pragma once

#include "maps/core/FetchPlaceDelegate.h"
#include "platform/uikit/ViewController.h"

#include <QPointer>

class QLineEdit;
class ResultsViewController;

// A place search: every change of the search text asks for predictions (the last
// answer wins), a tapped prediction is resolved and handed to the delegate. One
// session token per screen.
class SearchPlacesVC : public ViewController, public FetchPlaceDelegate {
    Q_OBJECT
public:
    explicit SearchPlacesVC(QWidget* parent = nullptr);

    ResultsViewController* resultsViewController() const { return results; }
    QLineEdit* searchBar() const { return bar; }
    QString token() const { return sessionToken; }
    // A FetchPlaceDelegate; held weakly.
    QPointer<QObject> delegate;

    void updateSearchResults(const QString& text);
    void didFetchPlace(const PlaceDetails& place) override;

protected:
    void viewDidLoad() override;

private:
    ResultsViewController* results = nullptr;
    QLineEdit* bar = nullptr;
    QString sessionToken;
};
