/*
 * Draws a vertical list around one current index and turns drags, taps, wheel notches and arrow
 * keys into a new index. That input ends in setCurrentIndex, which holds the row to the selectable
 * range, then repaints and emits the signal if the index changed. During a drag only dragOffset
 * moves; the index stays put until release, when the offset is converted to whole rows and
 * cleared.
 */
#include "ui/PickerWheel.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// How far a press may move before it counts as a drag rather than a tap.
constexpr int dragThreshold = 6;
} // namespace

PickerWheel::PickerWheel(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFont(AppFont::font(AppFont::Weight::medium, 20));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PickerWheel::setItems(const QStringList& items)
{
    rows = items;
    const int was = index;
    // The position is kept, not the text: with no range set, index 7 becomes 4 in a new list of 5
    // rows. An empty list gives 0.
    index = nearestSelectable(std::clamp(index, 0, std::max(0, int(rows.size()) - 1)));
    setAccessibleName(currentText());
    updateGeometry();
    update();
    if (index != was)
        Q_EMIT currentIndexChanged(index);
}

void PickerWheel::setSelectableRange(int first, int last)
{
    firstSelectable = first;
    lastSelectable = last;
    // Moves the current row into the new range if it fell outside. This returns early when the
    // index stands, so the repaint below is still needed to fade or restore the other rows.
    setCurrentIndex(index);
    update();
}

void PickerWheel::setDrawsBand(bool draws)
{
    band = draws;
    update();
}

bool PickerWheel::isSelectable(int row) const
{
    if (row < 0 || row >= rows.size())
        return false;
    if (lastSelectable < firstSelectable)
        return true;
    return row >= firstSelectable && row <= lastSelectable;
}

int PickerWheel::nearestSelectable(int row) const
{
    if (rows.isEmpty())
        return 0;
    int low = 0;
    int high = int(rows.size()) - 1;
    if (lastSelectable >= firstSelectable) {
        low = std::max(low, firstSelectable);
        high = std::min(high, lastSelectable);
    }
    // The range and the rows may not overlap: 3 rows with a range of 5 to 9 give low 5 and high 2.
    // std::clamp needs low <= high, so the row is then held to the list alone.
    if (low > high)
        return std::clamp(row, 0, int(rows.size()) - 1);
    return std::clamp(row, low, high);
}

QString PickerWheel::currentText() const
{
    return index >= 0 && index < rows.size() ? rows.at(index) : QString();
}

void PickerWheel::setCurrentIndex(int row)
{
    const int target = nearestSelectable(row);
    if (target == index)
        return;
    // Stored before the signal, so a slot that reads currentIndex sees the new row.
    index = target;
    setAccessibleName(currentText());
    update();
    Q_EMIT currentIndexChanged(index);
}

QSize PickerWheel::sizeHint() const
{
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const QString& row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    return QSize(widest + 32, rowHeight * visibleRows);
}

QSize PickerWheel::minimumSizeHint() const
{
    return QSize(std::max(44, sizeHint().width()), rowHeight * fewestRows);
}

int PickerWheel::rowAt(int y) const
{
    // The distance from the middle in rows, rounded: at height 220, y 200 gives 90 / 44 = 2.05, so
    // two rows below the current one. The result may lie outside the list; setCurrentIndex brings
    // it back.
    const double fromMiddle = (y - height() / 2.0) / rowHeight;
    return index + int(std::lround(fromMiddle));
}

void PickerWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int middle = height() / 2;
    if (band) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF1, 0xF3, 0xF7));
        painter.drawRoundedRect(
            QRectF(4, middle - rowHeight / 2.0, width() - 8, rowHeight), 10, 10);
    }

    painter.setFont(font());
    const int reach = height() / rowHeight / 2 + 2;
    for (int step = -reach; step <= reach; ++step) {
        const int row = index + step;
        if (row < 0 || row >= rows.size())
            continue;
        const double centre = middle + step * rowHeight + dragOffset;
        // Opacity falls with the distance from the middle: 1 in the band, 0.76 one row away (44 of
        // 110 pixels), and no lower than 0.4.
        const double away = std::min(1.0, std::abs(centre - middle) / (rowHeight * 2.5));
        QColor colour = isSelectable(row) ? AppColors::navy() : AppColors::lightGray();
        colour.setAlphaF(1.0 - 0.6 * away);
        painter.setPen(colour);
        const QRectF box(0, centre - rowHeight / 2.0, width(), rowHeight);
        painter.drawText(box, Qt::AlignCenter, rows.at(row));
    }
}

void PickerWheel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressY = int(event->position().y());
    dragOffset = 0;
    dragging = false;
    // The wheel itself takes no focus, so a press gives it to the parent if that accepts focus.
    if (QWidget* owner = parentWidget(); owner && owner->focusPolicy() != Qt::NoFocus)
        owner->setFocus(Qt::MouseFocusReason);
}

void PickerWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int moved = int(event->position().y()) - pressY;
    // Once past the threshold a press stays a drag, even if it comes back near its start, so its
    // release is not taken for a tap.
    if (!dragging && std::abs(moved) < dragThreshold)
        return;
    dragging = true;
    // Stop at the ends: no row past the first or the last is drawn in the band.
    const int most = index * rowHeight;
    const int least = -(int(rows.size()) - 1 - index) * rowHeight;
    dragOffset = std::clamp(moved, least, most);
    update();
}

void PickerWheel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    int target = index;
    // Dragging down brings earlier rows into the band: from index 5, an offset of 100 is 2.27
    // rows, which leads to row 3.
    if (dragging)
        target = index - int(std::lround(double(dragOffset) / rowHeight));
    else
        target = rowAt(int(event->position().y()));
    dragOffset = 0;
    dragging = false;
    // Needed even when the index stays the same, to draw the row back in the middle.
    update();
    setCurrentIndex(target);
}

void PickerWheel::wheelEvent(QWheelEvent* event)
{
    // A usual notch is 120 units. Finer devices send less, so the rest is carried over: three
    // events of 50 make one step and leave 30. A positive delta moves towards the first row.
    wheelRemainder += event->angleDelta().y();
    const int steps = wheelRemainder / 120;
    wheelRemainder -= steps * 120;
    if (steps != 0)
        setCurrentIndex(index - steps);
    event->accept();
}

void PickerWheel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        setCurrentIndex(index - 1);
    else if (event->key() == Qt::Key_Down)
        setCurrentIndex(index + 1);
    else
        QWidget::keyPressEvent(event);
}
