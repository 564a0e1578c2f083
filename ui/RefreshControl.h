#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>

class ActivityIndicatorView;
class QAbstractScrollArea;

// The pull-to-refresh state of a list (or of any scroll view). A screen attaches one
// to its list and starts its reload on valueChanged; the list's reload operations end it.
// On the desktop a pull is a mouse drag down by pullDistance from a press made while the
// list is at its top, or the wheel turned up while it is there. While it refreshes a
// spinner in the main colour turns at the top of the list.
class RefreshControl : public QObject {
    Q_OBJECT
public:
    // How far the content is dragged down before it refreshes.
    static constexpr int pullDistance = 60;
    // The screens' fixed pause between a pull and the end of its refresh.
    static constexpr int endDelayMs = 3000;

    // Attaches a control to list (the list owns it); the one already attached when
    // there is one.
    static RefreshControl* attach(QAbstractScrollArea* list);
    // The list's control; nullptr when it has none.
    static RefreshControl* of(QAbstractScrollArea* list);

    bool isRefreshing() const { return refreshing; }
    // The spinner shown at the list's top while it refreshes (none before the first refresh).
    ActivityIndicatorView* indicatorView() const;
    void beginRefreshing();
    void endRefreshing();
    // Ends refreshing afterMs from now on the app clock, unless the list is gone by then.
    void endRefreshing(int afterMs);
    // Ends refreshing endDelayMs from now on the app clock.
    void endRefreshingAfterPause() { endRefreshing(endDelayMs); }
    // What a pull does: begins refreshing and asks the screen to reload.
    void pull();

Q_SIGNALS:
    void valueChanged();
    void refreshingChanged(bool refreshing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RefreshControl(QAbstractScrollArea* list);
    bool isAtTop() const;

    QAbstractScrollArea* list;
    QPointer<ActivityIndicatorView> indicator;
    bool refreshing = false;
    // The global position of a press made at the top; absent when no drag can pull.
    std::optional<QPointF> dragStart;
};
