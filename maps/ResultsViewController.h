#pragma once

#include "maps/core/Place.h"
#include "platform/uikit/ViewController.h"

#include <QList>
#include <QPointer>
#include <optional>

class QListWidget;

// The predictions of a place search, one row each (full text, two lines at most); a
// tap resolves the place and hands it to the delegate.
class ResultsViewController : public ViewController {
    Q_OBJECT
public:
    explicit ResultsViewController(QWidget* parent = nullptr);

    QListWidget* tableViiew() const { return table; }
    // A FetchPlaceDelegate; held weakly.
    QPointer<QObject> delegate;
    std::optional<QString> token;

    const QList<Place>& places() const { return list; }
    void setPlaces(const QList<Place>& places);
    void didSelectRow(int row);

protected:
    void viewDidLoad() override;

private:
    void reloadData();

    QListWidget* table;
    QList<Place> list;
};
