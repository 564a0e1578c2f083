#pragma once

#include <QLineF>
#include <QWidget>
#include <optional>

// A faint dashed separator, drawn once: the line from the left of the top to the right
// of the bottom of the bounds the view has when the line is made, just after creation.
// A later size change does not redraw it, so give the view its frame when making it: a
// view made with a zero frame and sized afterwards shows no line.
class DashedLineView : public QWidget {
    Q_OBJECT
public:
    explicit DashedLineView(const QRect& frame = {}, QWidget* parent = nullptr);

    qreal lineWidth = 1;
    qreal dashLength = 7;
    qreal gapLength = 5;

    // The line as it was made; nothing before the queued work ran.
    std::optional<QLineF> line() const { return segment; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QLineF> segment;
};
