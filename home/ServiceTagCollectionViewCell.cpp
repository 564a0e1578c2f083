/*
 * Nests a padded label in an anchor widget that carries the tinted background, then applies font
 * and colours through awakeFromNib, which the constructor calls itself.
 */
#include "home/ServiceTagCollectionViewCell.h"

#include "platform/Dispatch.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QVBoxLayout>

ServiceTagCollectionViewCell::ServiceTagCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , anchor(new QWidget(this))
    , label(new QLabel(anchor))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(anchor);
    auto* inner = new QVBoxLayout(anchor);
    inner->setContentsMargins(10, 0, 10, 0);
    label->setAlignment(Qt::AlignCenter);
    inner->addWidget(label);
    awakeFromNib();
}

void ServiceTagCollectionViewCell::awakeFromNib()
{
    label->setFont(AppFont::font(AppFont::Weight::regular, 14, AppFont::Family::alexandria));
    ViewStyle::of(anchor)->setBackgroundColor(AppColors::fromHex(QStringLiteral("E8F4FB")));
    // Rounding depends on the chip's height, so it is queued on the main loop; by then TagsView
    // has given the new chip its fixed size.
    Dispatch::main([this] { ViewStyle::of(anchor)->setRounded(true); }, this);
}
