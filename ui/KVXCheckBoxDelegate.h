#pragma once

class KVXCheckBox;

// Both operations are optional: the defaults do nothing.
class KVXCheckBoxDelegate {
public:
    virtual ~KVXCheckBoxDelegate() = default;
    // After a user's tap has changed the box.
    virtual void didTap(KVXCheckBox* checkBox) { (void)checkBox; }
    // When the animation carrying the completion has ended, finished or cut short.
    virtual void animationDidStopFor(KVXCheckBox* checkBox) { (void)checkBox; }
};
