#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QColor;
class QSize;
class QWidget;

// Paths and helpers every test shares.
namespace TestEnvironment {
void setHome(const QString& path);
QString home();
// The source tree and the build tree.
QString sourceDir();
QString buildDir();
// A fresh folder under the private HOME.
QString freshDir(const QString& name);
// Reads tests/<path> or an absolute path; fails the test when it is missing.
QByteArray fixture(const QString& relativePath);
// A PNG file of the size in one colour, as a server sends a picture.
QByteArray solidPng(const QSize& size, const QColor& colour);
} // namespace TestEnvironment

// Spins the event loop until pred holds or timeoutMs passes; returns pred().
[[nodiscard]] bool waitFor(const std::function<bool()>& pred, int timeoutMs = 5000);
// Runs the event loop until a pass finds nothing to do (no posted event, no due timer,
// no ready socket); false when work keeps coming for timeoutMs.
bool drainEvents(int timeoutMs = 1000);
// Shows widget's window on the screen, phone-sized or larger where it asks to be, and
// waits until it is there; false when it never shows.
bool showOnScreen(QWidget* widget);
// Spins the event loop for ms milliseconds.
void spin(int ms);
