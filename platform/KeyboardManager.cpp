/*
 * Keeps the keyboard settings in one shared object and notes changes of the three main switches in
 * PlatformCalls.
 */
#include "platform/KeyboardManager.h"

#include "platform/PlatformCalls.h"

KeyboardManager& KeyboardManager::shared()
{
    static KeyboardManager instance;
    return instance;
}

void KeyboardManager::setEnabled(bool on)
{
    enabled = on;
    // The flag is written as a number, so true gives KeyboardManager.enabled=1.
    PlatformCalls::record(QStringLiteral("KeyboardManager.enabled=%1").arg(on));
}

void KeyboardManager::setResignOnTouchOutside(bool on)
{
    resignOutside = on;
    PlatformCalls::record(QStringLiteral("KeyboardManager.resignOnTouchOutside=%1").arg(on));
}

void KeyboardManager::setToolbarEnabled(bool on)
{
    toolbar = on;
    PlatformCalls::record(QStringLiteral("KeyboardManager.toolbar=%1").arg(on));
}

void KeyboardManager::setPlaceholderFont(const QString& name, qreal size)
{
    placeholderFontFamily = name;
    placeholderSize = size;
}

// Assigns a fresh object, so the defaults in the class apply; nothing is recorded.
void KeyboardManager::reset()
{
    *this = KeyboardManager();
}
