#pragma once

#include <functional>

// The advertising-tracking permission. The desktop has no prompt: a request is answered
// with the configured answer (denied unless set otherwise), later, on the main queue.
class TrackingPermission {
public:
    // notDetermined 0, restricted 1, denied 2, authorized 3, as the platform numbers them.
    enum class Status { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    static TrackingPermission& shared();

    Status status() const { return current; }
    void requestAuthorization(std::function<void(Status)> handler);
    int requestCount() const { return requests; }

    // What the user answers to the next request; notDetermined leaves the status as it is.
    void setUserAnswer(Status answer) { userAnswer = answer; }
    void reset();

private:
    Status current = Status::notDetermined;
    Status userAnswer = Status::denied;
    int requests = 0;
};
