/*
 * Paints a check box from up to three layers (off box, on box, check mark) and animates the change
 * between on and off. The setters and setOn end in redraw, which copies path and colours into the
 * layers; the play methods then attach animations, at most one per key and layer. Drivers advance
 * the elapsed time of a run and ask for a repaint, and paintEvent works out the momentary look
 * through stateOf. The layers must exist before animations are added, and after an animated switch
 * to off they stay until its completion removes them.
 */
#include "ui/KVXCheckBox.h"

#include "platform/uikit/Animations.h"
#include "ui/KVXCheckBoxDelegate.h"
#include "ui/KVXCheckBoxGroup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace {

const QColor systemBlue(0, 122, 255);
const QColor lightGray(170, 170, 170);

int milliseconds(qreal seconds)
{
    return qMax(0, qRound(seconds * 1000));
}

} // namespace

KVXCheckBox::KVXCheckBox(QWidget* parent)
    : QWidget(parent)
    , onTintColor(systemBlue)
    , onCheck(systemBlue)
    , tint(lightGray)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // The base constructor sets the parent before this class's event() can see it, so the filter
    // is installed here.
    watchParent();
    redraw();
}

KVXCheckBox::~KVXCheckBox()
{
    // Disconnects and stops drivers that are still running before the box goes away.
    removeLayer(LayerId::onBox);
    removeLayer(LayerId::checkMark);
    removeLayer(LayerId::offBox);
}

// The value is held twice: the box's copy seeds the path manager when that is first made, and the
// manager's copy shapes the outlines. The line width and the corner radius follow the same
// pattern.
void KVXCheckBox::setBoxType(BoxType type)
{
    box = type;
    pathManager().boxType = type;
    requestLayout();
}

void KVXCheckBox::setLineWidth(qreal width)
{
    line = width;
    pathManager().lineWidth = width;
    requestLayout();
}

void KVXCheckBox::setBoxCornerRadius(qreal radius)
{
    cornerRadius = radius;
    pathManager().cornerRadius = radius;
    requestLayout();
}

void KVXCheckBox::setAnimationDuration(qreal seconds)
{
    duration = seconds;
    // The manager has its own copy of the duration. Runs already started keep the length they were
    // given.
    animationManager().animationDuration = seconds;
}

// The layers hold copies of the colours, so a new colour shows only after a redraw has copied it
// over.
void KVXCheckBox::setOnFillColor(const QColor& colour)
{
    onFill = colour;
    requestLayout();
}

void KVXCheckBox::setOffFillColor(const QColor& colour)
{
    offFill = colour;
    requestLayout();
}

void KVXCheckBox::setOnCheckColor(const QColor& colour)
{
    onCheck = colour;
    requestLayout();
}

void KVXCheckBox::setTintColor(const QColor& colour)
{
    tint = colour;
    requestLayout();
}

KVXPathManager& KVXCheckBox::pathManager()
{
    if (!paths) {
        // The corner radius of the view itself (none), not boxCornerRadius: that one
        // reaches the outlines only once it is assigned.
        paths.emplace();
        paths->lineWidth = line;
        paths->boxType = box;
        paths->size = height();
        paths->cornerRadius = 0;
    }
    return *paths;
}

KVXAnimationManager& KVXCheckBox::animationManager()
{
    if (!animations)
        animations.emplace(duration);
    return *animations;
}

// A level line with its bend in the middle, the flat end of the flatMorph animation. At size 60 it
// runs from x 15 over 30 to 50, at y 30. pathAt can slide it into the check mark only when both
// have the same number of elements, so keep its three points in step with checkMarkPath.
QPainterPath KVXCheckBox::flatCheckMarkPath()
{
    const qreal s = pathManager().size;
    QPainterPath path;
    path.moveTo(0.25 * s, 0.5 * s);
    path.lineTo(0.5 * s, 0.5 * s);
    path.lineTo(s / 1.2, 0.5 * s);
    return path;
}

void KVXCheckBox::setOn(bool on, bool animated, bool notifyGroup)
{
    isOn = on;
    if (animated) {
        // Creates the layers for the on state first, because addAnimation drops an animation whose
        // layer is missing.
        redraw();
        if (on)
            playOnAnimation();
        else
            playOffAnimation();
    } else {
        requestLayout();
        // No animation will complete here to clear the layers of the on state, so they go at once.
        if (!on) {
            removeLayer(LayerId::onBox);
            removeLayer(LayerId::checkMark);
        }
    }
    // The group hears of a box being switched on, not off, and after the new state is in place.
    // Passing notifyGroup as false changes the box without telling it.
    if (notifyGroup && group && on)
        group->setSelectedCheckBox(this);
}

