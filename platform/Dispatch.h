#pragma once

#include <QObject>
#include <functional>

// The main queue is the GUI thread's event loop; the global queue is the shared
// thread pool.
namespace Dispatch {

// Runs f on the main thread after the current event, while context (if given) lives.
void main(std::function<void()> f, QObject* context = nullptr);
// Runs f on the main thread after ms milliseconds, while context lives.
void mainAfter(int ms, QObject* context, std::function<void()> f);
// Runs f on a pool thread.
void global(std::function<void()> f);
bool isMainThread();

} // namespace Dispatch
