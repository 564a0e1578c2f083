/*
 * Supplies test folders under one process-wide home, fixture data and several ways to run the Qt
 * event loop. setHome has to come before freshDir, or the folders land directly in the system's
 * temp folder. The loop helpers differ in what ends them: a condition, a quiet spell or time
 * alone.
 */
#include "tests/support/TestEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
QString& homePath()
{
    // Built on the first call, so use does not depend on the order in which static objects are
    // initialized.
    static QString path;
    return path;
}
} // namespace

namespace TestEnvironment {

void setHome(const QString& path)
{
    homePath() = path;
}

QString home()
{
    return homePath().isEmpty() ? QDir::tempPath() : homePath();
}

QString sourceDir()
{
    return QStringLiteral(TAVRO_SOURCE_DIR);
}

QString buildDir()
{
    return QStringLiteral(TAVRO_BUILD_DIR);
}

QString freshDir(const QString& name)
{
    // Eight hex digits of a random UUID keep repeated calls with one name apart, as in
    // defaults-1a2b3c4d.
    const QString path = home() + QStringLiteral("/") + name + QStringLiteral("-")
        + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(path);
    return path;
}

QByteArray solidPng(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray fixture(const QString& relativePath)
{
    const QString path = QDir::isAbsolutePath(relativePath)
        ? relativePath
        : sourceDir() + QStringLiteral("/tests/") + relativePath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << path.toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace TestEnvironment

bool waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        // pred is asked once more after the deadline, so a condition met in between still counts.
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending; the short sleep keeps the wait
        // from taking a whole core.
        QTest::qSleep(1);
    }
    return true;
}

bool showOnScreen(QWidget* widget)
{
    if (!widget)
        return false;
    QWidget* window = widget->window();
    // Its size as its current contents ask for it.
    if (QLayout* layout = window->layout())
        layout->activate();
    // A phone's screen, or more where the widget asks for more.
    window->resize(QSize(390, 844).expandedTo(window->sizeHint()));
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

bool drainEvents(int timeoutMs)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QDeadlineTimer deadline(timeoutMs);
    int quiet = 0;
    while (quiet < 3) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::sendPostedEvents();
        // A pass that handled something resets the count, so only three idle passes in a row end
        // the loop: idle, idle, busy, idle, idle, idle stops after the sixth.
        quiet = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
    }
    return true;
}

void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
