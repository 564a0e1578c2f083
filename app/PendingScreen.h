#pragma once

#include "ui/ScreenBase.h"

#include <QColor>
#include <QPointer>
#include <QString>

// The stand-in body of a screen whose own subsystem has not been built yet: it keeps
// the status colour and title it was made with and shows its title. The real screens
// replace it class by class.
class PendingScreen : public ScreenBase {
    Q_OBJECT
public:
    PendingScreen(const QString& title, const QColor& statusColor, QWidget* parent = nullptr);

    QColor statusColor() const { return colour; }

protected:
    void viewDidLoad() override;

private:
    QColor colour;
};
