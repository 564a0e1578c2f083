#pragma once

#include <QObject>

class QAbstractScrollArea;

// The pull-to-refresh state of a list (or of any scroll view). A screen attaches one
// to its list and starts its reload on valueChanged; the list's reload operations end it.
class RefreshControl : public QObject {
    Q_OBJECT
public:
    // Attaches a control to list (the list owns it); the one already attached when
    // there is one.
    static RefreshControl* attach(QAbstractScrollArea* list);
    // The list's control; nullptr when it has none.
    static RefreshControl* of(QAbstractScrollArea* list);

    bool isRefreshing() const { return refreshing; }
    void beginRefreshing();
    void endRefreshing();
    // Ends refreshing afterMs from now on the app clock (the screens' fixed pause after
    // a pull), unless the list is gone by then.
    void endRefreshing(int afterMs);
    // What a pull does: begins refreshing and asks the screen to reload.
    void pull();

Q_SIGNALS:
    void valueChanged();
    void refreshingChanged(bool refreshing);

private:
    explicit RefreshControl(QAbstractScrollArea* list);
    bool refreshing = false;
};