void KVXCheckBox::requestLayout()
{
    redraw();
}

void KVXCheckBox::redraw()
{
    // The outlines follow the frame's height (a hidden widget gets its resize event
    // only when shown).
    pathManager().size = height();
    if (hideBox)
        removeLayer(LayerId::offBox);
    else
        drawOffBox();
    // Adds or refreshes the layers of the on state but does not remove them when the box is off:
    // an off animation still needs them. Their removal is left to setOn, playOffAnimation and
    // animationDidStop.
    if (!hideBox && isOn)
        drawOnBox();
    if (isOn)
        drawCheckMark();
    update();
}

// The pointer is null while the layer does not exist and goes stale when the layer is removed, so
// fetch it again after a call that may remove layers.
KVXCheckBox::Layer* KVXCheckBox::layer(LayerId id)
{
    std::optional<Layer>* slot = id == LayerId::offBox ? &offBoxLayer
        : id == LayerId::onBox                         ? &onBoxLayer
                                                       : &checkMarkLayer;
    return slot->has_value() ? &slot->value() : nullptr;
}

const KVXCheckBox::Layer* KVXCheckBox::layer(LayerId id) const
{
    return const_cast<KVXCheckBox*>(this)->layer(id);
}

KVXCheckBox::Layer& KVXCheckBox::makeLayer(LayerId id)
{
    // An existing layer is reused with its animations, so a redraw in the middle of an animation
    // does not cut it short.
    if (Layer* existing = layer(id))
        return *existing;
    std::optional<Layer>& slot = id == LayerId::offBox ? offBoxLayer
        : id == LayerId::onBox                         ? onBoxLayer
                                                       : checkMarkLayer;
    // Assigned rather than emplaced: clang takes a nested aggregate with member
    // initialisers for one without a default constructor.
    slot = Layer {};
    // Set at creation only: the flat cap given at the end of the strokeAndMorph off animation
    // lasts until the layer is removed and made anew.
    if (id == LayerId::checkMark) {
        slot->lineCap = Qt::RoundCap;
        slot->roundJoin = true;
    }
    return *slot;
}

void KVXCheckBox::removeLayer(LayerId id)
{
    Layer* l = layer(id);
    if (!l)
        return;
    // Drops the animations without reporting a completion. An end callback that arrives after the
    // reset finds no layer with its run id and does nothing.
    for (Running& running : l->animations) {
        if (running.driver) {
            running.driver->disconnect(this);
            running.driver->stop();
        }
    }
    (id == LayerId::offBox         ? offBoxLayer
            : id == LayerId::onBox ? onBoxLayer
                                   : checkMarkLayer)
        .reset();
    update();
}

void KVXCheckBox::drawOffBox()
{
    Layer& l = makeLayer(LayerId::offBox);
    l.path = pathManager().boxPath();
    l.fill = offFill;
    l.stroke = tint;
    l.lineWidth = line;
}

void KVXCheckBox::drawOnBox()
{
    Layer& l = makeLayer(LayerId::onBox);
    l.lineWidth = line;
    l.path = pathManager().boxPath();
    l.fill = onFill;
    l.stroke = onTintColor;
}

void KVXCheckBox::drawCheckMark()
{
    Layer& l = makeLayer(LayerId::checkMark);
    l.path = pathManager().checkMarkPath();
    l.stroke = onCheck;
    l.lineWidth = line;
    // The check mark is an open line; a fill would colour the area between its arms.
    l.fill = Qt::transparent;
}

