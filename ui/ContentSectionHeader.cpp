/*
 * Nests two layouts: the outer one has no margins, so the background covers the whole header, and
 * the inner one keeps the title 16 pixels from the sides.
 */
#include "ui/ContentSectionHeader.h"

#include "ui/AppFont.h"

#include <QLabel>
#include <QVBoxLayout>

ContentSectionHeader::ContentSectionHeader(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentBackgroundView = new QWidget(this);
    outer->addWidget(contentBackgroundView);
    auto* inner = new QVBoxLayout(contentBackgroundView);
    inner->setContentsMargins(16, 8, 16, 8);
    sectionNameLabel = new QLabel(contentBackgroundView);
    sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    inner->addWidget(sectionNameLabel);
}
