#pragma once

#include "ui/KVXAnimation.h"

// Builds the check box's animations from one duration (seconds).
class KVXAnimationManager {
public:
    explicit KVXAnimationManager(qreal animationDuration);

    qreal animationDuration;

    // "strokeEnd" 0 -> 1 (reverse 1 -> 0), kept after completion.
    KVXAnimation strokeAnimationReverse(bool reverse) const;
    // "opacity" 0 -> 1 (reverse 1 -> 0), kept after completion.
    KVXAnimation opacityAnimationReverse(bool reverse) const;
    // "path" from one outline to the other, removed after completion.
    KVXAnimation morphAnimation(const QPainterPath& from, const QPainterPath& to) const;
    // "transform" as a uniform scale: 0, then bounces alternating over and under 1
    // with amplitude a/i, then 1 (reverse: from 1 down to 0.0001), kept after completion.
    KVXAnimation fillAnimationWithBounces(int bounces, qreal amplitude, bool reverse) const;
};
