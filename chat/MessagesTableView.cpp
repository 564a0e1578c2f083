/*
 * Places row widgets by hand inside one content widget, row 0 lowest, and scrolls them through a
 * hidden bar. cells and heights run in step and rowsHeight is the sum, so all three must agree
 * before layoutRows runs. Resizing the content changes the bar's range, whose handler puts the
 * view back at keptOffset from the newest end. A row's own layout changes reach eventFilter,
 * gather in changed and are measured together from the event loop. Placing and scrolling both lead
 * to reportVisible, which tells willDisplay about cells that newly came into view.
 */
#include "chat/MessagesTableView.h"

#include "chat/SendingMessageTableViewCell.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace {
// The space above the oldest row and below the newest.
constexpr int topMargin = 8;
constexpr int bottomMargin = 8;
} // namespace

MessagesTableView::MessagesTableView(QWidget* parent)
    : QScrollArea(parent)
    , content(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // a tap on the messages must not take the field's focus
    setWidgetResizable(false); // the table sizes its content as it places the rows
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    viewport()->installEventFilter(this);
    content->installEventFilter(this);
    QScrollBar* bar = verticalScrollBar();
    // New rows at either end: keep the distance from the newest end.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        // With max 1000 and keptOffset 100 the bar stands at 900; 200 more pixels of rows move it
        // to 1100. The flag stops the valueChanged handler from rewriting keptOffset: should max
        // drop to 60, the bar goes to 0 but the 100 is kept for when the rows grow again.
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

int MessagesTableView::heightOf(QWidget* view) const
{
    const int width = viewport()->width();
    int height
        = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
    height = qMax(height, view->minimumSizeHint().height());
    return qBound(view->minimumHeight(), height, view->maximumHeight());
}

// Walks from row `from` to row 0, downwards on the screen. Row from + 1 must already lie in its
// right place, since y starts at its lower edge. -1 moves no row unless the shift or width has
// changed.
void MessagesTableView::layoutRows(int from)
{
    const int count = int(cells.size());
    const int width = viewport()->width();
    const int total = topMargin + footerHeight + rowsHeight + bottomMargin;
    // Viewport 500, rows 184, no footer: total is 200, height 500 and shift 300, so the rows run
    // from 308 to 492, 8 above the edge. From a total of 500 on the shift is 0.
    const int height = qMax(viewport()->height(), total);
    // While the rows fill less than the viewport they sit at its bottom.
    const int shift = height - total;
    // Both remembered values start at -1, which no shift can be, so the first call places every
    // row.
    if (shift != placedShift || width != placedWidth) {
        from = count - 1;
        placedShift = shift;
        placedWidth = width;
    }
    from = qMin(from, count - 1);
    if (from == count - 1 && footer)
        footer->setGeometry(0, shift + topMargin, width, footerHeight);
    int y = from == count - 1 ? shift + topMargin + footerHeight
                              : cells[from + 1]->y() + heights[from + 1];
    for (int row = from; row >= 0; --row) {
        cells[row]->setGeometry(0, y, width, heights[row]);
        y += heights[row];
    }
    // Resized after the rows are placed: a new range runs reportVisible, which reads the rows'
    // geometry.
    if (content->size() != QSize(width, height))
        content->resize(width, height);
    reportVisible();
}

void MessagesTableView::scheduleRelayout()
{
    if (relayoutPending)
        return;
    relayoutPending = true;
    QTimer::singleShot(0, this, [this] { relayoutChanged(); });
}

void MessagesTableView::relayoutChanged()
{
    // Cleared before the early return, or no later request could start the timer again.
    relayoutPending = false;
    if (changed.isEmpty())
        return;
    int from = -1;
    if (footer && changed.contains(footer.data())) {
        changed.remove(footer.data());
        const int h = heightOf(footer);
        if (h != footerHeight) {
            footerHeight = h;
            from = int(cells.size()) - 1;
        }
    }
    // The rows that asked are nearly always the newest ones: the search stops once it
    // has met every one of them.
    qsizetype left = changed.size();
    for (int row = 0; row < cells.size() && left > 0; ++row) {
        if (!changed.contains(cells[row]))
            continue;
        --left;
        const int h = heightOf(cells[row]);
        if (h == heights[row])
            continue;
        rowsHeight += h - heights[row];
        heights[row] = h;
        // Ends as the oldest changed row: with rows 1 and 4 changed, rows 4 to 0 are placed anew.
        from = qMax(from, row);
    }
    changed.clear();
    if (from >= 0)
        layoutRows(from);
}

void MessagesTableView::adopt(SendingMessageTableViewCell* cell)
{
    // setParent hides the widget, so show() must follow it.
    cell->setParent(content);
    cell->installEventFilter(this);
    cell->show();
}

void MessagesTableView::reloadData()
{
    for (SendingMessageTableViewCell* cell : std::as_const(cells))
        delete cell;
    cells.clear();
    heights.clear();
    rowsHeight = 0;
    // Both sets hold plain pointers, and reportVisible dereferences those in shown, so none may
    // outlast its cell.
    shown.clear();
    changed.clear();
    const int count = numberOfRows ? numberOfRows() : 0;
    for (int row = 0; row < count; ++row) {
        SendingMessageTableViewCell* cell = cellForRow(row);
        cells.append(cell);
        adopt(cell);
        heights.append(heightOf(cell));
        rowsHeight += heights.last();
    }
    layoutRows(count - 1);
    QTimer::singleShot(0, this, [this] { reportVisible(); });
}

// A first equal to the row count adds at the oldest end. cellForRow receives the numbers the rows
// will have afterwards, while cells still holds the old order.
void MessagesTableView::insertRows(int first, int count)
{
    if (count <= 0 || first < 0 || first > cells.size())
        return;
    QList<SendingMessageTableViewCell*> made;
    for (int i = 0; i < count; ++i)
        made << cellForRow(first + i);
    // Inserted newest last, so that rows arriving at the newest end go in at the front.
    for (int i = count - 1; i >= 0; --i) {
        // insertRows(0, 2) puts made[1] at 0, then made[0] at 0 in front of it, so the old row 0
        // becomes row 2.
        SendingMessageTableViewCell* cell = made[i];
        adopt(cell);
        const int h = heightOf(cell);
        cells.insert(first, cell);
        heights.insert(first, h);
        rowsHeight += h;
    }
    // The rows older than those inserted keep their places.
    layoutRows(first + count - 1);
    QTimer::singleShot(0, this, [this] { reportVisible(); });
}
void MessagesTableView::reloadRows(const QList<int>& rows)
{
    for (int row : rows) {
        if (row < 0 || row >= cells.size())
            continue;
        // reconfigure changes the cell in place and nothing is measured here; a new height comes
        // in through the LayoutRequest of the cell's layout.
        if (reconfigure)
            reconfigure(cells[row], row);
        else
            replaceRow(row);
    }
}

void MessagesTableView::replaceRow(int row)
{
    if (row < 0 || row >= cells.size())
        return;
    SendingMessageTableViewCell* old = cells[row];
    const bool wasShown = shown.remove(old);
    changed.remove(old);
    SendingMessageTableViewCell* cell = cellForRow(row);
    cells[row] = cell;
    delete old;
    adopt(cell);
    const int h = heightOf(cell);
    rowsHeight += h - heights[row];
    heights[row] = h;
    layoutRows(row);
    if (wasShown) {
        shown.insert(cell);
        if (willDisplay)
            willDisplay(cell, row);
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
        changed.remove(footer.data());
        delete footer;
    }
    footer = view;
    footerHeight = 0;
    if (view) {
        // The oldest end is the top.
        view->setParent(content);
        view->installEventFilter(this);
        view->show();
        footerHeight = heightOf(view);
    }
    layoutRows(int(cells.size()) - 1);
}

int MessagesTableView::contentOffset() const
{
    return verticalScrollBar()->maximum() - verticalScrollBar()->value();
}

void MessagesTableView::setContentOffset(int fromNewestEnd)
{
    // Stored first, because setValue emits nothing when the value stays the same: an offset of 50
    // set while max is still 0 is kept and applied once the range grows.
    keptOffset = qMax(0, fromNewestEnd);
    verticalScrollBar()->setValue(qMax(0, verticalScrollBar()->maximum() - keptOffset));
}

void MessagesTableView::scrollToNewest()
{
    setContentOffset(0);
}

// Relies on y falling as the row number rises. With ten rows of 100, no footer and a view from 200
// to 700, row 3 (at 608) is the first to start above 700 and row 8 (108 to 208) the last to end
// below 200, giving {3, 8}. Without rows it gives {0, -1}.
std::pair<int, int> MessagesTableView::rowsInView() const
{
    const int count = int(cells.size());
    const int top = -content->y();
    const int bottom = top + viewport()->height();
    // The rows run from the bottom (row 0) up: both ends of the view by halving.
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (cells[mid]->y() < bottom)
            high = mid;
        else
            low = mid + 1;
    }
    const int first = low;
    low = first;
    high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (cells[mid]->geometry().bottom() + 1 > top)
            low = mid + 1;
        else
            high = mid;
    }
    return { first, low - 1 };
}

