#pragma once

#include "ui/KVXAnimation.h"
#include "ui/KVXAnimationManager.h"
#include "ui/KVXCheckBoxTypes.h"
#include "ui/KVXPathManager.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>

class KVXCheckBoxDelegate;
class KVXCheckBoxGroup;
class QVariantAnimation;

// The app's check box and radio button: a circular or square box and a check mark,
// painted from vector outlines, switching on and off with one of six animations
// (run by the kit's animation clock: instant in tests). A user's tap flips it, tells
// the delegate and emits valueChanged(). Touches are taken in at least a
// minimumTouchSize area centred on the box, also beyond its bounds.
class KVXCheckBox : public QWidget {
    Q_OBJECT
public:
    using BoxType = KVXCheckBoxTypes::BoxType;
    using AnimationType = KVXCheckBoxTypes::AnimationType;
    // The three shapes the box is drawn from, bottom to top.
    enum class LayerId { offBox, onBox, checkMark };
    // What a shape shows at this moment (its animations applied).
    struct LayerState {
        QPainterPath path;
        QColor fillColor;
        QColor strokeColor;
        qreal lineWidth = 0;
        qreal strokeEnd = 1;
        qreal opacity = 1;
        qreal scale = 1;
        Qt::PenCapStyle lineCap = Qt::FlatCap;
    };

    explicit KVXCheckBox(QWidget* parent = nullptr);
    ~KVXCheckBox() override;

    // Held weakly; a KVXCheckBoxDelegate.
    QPointer<QObject> delegate;

    BoxType boxType() const { return box; }
    void setBoxType(BoxType type);
    qreal lineWidth() const { return line; }
    void setLineWidth(qreal width);
    qreal boxCornerRadius() const { return cornerRadius; }
    void setBoxCornerRadius(qreal radius);
    qreal animationDuration() const { return duration; }
    void setAnimationDuration(qreal seconds);
    bool hideBox = false;
    QColor onTintColor;
    QColor onFillColor() const { return onFill; }
    void setOnFillColor(const QColor& colour);
    QColor offFillColor() const { return offFill; }
    void setOffFillColor(const QColor& colour);
    QColor onCheckColor() const { return onCheck; }
    void setOnCheckColor(const QColor& colour);
    // The off box's outline colour.
    QColor tintColor() const { return tint; }
    void setTintColor(const QColor& colour);
    AnimationType onAnimationType = AnimationType::stroke;
    AnimationType offAnimationType = AnimationType::stroke;
    QSize minimumTouchSize { 44, 44 };
    // Strong: a group lives as long as one of its boxes. Set by the group.
    std::shared_ptr<KVXCheckBoxGroup> group;

    bool on() const { return isOn; }
    void setOn(bool on) { setOn(on, false, false); }
    void setOn(bool on, bool animated) { setOn(on, animated, false); }
    void setOn(bool on, bool animated, bool notifyGroup);

    KVXPathManager& pathManager();
    KVXAnimationManager& animationManager();
    QPainterPath flatCheckMarkPath();

    // Redraws the whole box from the current state (every layout runs it).
    void redraw();
    bool hasLayer(LayerId id) const;
    std::optional<LayerState> layerState(LayerId id) const;
    // Keys of the animations still attached to a shape.
    QStringList animationKeys(LayerId id) const;

    // True for points of the bounds and, on a box smaller than minimumTouchSize, of
    // the minimumTouchSize rectangle centred on it.
    bool pointInside(const QPoint& point) const;
    void handleTapCheckBox();

    QSize sizeHint() const override;

Q_SIGNALS:
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Running {
        int id = 0;
        KVXAnimation animation;
        qreal elapsed = 0;
        bool ended = false;
        bool completion = false;
        QPointer<QVariantAnimation> driver;
    };
    struct Layer {
        QPainterPath path;
        QColor fill;
        QColor stroke;
        qreal lineWidth = 0;
        Qt::PenCapStyle lineCap = Qt::FlatCap;
        bool roundJoin = false;
        QMap<QString, Running> animations;
    };

    Layer* layer(LayerId id);
    const Layer* layer(LayerId id) const;
    Layer& makeLayer(LayerId id);
    void removeLayer(LayerId id);
    void drawOffBox();
    void drawOnBox();
    void drawCheckMark();
    void requestLayout();
    void playOnAnimation();
    void playOffAnimation();
    void addAnimation(LayerId id, KVXAnimation animation, bool completion = false);
    void animationEnded(int runId);
    void animationDidStop(bool finished);
    LayerState stateOf(const Layer& layer) const;
    void watchParent();

    BoxType box = BoxType::circle;
    qreal line = 2;
    qreal cornerRadius = 3;
    qreal duration = 0.5;
    QColor onFill = Qt::transparent;
    QColor offFill = Qt::transparent;
    QColor onCheck;
    QColor tint;
    bool isOn = false;
    std::optional<Layer> onBoxLayer;
    std::optional<Layer> offBoxLayer;
    std::optional<Layer> checkMarkLayer;
    std::optional<KVXAnimationManager> animations;
    std::optional<KVXPathManager> paths;
    int nextRunId = 0;
    bool pressed = false;
    QPointer<QWidget> watchedParent;
};