// Starts an animation on one layer, stored under its key path. With completion set,
// animationDidStop is called when it ends or is replaced. Without the layer nothing happens, and
// no completion is reported.
void KVXCheckBox::addAnimation(LayerId id, KVXAnimation animation, bool completion)
{
    Layer* l = layer(id);
    if (!l)
        return;
    const QString key = animation.keyPath;
    // A new animation of the same key takes the place of the running one, whose
    // completion then reports that it was cut short.
    if (l->animations.contains(key)) {
        Running old = l->animations.take(key);
        if (old.driver) {
            old.driver->disconnect(this);
            old.driver->stop();
        }
        // A kept animation that has already ended has reported its completion, so it is not
        // reported again.
        if (old.completion && !old.ended)
            animationDidStop(false);
        // animationDidStop calls the delegate, which may switch the box and remove this layer, so
        // the old pointer can't be used further.
        l = layer(id);
        if (!l)
            return;
    }
    Running running;
    // Tells this run from a later one under the same key, so a late tick or end of a replaced run
    // does not touch its successor.
    running.id = ++nextRunId;
    running.animation = animation;
    running.completion = completion;
    const int runId = running.id;
    const qreal total = animation.totalDuration();

    // One linear driver covers the offset and the duration together. With an offset of 0.25 s and
    // a duration of 0.5 s, a driver value of 0.5 means 0.375 s elapsed, which stateOf turns into a
    // progress of 0.25.
    auto* driver = new QVariantAnimation;
    driver->setStartValue(0.0);
    driver->setEndValue(1.0);
    driver->setDuration(milliseconds(total));
    running.driver = driver;
    // Stored before the driver is handed over, so the run can be found even if its end is reported
    // from inside that call.
    l->animations.insert(key, running);
    connect(driver, &QVariantAnimation::valueChanged, this,
        [this, id, key, runId, total](const QVariant& value) {
            if (Layer* target = layer(id); target && target->animations.contains(key)) {
                Running& r = target->animations[key];
                if (r.id == runId && !r.ended) {
                    r.elapsed = value.toReal() * total;
                    update();
                }
            }
        });
    // The end callback is not bound to the box's lifetime, so it checks that the box still exists.
    QPointer<KVXCheckBox> self(this);
    Animations::run(driver, [self, runId]() {
        if (self)
            self->animationEnded(runId);
    });
}

void KVXCheckBox::animationEnded(int runId)
{
    // The callback knows just the run id, so the layers are searched for it; a run that was
    // replaced or removed is not found and ends silently.
    for (LayerId id : { LayerId::offBox, LayerId::onBox, LayerId::checkMark }) {
        Layer* l = layer(id);
        if (!l)
            continue;
        for (auto it = l->animations.begin(); it != l->animations.end(); ++it) {
            if (it->id != runId)
                continue;
            it->ended = true;
            // Puts the run at its full time even if the last tick fell short of it.
            it->elapsed = it->animation.totalDuration();
            it->driver = nullptr;
            // Copied first, because erasing the entry makes the iterator invalid.
            const bool completion = it->completion;
            if (it->animation.removedOnCompletion)
                l->animations.erase(it);
            update();
            if (completion)
                animationDidStop(true);
            // Leaves at once: the completion may have removed the layers being walked over.
            return;
        }
    }
}

void KVXCheckBox::animationDidStop(bool finished)
{
    // The end of an off animation, so its leftovers go. When a run was cut short its replacement
    // still needs the layers, and when the box has been switched on again they must stay.
    if (finished && !isOn) {
        removeLayer(LayerId::onBox);
        removeLayer(LayerId::checkMark);
    }
    // The delegate is asked for the interface at the call; a missing one, or one without the
    // interface, is skipped. It is told of cut-short runs too.
    if (auto* d = dynamic_cast<KVXCheckBoxDelegate*>(delegate.data()))
        d->animationDidStopFor(this);
}

