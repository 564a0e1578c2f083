/*
 * Lays out a transparent-margin row with the section name at the leading edge and the offer count
 * at the trailing edge. The labels start empty, and the owner fills them through the public
 * pointers.
 */
#include "prebook/OffersHeader.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QHBoxLayout>
#include <QLabel>

OffersHeader::OffersHeader(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentBackgroundView = new QWidget(this);
    outer->addWidget(contentBackgroundView);
    auto* layout = new QHBoxLayout(contentBackgroundView);
    layout->setContentsMargins(16, 0, 16, 0);
    sectionNameLabel = new QLabel(contentBackgroundView);
    offersCountLabel = new QLabel(contentBackgroundView);
    for (QLabel* label : { sectionNameLabel.data(), offersCountLabel.data() }) {
        label->setFont(AppFont::font(AppFont::Weight::bold, 22));
        // In the colour of the other cards' headings.
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    }
    layout->addWidget(sectionNameLabel);
    layout->addStretch();
    layout->addWidget(offersCountLabel);
}

// Built from the class name on the first call and kept for the process, so later calls return a
// reference to the same string.
const QString& OffersHeader::reuseIdentifier()
{
    static const QString identifier = QString::fromLatin1(staticMetaObject.className());
    return identifier;
}
