/*
 * Centres a title in a cell without margins; setSelected queues the change of colour and font on
 * the main loop instead of making it at once.
 */
#include "home/TopSectionCollectionViewCell.h"

#include "platform/Dispatch.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QLabel>
#include <QVBoxLayout>

TopSectionCollectionViewCell::TopSectionCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void TopSectionCollectionViewCell::setSelected(bool on)
{
    Dispatch::main(
        [this, on] {
            // Colour and font are both set for either state, so nothing of the earlier look
            // remains. The state is captured by value, so each queued call applies its own.
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, on ? AppColors::white() : AppColors::header());
            label->setPalette(palette);
            label->setFont(on ? AppFont::font(AppFont::Weight::semiBold, 22)
                              : AppFont::font(AppFont::Weight::medium, 20));
        },
        this);
}
