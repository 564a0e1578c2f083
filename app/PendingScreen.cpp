/*
 * Shows the screen's title in one centred, wrapping label. The title is read when the view loads,
 * so a later change does not reach the label.
 */
#include "app/PendingScreen.h"

#include <QLabel>
#include <QVBoxLayout>

PendingScreen::PendingScreen(const QString& title, const QColor& statusColor, QWidget* parent)
    : ScreenBase(parent)
    , colour(statusColor)
{
    setTitle(title);
}

void PendingScreen::viewDidLoad()
{
    auto* layout = new QVBoxLayout(view());
    auto* label = new QLabel(title(), view());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}
