/*
 * Turns typing into place queries and a tapped row into the details of one place, and reports
 * results, failures and cancelling to the delegate. A text change goes to search, whose answer
 * reaches the list through showPredictions; a tap goes to choose, which finds the place by its row
 * number in the predictions last shown. The token made in the constructor goes with both kinds of
 * request. Requests finish later, so their callbacks look the delegate up again when the answer
 * comes.
 */
#include "platform/mapview/PlaceAutocompleteViewController.h"

#include "platform/PlacesClient.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PlaceAutocompleteViewController::PlaceAutocompleteViewController(QWidget* parent)
    : ViewController(parent)
    , placeFields(PlacesClient::autocompleteFields)
    , token(PlacesClient::makeSessionToken())
{
}

PlaceAutocompleteDelegate* PlaceAutocompleteViewController::receiver() const
{
    // The delegate is held as a QObject, which the interface does not derive from, so the cast
    // goes across to it at run time. The result is null when no delegate is set, when it has been
    // destroyed or when it does not implement the interface; callers must check.
    return dynamic_cast<PlaceAutocompleteDelegate*>(delegate.data());
}

void PlaceAutocompleteViewController::viewDidLoad()
{
    QWidget* root = view();
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, Qt::white);
    root->setPalette(palette);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    // The field's clear button and Cancel each keep a finger's square of their own.
    bar->setSpacing(16);
    field = new QLineEdit(root);
    // The texts are read once, here: changing placeholderText, cancelText or noResultsText after
    // the view has loaded does not reach the widgets.
    field->setPlaceholderText(placeholderText);
    field->setClearButtonEnabled(true);
    field->setMinimumHeight(44);
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #F1F2F4; border: none; border-radius: 10px; padding: 0 10px; }"));
    cancel = new QPushButton(cancelText, root);
    cancel->setFlat(true);
    cancel->setMinimumHeight(44);
    // The brand blue, a shade deeper: small text on white needs the contrast.
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: #1B75AB; font-size: 16px; }"));
    bar->addWidget(field, 1);
    bar->addWidget(cancel);
    layout->addLayout(bar);
    empty = new QLabel(noResultsText, root);
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    empty->setContentsMargins(16, 24, 16, 24);
    empty->setStyleSheet(QStringLiteral("color: #6B7280; font-size: 15px;"));
    empty->hide();
    layout->addWidget(empty);
    list = new QListWidget(root);
    list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(list, 1);

    connect(field, &QLineEdit::textChanged, this, &PlaceAutocompleteViewController::search);
    // An item carries no place of its own; its row number is the key into shown.
    connect(list, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { choose(list->row(item)); });
    // Without a delegate a tap on Cancel does nothing, as the screen does not dismiss itself.
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (PlaceAutocompleteDelegate* d = receiver())
            d->wasCancelled(this);
    });
}

void PlaceAutocompleteViewController::search(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    // Queries are numbered from 1 so that answers can be put in order. If 1 and 2 are sent and 2
    // is answered first, answered becomes 2 and the late answer 1 is dropped; if they come in
    // order, both are shown.
    const quint64 number = ++sent;
    if (PlaceAutocompleteDelegate* d = receiver())
        d->didRequestAutocompletePredictions(this);
    PlacesClient::shared().findAutocompletePredictions(text, token, this,
        [this, number](const std::optional<QList<PlacePrediction>>& predictions) {
            // An answer older than the one shown is dropped.
            if (number < answered)
                return;
            // A failed answer counts as well, so an older success arriving after it is dropped
            // too.
            answered = number;
            if (PlaceAutocompleteDelegate* d = receiver())
                d->didUpdateAutocompletePredictions(this);
            if (!predictions) {
                // The delegate is looked up afresh because the call just made may have cleared or
                // destroyed it. After a failure the earlier predictions stay in place.
                if (PlaceAutocompleteDelegate* d = receiver())
                    d->didFailAutocompleteWithError(
                        this, QStringLiteral("The places service did not answer."));
                return;
            }
            showPredictions(*predictions);
        });
}

void PlaceAutocompleteViewController::showPredictions(const QList<PlacePrediction>& predictions)
{
    // Kept before the check for a loaded view, so predictions() is right even when there is no
    // list to fill. Rows are added in this same order, which choose relies on.
    shown = predictions;
    if (!list)
        return;
    // An empty answer that arrives after the field was cleared shows no message, since there is no
    // query left for it to speak of.
    empty->setVisible(predictions.isEmpty() && !field->text().trimmed().isEmpty());
    list->clear();
    for (const PlacePrediction& p : predictions) {
        auto* item = new QListWidgetItem(list);
        auto* label = new QLabel;
        // The row's label leaves the tap to its list, which reports the chosen row.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAccessibleName(p.primaryText);
        label->setTextFormat(Qt::RichText);
        label->setContentsMargins(16, 10, 16, 10);
        // Names are escaped, so one such as "A & B <C>" appears as written and not as markup. The
        // four values go into a single arg call, which fills the places in one pass: a "%2" inside
        // a name is left alone.
        label->setText(QStringLiteral("<div style=\"color:%1; font-size:15px;\">%2</div>"
                                      "<div style=\"color:%3; font-size:13px;\">%4</div>")
                           .arg(primaryTextColor.name(), p.primaryText.toHtmlEscaped(),
                               secondaryTextColor.name(), p.secondaryText.toHtmlEscaped()));
        // The row takes its height from the item and not from the widget set on it, so the hint is
        // read after the label has its text.
        item->setSizeHint(label->sizeHint());
        list->setItemWidget(item, label);
    }
}

void PlaceAutocompleteViewController::choose(int row)
{
    // Guards the lookup below: with three predictions, rows 0 to 2 pass, while -1 and 3 are
    // ignored.
    if (row < 0 || row >= shown.size())
        return;
    PlacesClient::shared().fetchPlace(shown[row].placeId, placeFields, token, this,
        [this](const std::optional<PlaceDetails>& place) {
            PlaceAutocompleteDelegate* d = receiver();
            if (!d)
                return;
            if (place)
                d->didAutocompleteWith(this, *place);
            else
                d->didFailAutocompleteWithError(
                    this, QStringLiteral("The place could not be loaded."));
        });
}
