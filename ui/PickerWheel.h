#pragma once

#include <QStringList>
#include <QWidget>

// One wheel of a wheel-style picker: a column of rows, the chosen one in a band across
// the middle. A drag turns it and lands on the nearest row; a tap on a row above or
// below the band, the mouse wheel and the arrow keys step to it. Rows that may not be
// chosen are drawn faint and the wheel never stops on one.
class PickerWheel : public QWidget {
    Q_OBJECT
public:
    // Every row is a comfortable touch target; five show at a time where there is room,
    // three at the least.
    static constexpr int rowHeight = 44;
    static constexpr int visibleRows = 5;
    static constexpr int fewestRows = 3;

    explicit PickerWheel(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const { return rows; }
    // Rows outside [first, last] may not be chosen; by default every row may.
    void setSelectableRange(int first, int last);
    bool isSelectable(int row) const;
    // Whether the wheel draws its own band behind the chosen row; a picker of several
    // wheels draws one band across all of them instead.
    void setDrawsBand(bool draws);

    int currentIndex() const { return index; }
    QString currentText() const;
    // Moves to the row, or to the nearest row that may be chosen.
    void setCurrentIndex(int row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void currentIndexChanged(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int nearestSelectable(int row) const;
    int rowAt(int y) const;

    QStringList rows;
    int index = 0;
    int firstSelectable = 0;
    int lastSelectable = -1; // below firstSelectable: every row
    int pressY = 0;
    int dragOffset = 0;
    bool dragging = false;
    int wheelRemainder = 0;
    bool band = true;
};
