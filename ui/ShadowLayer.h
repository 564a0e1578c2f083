#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>

// A widget's drop shadow, painted by a sibling placed just under it that follows its
// geometry, visibility and parent. The shadow is a small blurred nine-slice picture of a
// rounded rectangle, shared by every shadow of the same blur, corner and colour, and
// stretched to the widget's size: unlike a graphics effect it neither renders the widget
// and its children into a picture of their own nor blurs again at every repaint.
class ShadowLayer : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor colour;
        qreal blurRadius = 0; // as Qt's drop-shadow effect takes it
        QPointF offset;
        qreal cornerRadius = 0;
        bool operator==(const Look&) const = default;
    };

    // The shadow of target, made on first use; it lives no longer than the target.
    static ShadowLayer* of(QWidget* target);
    // The target's shadow when it has one; nullptr otherwise.
    static ShadowLayer* find(const QWidget* target);
    // Takes the target's shadow away.
    static void remove(QWidget* target);

    // The shadow picture of a rounded rectangle of the given size, on a margin of blur
    // pixels all round, with none of it under the rectangle; a wide blur's is drawn
    // smaller, to be enlarged as it is painted.
    static QImage renderShadow(QSize shape, int blur, int corner, QRgb colour);

    const Look& look() const { return current; }
    void setLook(const Look& look);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit ShadowLayer(QWidget* target);
    // Parent, place in the stacking order, geometry and visibility after the target's.
    void follow();
    int margin() const;

    QPointer<QWidget> target;
    Look current;
};
