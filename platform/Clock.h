#pragma once

#include <QDateTime>
#include <QObject>
#include <QtGlobal>
#include <functional>
#include <memory>

// The time seam: everything that waits (keep-alives, time-outs, retries, polling
// loops) asks a Clock, so that tests can replace waiting by advancing a manual clock.
class Clock {
public:
    // A scheduled callback. Copies share the same callback; cancelling any of them
    // stops it. A default-constructed handle refers to nothing.
    class Handle {
    public:
        Handle() = default;
        void cancel();
        bool isPending() const;

    private:
        friend class Clock;
        struct State {
            bool pending = true;
            std::function<void()> release;
        };
        std::shared_ptr<State> state;
    };

    virtual ~Clock() = default;

    // Milliseconds on a monotonic scale; only differences mean something.
    virtual qint64 now() const = 0;
    // The wall-clock moment, for what compares dates a person picks with "now".
    virtual QDateTime currentDateTime() const { return QDateTime::currentDateTime(); }
    // Runs fn once on the calling thread after ms milliseconds, unless cancelled or
    // unless context (when given) is destroyed first.
    virtual Handle schedule(int ms, QObject* context, std::function<void()> fn) = 0;

    // The clock the app uses; setShared(nullptr) goes back to the system clock. The
    // caller keeps ownership of what it passes.
    static Clock& shared();
    static void setShared(Clock* clock);

protected:
    // For implementations: a pending handle whose cancel runs release once.
    static Handle makeHandle(std::function<void()> release = {});
    // Marks the handle as fired; false when it was cancelled or fired already.
    static bool claim(const Handle& handle);
};

// The real clock on QTimer and a steady clock.
class SystemClock : public Clock {
public:
    qint64 now() const override;
    Handle schedule(int ms, QObject* context, std::function<void()> fn) override;
};
