/*
 * Builds a tile as two nested layouts: the outer one holds a styled card, and the card stacks the
 * image, title and description. The whole tree is made in the constructor, and the base class's
 * set-up step runs after it.
 */
#include "ui/OptionCollectionViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/LabelFit.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QVBoxLayout>

OptionCollectionViewCell::OptionCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
    auto* outer = new QVBoxLayout(this);
    // This margin keeps the card off the tile's edges, which leaves space around it for the
    // shadow.
    outer->setContentsMargins(6, 6, 6, 6);
    shadowContentView = new QWidget(this);
    ViewStyle* card = ViewStyle::of(shadowContentView);
    card->setBackgroundColor(AppColors::white());
    card->setCornerRadius(12);
    card->addCardShadow();
    outer->addWidget(shadowContentView);

    auto* layout = new QVBoxLayout(shadowContentView);
    layout->setContentsMargins(10, 12, 10, 12);
    layout->setSpacing(6);
    itemImageView = new ImageView(shadowContentView);
    itemImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    itemImageView->setFixedHeight(44);
    layout->addWidget(itemImageView);
    itemTitleLabel = new QLabel(shadowContentView);
    itemTitleLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    itemTitleLabel->setAlignment(Qt::AlignCenter);
    // One word can be wider than a narrow tile: it steps down rather than losing both ends.
    LabelFit::shrinkToOneLine(itemTitleLabel);
    layout->addWidget(itemTitleLabel);
    itemDescLabel = new QLabel(shadowContentView);
    itemDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 12));
    itemDescLabel->setAlignment(Qt::AlignCenter);
    // The description may take several lines, unlike the title, which stays on one.
    itemDescLabel->setWordWrap(true);
    QPalette palette = itemDescLabel->palette();
    palette.setColor(QPalette::WindowText, AppColors::secondaryText());
    itemDescLabel->setPalette(palette);
    layout->addWidget(itemDescLabel);
    // Comes last because the parts are null until they are made above; set-up that touches them
    // needs the finished tile.
    awakeFromNib();
}