// Expects the layers in their final look from redraw. In each case one animation carries the
// completion flag, and it ends no earlier than the others, so the switch is reported once and not
// before its last step.
void KVXCheckBox::playOnAnimation()
{
    const qreal d = duration;
    // Without a duration the layers drawn by redraw already show the end state. No completion is
    // reported.
    if (d == 0)
        return;
    KVXAnimationManager& manager = animationManager();
    const qreal amplitude = box == BoxType::square ? 0.2 : 0.35;
    switch (onAnimationType) {
    case AnimationType::stroke:
        addAnimation(LayerId::onBox, manager.strokeAnimationReverse(false));
        addAnimation(LayerId::checkMark, manager.strokeAnimationReverse(false), true);
        break;
    case AnimationType::grow:
        addAnimation(LayerId::onBox, manager.fillAnimationWithBounces(1, 0.18, false));
        addAnimation(LayerId::checkMark, manager.opacityAnimationReverse(false), true);
        break;
    case AnimationType::bounce: {
        addAnimation(
            LayerId::checkMark, manager.fillAnimationWithBounces(1, amplitude, false), true);
        KVXAnimation fade = manager.opacityAnimationReverse(false);
        fade.duration = d / 1.4;
        addAnimation(LayerId::onBox, fade);
        break;
    }
    case AnimationType::flatMorph: {
        addAnimation(LayerId::checkMark,
            manager.morphAnimation(flatCheckMarkPath(), pathManager().checkMarkPath()), true);
        KVXAnimation fade = manager.opacityAnimationReverse(false);
        // The fades take a fifth of the time, so the mark is fully visible for most of its morph.
        fade.duration = d / 5;
        addAnimation(LayerId::onBox, fade);
        addAnimation(LayerId::checkMark, fade);
        break;
    }
    // Three steps that add up to d. With d = 0.6 s the box is stroked from 0 to 0.3, the long
    // check mark from 0.3 to 0.5, and it shrinks to the normal one from 0.5 to 0.6.
    case AnimationType::strokeAndMorph: {
        // The stroke starts at the first point of the path, so reversing it draws the long mark
        // from its other end. This is the layer's own path and shows until the shrink begins.
        if (Layer* check = layer(LayerId::checkMark))
            check->path = pathManager().longCheckMarkPath().toReversed();
        KVXAnimation boxStroke = manager.strokeAnimationReverse(false);
        boxStroke.duration = d * 0.5;
        addAnimation(LayerId::onBox, boxStroke);
        KVXAnimation checkStroke = manager.strokeAnimationReverse(false);
        checkStroke.duration = d / 3;
        checkStroke.timing = KVXAnimation::easeOut();
        // Holds the stroke at 0 during the offset; without it the whole mark would show while the
        // box is still being drawn.
        checkStroke.fillBackwards = true;
        checkStroke.beginOffset = boxStroke.duration;
        addAnimation(LayerId::checkMark, checkStroke);
        KVXAnimation shrink = manager.morphAnimation(
            pathManager().longCheckMarkPath(), pathManager().checkMarkPath());
        shrink.duration = d / 6;
        shrink.timing = KVXAnimation::easeOut();
        shrink.beginOffset = boxStroke.duration + checkStroke.duration;
        // Has to stay in force, since the layer's own path is still the long mark and would come
        // back.
        shrink.removedOnCompletion = false;
        shrink.fillForwards = true;
        addAnimation(LayerId::checkMark, shrink, true);
        break;
    }
    case AnimationType::fade:
    default:
        addAnimation(LayerId::onBox, manager.opacityAnimationReverse(false));
        addAnimation(LayerId::checkMark, manager.opacityAnimationReverse(false), true);
        break;
    }
}

void KVXCheckBox::playOffAnimation()
{
    const qreal d = duration;
    // No animation will complete to remove the layers, so that is done here, and the delegate is
    // not told.
    if (d == 0) {
        removeLayer(LayerId::onBox);
        removeLayer(LayerId::checkMark);
        return;
    }
    KVXAnimationManager& manager = animationManager();
    const qreal amplitude = box == BoxType::square ? 0.2 : 0.35;
    switch (offAnimationType) {
    case AnimationType::stroke:
        addAnimation(LayerId::onBox, manager.strokeAnimationReverse(true));
        addAnimation(LayerId::checkMark, manager.strokeAnimationReverse(true), true);
        break;
    case AnimationType::grow:
        // Here the box carries the completion; both animations last equally long.
        addAnimation(LayerId::onBox, manager.fillAnimationWithBounces(1, 0.18, true), true);
        addAnimation(LayerId::checkMark, manager.opacityAnimationReverse(true));
        break;
    case AnimationType::bounce: {
        KVXAnimation pop = manager.fillAnimationWithBounces(1, amplitude, true);
        // Ends a little before the box has faded. The pop is kept at its tiny last scale, so the
        // mark does not return in the meantime.
        pop.duration = d / 1.1;
        addAnimation(LayerId::checkMark, pop);
        addAnimation(LayerId::onBox, manager.opacityAnimationReverse(true), true);
        break;
    }
    case AnimationType::flatMorph:
        addAnimation(LayerId::checkMark,
            manager.morphAnimation(pathManager().checkMarkPath(), flatCheckMarkPath()), true);
        addAnimation(LayerId::onBox, manager.opacityAnimationReverse(true));
        addAnimation(LayerId::checkMark, manager.opacityAnimationReverse(true));
        break;
    // The on sequence backwards: with d = 0.6 s the mark stretches from 0 to 0.1, is erased from
    // 0.1 to 0.3, and the box is erased from 0.3 to 0.6.
    case AnimationType::strokeAndMorph: {
        // The stretch is removed when it ends, and the layer's own path takes over; so that path
        // must already be the long mark, reversed for the erasing.
        if (Layer* check = layer(LayerId::checkMark))
            check->path = pathManager().longCheckMarkPath().toReversed();
        KVXAnimation stretch = manager.morphAnimation(
            pathManager().checkMarkPath(), pathManager().longCheckMarkPath());
        stretch.duration = d / 6;
        addAnimation(LayerId::checkMark, stretch);
        KVXAnimation erase = manager.strokeAnimationReverse(true);
        erase.beginOffset = stretch.duration;
        erase.duration = d / 3;
        addAnimation(LayerId::checkMark, erase);
        // Flat ends once the check is gone, so no dot of a round cap stays behind.
        const qreal capAt = stretch.duration + erase.duration;
        // With this as context the timer is dropped if the box is destroyed. The layer is looked
        // up when it fires, as it may be gone by then.
        QTimer::singleShot(Animations::instant() ? 0 : milliseconds(capAt), this, [this]() {
            if (Layer* check = layer(LayerId::checkMark))
                check->lineCap = Qt::FlatCap;
        });
        KVXAnimation boxErase = manager.strokeAnimationReverse(true);
        boxErase.beginOffset = capAt;
        boxErase.duration = d * 0.5;
        addAnimation(LayerId::onBox, boxErase, true);
        break;
    }
    case AnimationType::fade:
    default:
        addAnimation(LayerId::onBox, manager.opacityAnimationReverse(true));
        addAnimation(LayerId::checkMark, manager.opacityAnimationReverse(true), true);
        break;
    }
}

