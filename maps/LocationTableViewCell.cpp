#include "maps/LocationTableViewCell.h"

#include "ui/AppFont.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

LocationTableViewCell::LocationTableViewCell(QWidget* parent)
    : QWidget(parent)
    , title(new QLabel(this))
    , caption(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(4);
    title->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    title->setWordWrap(true);
    caption->setFont(AppFont::font(AppFont::Weight::regular, 13));
    caption->setStyleSheet(QStringLiteral("color: #6B7280;"));
    caption->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(caption);
    setMinimumHeight(56);
}

void LocationTableViewCell::paintEvent(QPaintEvent*)
{
    // The single-line separator under the row.
    QPainter painter(this);
    painter.setPen(QColor(0xE5, 0xE7, 0xEB));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
