/*
 * Centres a title in the cell and recolours it through the label's palette; a mouse release that
 * ends inside the cell's rectangle becomes the tapped signal.
 */
#include "home/SectionCollectionViewCell.h"

#include "ui/AppFont.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

SectionCollectionViewCell::SectionCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppFont::font(AppFont::Weight::medium, 15));
    layout->addWidget(label);
    setCursor(Qt::PointingHandCursor);
    setSelected(false);
}

void SectionCollectionViewCell::setSelected(bool on)
{
    selected = on;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, on ? selectionTextColor : QColor(Qt::black));
    label->setPalette(palette);
}

void SectionCollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    BaseCollectionViewCell::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the pointer has left it, so
    // dragging off the cell before letting go gives no tap.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}
