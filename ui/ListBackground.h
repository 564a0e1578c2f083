#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;

// The background view of a list (an item view, or a scroll area laying out widgets of its
// own): one widget behind the rows, filling the list's viewport and following its size.
// Qt's scroll areas have no such slot, so it is kept here, attached to the list. Mouse
// events pass through to the list.
class ListBackground : public QObject {
    Q_OBJECT
public:
    // The list's background view; nullptr when it has none.
    static QWidget* backgroundView(QAbstractScrollArea* list);
    // Installs view as the list's background view (the list takes it over), deleting
    // the one before; nullptr removes it.
    static void setBackgroundView(QAbstractScrollArea* list, QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListBackground(QAbstractScrollArea* list);
    static ListBackground* of(QAbstractScrollArea* list, bool create);
    void fit();

    QAbstractScrollArea* list;
    // Kept apart from the list: events reach the filter while the list is being
    // destroyed, when it can no longer be asked for its viewport.
    QPointer<QWidget> viewport;
    QPointer<QWidget> current;
};