bool KVXCheckBox::hasLayer(LayerId id) const
{
    return layer(id) != nullptr;
}

// Starts from the layer's own values and lets the animations in force override them. Each key
// writes its own field and occurs once per layer, so the order of the loop does not matter. The
// layer itself is not changed.
KVXCheckBox::LayerState KVXCheckBox::stateOf(const Layer& l) const
{
    LayerState state;
    state.path = l.path;
    state.fillColor = l.fill;
    state.strokeColor = l.stroke;
    state.lineWidth = l.lineWidth;
    state.lineCap = l.lineCap;
    for (const Running& r : l.animations) {
        const KVXAnimation& a = r.animation;
        const qreal local = r.elapsed - a.beginOffset;
        qreal progress;
        // Still waiting for its offset: it has no effect unless it fills backwards, which applies
        // its first value early.
        if (local < 0) {
            if (!a.fillBackwards)
                continue;
            progress = 0;
        } else if (r.ended && !a.fillForwards) {
            continue;
        } else if (r.ended) {
            progress = 1;
        } else {
            // A zero duration counts as finished rather than dividing by zero.
            progress = a.duration > 0 ? qMin<qreal>(1, local / a.duration) : 1;
        }
        if (a.keyPath == u"path") {
            state.path = a.pathAt(progress);
            continue;
        }
        const qreal value = a.scalarAt(progress);
        if (a.keyPath == u"strokeEnd")
            state.strokeEnd = value;
        else if (a.keyPath == u"opacity")
            state.opacity = value;
        else if (a.keyPath == u"transform")
            state.scale = value;
    }
    return state;
}

std::optional<KVXCheckBox::LayerState> KVXCheckBox::layerState(LayerId id) const
{
    const Layer* l = layer(id);
    if (!l)
        return std::nullopt;
    return stateOf(*l);
}

QStringList KVXCheckBox::animationKeys(LayerId id) const
{
    const Layer* l = layer(id);
    // Includes animations that have ended but are kept.
    return l ? l->animations.keys() : QStringList();
}

void KVXCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // Painted from the bottom up: the on box covers the off box, and the check mark lies on top.
    for (LayerId id : { LayerId::offBox, LayerId::onBox, LayerId::checkMark }) {
        const Layer* l = layer(id);
        if (!l)
            continue;
        const LayerState s = stateOf(*l);
        if (s.opacity <= 0 || s.scale <= 0)
            continue;
        p.save();
        p.setOpacity(s.opacity);
        // Scales about the centre of the widget instead of its top left corner.
        p.translate(centre);
        p.scale(s.scale, s.scale);
        p.translate(-centre);
        if (s.fillColor.isValid() && s.fillColor.alpha() > 0)
            p.fillPath(s.path, s.fillColor);
        if (s.strokeEnd > 0 && s.lineWidth > 0 && s.strokeColor.isValid()) {
            QPen pen(s.strokeColor, s.lineWidth);
            pen.setCapStyle(s.lineCap);
            pen.setJoinStyle(l->roundJoin ? Qt::RoundJoin : Qt::MiterJoin);
            if (s.strokeEnd < 1) {
                // A partly drawn outline: one dash as long as the drawn part.
                const qreal length = s.path.length();
                // Dash lengths count in line widths. A path of length 100 at line width 2 and
                // strokeEnd 0.3 gets a dash of 15 and a gap of 50.5; the gap is longer than the
                // whole path, so no second dash appears. The lower bound keeps the dash above
                // zero.
                pen.setDashPattern({ qMax<qreal>(0.0001, length * s.strokeEnd / s.lineWidth),
                    (length + 1) / s.lineWidth });
            }
            p.strokePath(s.path, pen);
        }
        p.restore();
    }
}

void KVXCheckBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    pathManager().size = height();
    redraw();
}

QSize KVXCheckBox::sizeHint() const
{
    // Asks for the size it already has, so the hint follows whatever size was set.
    return size();
}

bool KVXCheckBox::pointInside(const QPoint& point) const
{
    if (rect().contains(point))
        return true;
    // A box that reaches the minimum in both directions gets no extra area.
    const QSize s = size();
    if (s.width() >= minimumTouchSize.width() && s.height() >= minimumTouchSize.height())
        return false;
    // The minimum touch size laid around the centre. If it were 44 by 44, a 20 by 20 box would
    // take points from -12 to 32 both ways. The half added below tests the middle of the pixel.
    const QRectF area(QRectF(rect()).center()
            - QPointF(minimumTouchSize.width() / 2.0, minimumTouchSize.height() / 2.0),
        QSizeF(minimumTouchSize));
    return area.contains(QPointF(point) + QPointF(0.5, 0.5));
}

void KVXCheckBox::handleTapCheckBox()
{
    // In a group that must keep a selection, a tap can't switch the selected box off.
    if (group && group->mustHaveSelection() && isOn)
        return;
    isOn = !isOn;
    // As in setOn, the layers have to exist before the animation starts. Unlike setOn, this makes
    // no call to the group.
    redraw();
    if (isOn)
        playOnAnimation();
    else
        playOffAnimation();
    // The delegate may destroy the box in didTap; the signal is sent only if it is still there.
    QPointer<KVXCheckBox> self(this);
    if (auto* d = dynamic_cast<KVXCheckBoxDelegate*>(delegate.data()))
        d->didTap(this);
    if (self)
        Q_EMIT valueChanged();
}

void KVXCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Arms the tap. Accepting the press brings the release to this widget too, even when the
    // pointer has left it.
    pressed = true;
    event->accept();
}

void KVXCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed;
    // Cleared before the tap is handled, as the handlers called from there may destroy the box. A
    // release outside the touch area drops the tap.
    pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && pointInside(event->position().toPoint()))
        handleTapCheckBox();
    event->accept();
}

bool KVXCheckBox::event(QEvent* event)
{
    // Moves the event filter to the new parent, or the wider touch area would stop working there.
    if (event->type() == QEvent::ParentChange)
        watchParent();
    return QWidget::event(event);
}

void KVXCheckBox::watchParent()
{
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = parentWidget();
    if (watchedParent)
        watchedParent->installEventFilter(this);
}

// Presses that land on the parent just outside a small box belong to the box.
bool KVXCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    // A box that can't be tapped leaves the event to its parent.
    if (watched != watchedParent || !isVisible() || !isEnabled()
        || testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The event carries the parent's coordinates.
    const QPoint local = mapFromParent(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        // Points within the box go to mousePressEvent, and those beyond the touch area stay with
        // the parent.
        if (rect().contains(local) || !pointInside(local))
            return false;
        pressed = true;
        // Stops the press from reaching the parent. The release still goes to the parent, which is
        // why it is caught here as well.
        return true;
    }
    // A release is taken only after a claimed press; otherwise the parent would miss the end of
    // its own click.
    if (!pressed)
        return false;
    pressed = false;
    if (pointInside(local))
        handleTapCheckBox();
    return true;
}
