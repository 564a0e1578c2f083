#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;

// The background view of a list: one widget behind the rows, filling the list's
// viewport and following its size. Qt's item views have no such slot, so it is kept
// here, attached to the view. Mouse events pass through to the list.
class ListBackground : public QObject {
    Q_OBJECT
public:
    // The list's background view; nullptr when it has none.
    static QWidget* backgroundView(QAbstractItemView* list);
    // Installs view as the list's background view (the list takes it over), deleting
    // the one before; nullptr removes it.
    static void setBackgroundView(QAbstractItemView* list, QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListBackground(QAbstractItemView* list);
    static ListBackground* of(QAbstractItemView* list, bool create);
    void fit();

    QAbstractItemView* list;
    // Kept apart from the list: events reach the filter while the list is being
    // destroyed, when it can no longer be asked for its viewport.
    QPointer<QWidget> viewport;
    QPointer<QWidget> current;
};
