/*
 * Lays out a white rounded card with a name above a wrapping description and an edit button beside
 * them. The labels start empty and the button has no handler: the code that creates a card fills
 * in the texts and connects the click, as TourGuideItemsVC does.
 */
#include "tourism/TourGuideCityCollectionViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TourGuideCityCollectionViewCell::TourGuideCityCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
    setObjectName(QStringLiteral("TourGuideCityCollectionViewCell"));
    // A QWidget subclass needs this attribute to paint a style sheet background; without it the
    // white card might not show.
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this object, so the background and radius don't spread to the labels and
    // the button inside.
    setStyleSheet(QStringLiteral(
        "#TourGuideCityCollectionViewCell { background: white; border-radius: 12px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    auto* texts = new QVBoxLayout;
    cityName = new QLabel(this);
    cityName->setObjectName(QStringLiteral("cityName"));
    cityName->setFont(AppFont::font(AppFont::Weight::bold, 16));
    programDescLabel = new QLabel(this);
    programDescLabel->setObjectName(QStringLiteral("programDescLabel"));
    programDescLabel->setWordWrap(true);
    programDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    programDescLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    texts->addWidget(cityName);
    texts->addWidget(programDescLabel, 1);
    row->addLayout(texts, 1);
    editButton = new QPushButton(L(QStringLiteral("edit_program")), this);
    editButton->setObjectName(QStringLiteral("editButton"));
    editButton->setFont(AppFont::font(AppFont::Weight::medium, 13));
    // Both %1 marks are filled by the one arg call, so text and border share a colour.
    editButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1;"
                                             " border-radius: 8px; padding: 4px 10px; }")
                                  .arg(AppColors::main().name()));
    row->addWidget(editButton, 0, Qt::AlignVCenter);
    // Called last, when the labels and the button exist.
    awakeFromNib();
}
