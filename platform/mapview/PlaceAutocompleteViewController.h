#pragma once

#include "platform/PlaceDetails.h"
#include "platform/uikit/ViewController.h"

#include <QColor>
#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The places service's ready-made search screen, full screen over its caller: a
// search field, the predictions (primary text over secondary text) and a cancel
// button. One session token for its queries and the details of the chosen place.
class PlaceAutocompleteViewController : public ViewController {
    Q_OBJECT
public:
    explicit PlaceAutocompleteViewController(QWidget* parent = nullptr);

    // A PlaceAutocompleteDelegate; held weakly.
    QPointer<QObject> delegate;
    QString placeFields;
    QColor primaryTextColor = Qt::black;
    QColor secondaryTextColor = QColor(QStringLiteral("#3DA0D8"));
    QString placeholderText;
    QString cancelText;
    // The line shown when a query finds no place.
    QString noResultsText;

    QString sessionToken() const { return token; }
    QLineEdit* searchField() const { return field; }
    QListWidget* resultsList() const { return list; }
    QPushButton* cancelButton() const { return cancel; }
    QLabel* noResultsLabel() const { return empty; }
    const QList<PlacePrediction>& predictions() const { return shown; }

    // What typing does: one query per change, none for blank text.
    void search(const QString& text);
    void choose(int row);

protected:
    void viewDidLoad() override;

private:
    class PlaceAutocompleteDelegate* receiver() const;
    void showPredictions(const QList<PlacePrediction>& predictions);

    QString token;
    QLineEdit* field = nullptr;
    QListWidget* list = nullptr;
    QLabel* empty = nullptr;
    QPushButton* cancel = nullptr;
    QList<PlacePrediction> shown;
    quint64 sent = 0;
    quint64 answered = 0;
};
