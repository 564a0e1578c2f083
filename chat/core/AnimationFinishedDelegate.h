#pragma once

// Told when the recording bin's throw-away animation has ended.
class AnimationFinishedDelegate {
public:
    virtual ~AnimationFinishedDelegate() = default;
    virtual void animationFinished() = 0;
};
