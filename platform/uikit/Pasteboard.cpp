/*
 * Passes plain text straight to and from the Qt clipboard and keeps no copy, so a read also sees
 * what other programs put there.
 */
#include "platform/uikit/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

Pasteboard& Pasteboard::general()
{
    static Pasteboard board;
    return board;
}

QString Pasteboard::string() const
{
    return QGuiApplication::clipboard()->text();
}

void Pasteboard::setString(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
