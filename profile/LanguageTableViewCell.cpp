/*
 * Lays out one row in its constructor: a 24 by 24 icon, a title and a flat button, whose texts the
 * creator of the row sets afterwards.
 */
#include "profile/LanguageTableViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

LanguageTableViewCell::LanguageTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    iconImageView = new ImageView(this);
    iconImageView->setFixedSize(24, 24);
    row->addWidget(iconImageView);
    languageTitleLabel = new QLabel(this);
    languageTitleLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    // Stretch 1 gives the title the spare width, which pushes the button to the trailing end.
    row->addWidget(languageTitleLabel, 1);
    languageButton = new QPushButton(this);
    languageButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    languageButton->setFocusPolicy(Qt::NoFocus);
    languageButton->setFlat(true);
    languageButton->setFont(AppFont::font(AppFont::Weight::medium, 15));
    languageButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; }").arg(AppColors::main().name()));
    row->addWidget(languageButton);
    // Runs last, when the three child widgets already exist.
    awakeFromNib();
}
