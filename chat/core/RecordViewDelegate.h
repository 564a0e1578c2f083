#pragma once

// What the recording strip tells its host (the chat input bar), on the main thread.
class RecordViewDelegate {
public:
    virtual ~RecordViewDelegate() = default;
    // The recording should begin (after the start sound, when sounds are on).
    virtual void onStart() = 0;
    // The user slid to cancel, or the system took the touch away.
    virtual void onCancel() = 0;
    // The finger was lifted; the strip's count of whole seconds.
    virtual void onFinished(double duration) = 0;
    // The strip is back at rest after a cancel.
    virtual void onAnimationEnd() { }
};