void MessagesTableView::reportVisible()
{
    if (!willDisplay)
        return;
    const QRect inView(-content->x(), -content->y(), viewport()->width(), viewport()->height());
    for (auto it = shown.begin(); it != shown.end();) {
        if ((*it)->geometry().intersects(inView))
            ++it;
        else
            it = shown.erase(it);
    }
    const auto [first, last] = rowsInView();
    for (int row = first; row <= last && row < cells.size(); ++row) {
        SendingMessageTableViewCell* cell = cells[row];
        if (!cell->geometry().intersects(inView) || shown.contains(cell))
            continue;
        // Marked before the call, so a report nested in willDisplay skips this cell.
        shown.insert(cell);
        willDisplay(cell, row);
    }
}

void MessagesTableView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    const int width = viewport()->width();
    if (width != placedWidth) {
        // Rows measure at their own width: each takes the new one before it is measured.
        rowsHeight = 0;
        for (int row = 0; row < cells.size(); ++row) {
            cells[row]->resize(width, heights[row]);
            heights[row] = heightOf(cells[row]);
            rowsHeight += heights[row];
        }
        if (footer)
            footerHeight = heightOf(footer);
    }
    // If the viewport shrinks from 500 to 300, a total of 2000 keeps shift 0 and moves no row,
    // while a total of 200 takes the shift from 300 to 100 and moves them all.
    layoutRows(-1);
}

bool MessagesTableView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == viewport() || watched == content)
        && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT tapped();
    // The content and the viewport are no rows: in changed they would never be met, and the search
    // in relayoutChanged would run through the whole list.
    if (event->type() == QEvent::LayoutRequest && watched != content && watched != viewport()) {
        // A row (or the footer) whose own layout changed may have changed its height.
        changed.insert(watched);
        scheduleRelayout();
    }
    // Passed on because QScrollArea follows its widget's resizes through this same filter.
    return QScrollArea::eventFilter(watched, event);
}
