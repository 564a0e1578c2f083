#include "chat/MessagesTableView.h"

#include "chat/SendingMessageTableViewCell.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

MessagesTableView::MessagesTableView(QWidget* parent)
    : QScrollArea(parent)
    , content(new QWidget)
    , column(new QVBoxLayout(content))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // a tap on the messages must not take the field's focus
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    column->addStretch(1); // few rows sit at the bottom
    setWidget(content);
    viewport()->installEventFilter(this);
    content->installEventFilter(this);
    QScrollBar* bar = verticalScrollBar();
    // New rows at either end: keep the distance from the newest end.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        restoring = true;
        bar->setValue(qMax(0, max - keptOffset));
        restoring = false;
        reportVisible();
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (!restoring)
            keptOffset = bar->maximum() - value;
        reportVisible();
        Q_EMIT scrolled();
    });
}

SendingMessageTableViewCell* MessagesTableView::cellAt(int row) const
{
    return row >= 0 && row < cells.size() ? cells[row] : nullptr;
}

int MessagesTableView::rowOf(const SendingMessageTableViewCell* cell) const
{
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i] == cell)
            return i;
    return -1;
}

void MessagesTableView::place(int row, SendingMessageTableViewCell* cell)
{
    // The layout runs oldest at the top: after the stretch (and the footer), row n-1 first;
    // a row goes below the older rows already placed.
    int slot = 1 + (footer ? 1 : 0);
    for (int older = row + 1; older < cells.size(); ++older) {
        if (column->indexOf(cells[older]) >= 0)
            ++slot;
    }
    column->insertWidget(slot, cell);
    cell->show();
}

void MessagesTableView::reloadData()
{
    // The layout's item of a row is the layout's to free, not the cell's.
    for (SendingMessageTableViewCell* cell : std::as_const(cells)) {
        if (const int index = column->indexOf(cell); index >= 0)
            delete column->takeAt(index);
        delete cell;
    }
    cells.clear();
    shown.clear();
    const int count = numberOfRows ? numberOfRows() : 0;
    for (int row = 0; row < count; ++row) {
        SendingMessageTableViewCell* cell = cellForRow(row);
        cells.append(cell);
    }
    for (int row = 0; row < count; ++row)
        place(row, cells[row]);
    QTimer::singleShot(0, this, [this] { reportVisible(); });
}

void MessagesTableView::insertRows(int first, int count)
{
    if (count <= 0 || first < 0 || first > cells.size())
        return;
    QList<SendingMessageTableViewCell*> made;
    for (int i = 0; i < count; ++i)
        made << cellForRow(first + i);
    for (int i = 0; i < count; ++i)
        cells.insert(first + i, made[i]);
    for (int i = 0; i < count; ++i)
        place(first + i, made[i]);
    QTimer::singleShot(0, this, [this] { reportVisible(); });
}

void MessagesTableView::reloadRows(const QList<int>& rows)
{
    for (int row : rows) {
        if (row < 0 || row >= cells.size())
            continue;
        if (reconfigure)
            reconfigure(cells[row], row);
        else
            replaceRow(row);
    }
}

void MessagesTableView::replaceRow(int row)
{
    {
        if (row < 0 || row >= cells.size())
            return;
        SendingMessageTableViewCell* old = cells[row];
        const bool wasShown = shown.remove(old);
        SendingMessageTableViewCell* cell = cellForRow(row);
        delete column->replaceWidget(old, cell); // the old row's layout item
        cells[row] = cell;
        delete old;
        cell->show();
        if (wasShown) {
            shown.insert(cell);
            if (willDisplay)
                willDisplay(cell, row);
        }
    }
}

SendingMessageTableViewCell* MessagesTableView::visibleCell(int row) const
{
    SendingMessageTableViewCell* cell = cellAt(row);
    if (!cell)
        return nullptr;
    const QRect inViewport(cell->mapTo(viewport(), QPoint(0, 0)), cell->size());
    return inViewport.intersects(viewport()->rect()) ? cell : nullptr;
}

bool MessagesTableView::isLastRowVisible() const
{
    return cells.isEmpty() || visibleCell(int(cells.size()) - 1);
}

void MessagesTableView::setFooterView(QWidget* view)
{
    if (footer) {
        column->removeWidget(footer);
        delete footer;
    }
    footer = view;
    if (view) {
        column->insertWidget(1, view); // the oldest end is the top
        view->show();
    }
}

int MessagesTableView::contentOffset() const
{
    return verticalScrollBar()->maximum() - verticalScrollBar()->value();
}

void MessagesTableView::setContentOffset(int fromNewestEnd)
{
    keptOffset = qMax(0, fromNewestEnd);
    verticalScrollBar()->setValue(qMax(0, verticalScrollBar()->maximum() - keptOffset));
}

void MessagesTableView::scrollToNewest()
{
    setContentOffset(0);
}

void MessagesTableView::reportVisible()
{
    if (!willDisplay)
        return;
    for (int row = 0; row < cells.size(); ++row) {
        SendingMessageTableViewCell* cell = cells[row];
        const bool inside = visibleCell(row) != nullptr;
        if (inside && !shown.contains(cell)) {
            shown.insert(cell);
            willDisplay(cell, row);
        } else if (!inside) {
            shown.remove(cell);
        }
    }
}

void MessagesTableView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    reportVisible();
}

bool MessagesTableView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == viewport() || watched == content)
        && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT tapped();
    if (watched == content && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, [this] { reportVisible(); });
    return QScrollArea::eventFilter(watched, event);
}
