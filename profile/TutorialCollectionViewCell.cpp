/*
 * Draws one tutorial page as a picture above a title and a description. Setting a page stores a
 * copy and fills the widgets from it, and configure can be called again to refill them, for
 * example after the layout direction changes.
 */
#include "profile/TutorialCollectionViewCell.h"

#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QLabel>
#include <QVBoxLayout>

// The three widgets start without a parent; adding them to the column makes this cell their owner.
TutorialCollectionViewCell::TutorialCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , icon(new ImageView)
    , header(new QLabel)
    , subtitle(new QLabel)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 24, 28, 8);
    column->setSpacing(16);
    icon->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    icon->setMinimumHeight(280);
    // Texts from the server are shown as they are, never as markup.
    for (QLabel* label : { header, subtitle }) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    header->setFont(AppFont::font(AppFont::Weight::bold, 24));
    subtitle->setFont(AppFont::font(AppFont::Weight::regular, 16));
    QPalette p = header->palette();
    p.setColor(QPalette::WindowText, AppColors::navy());
    header->setPalette(p);
    p.setColor(QPalette::WindowText, AppColors::secondaryText());
    subtitle->setPalette(p);
    column->addWidget(icon, 1);
    column->addWidget(header);
    column->addWidget(subtitle);
    column->addStretch(0);
}

// An empty page is stored, but configure then returns early, so the previous picture and texts
// stay visible.
void TutorialCollectionViewCell::setPage(const std::optional<TutorialPageModel>& page)
{
    shown = page;
    configure();
}

void TutorialCollectionViewCell::configure()
{
    if (!shown)
        return;
    if (shown->image)
        icon->setImage(*shown->image, QStringLiteral("Place-holder"));
    // The direction selects the LT texts for right to left and the EN texts otherwise. A missing
    // text shows as empty; the other language is not used instead.
    const bool rtl = isRightToLeft();
    header->setText((rtl ? shown->nameLT : shown->nameEN).value_or(QString()));
    subtitle->setText((rtl ? shown->descriptionLT : shown->descriptionEN).value_or(QString()));
}
