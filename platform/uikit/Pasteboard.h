#pragma once

#include <QString>

// The general pasteboard: the desktop clipboard.
class Pasteboard {
public:
    static Pasteboard& general();

    QString string() const;
    void setString(const QString& text);

private:
    Pasteboard() = default;
};
