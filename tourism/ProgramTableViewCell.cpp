#include "tourism/ProgramTableViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

ProgramTableViewCell::ProgramTableViewCell(QWidget* parent)
    : BaseTableViewCellWithIdentifier(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    areaImageView = new ImageView(this);
    areaImageView->setFixedSize(80, 80);
    areaImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    row->addWidget(areaImageView, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    programNameLabel = new QLabel(this);
    programNameLabel->setObjectName(QStringLiteral("programNameLabel"));
    programNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    programNameLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    programNameLabel->setWordWrap(true);
    programDescLabel = new QLabel(this);
    programDescLabel->setObjectName(QStringLiteral("programDescLabel"));
    programDescLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    programDescLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    programDescLabel->setWordWrap(true);
    // Two whole lines of the description, from its first.
    programDescLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    programDescLabel->setFixedHeight(QFontMetrics(programDescLabel->font()).lineSpacing() * 2);
    priceLabel = new QLabel(this);
    priceLabel->setObjectName(QStringLiteral("priceLabel"));
    priceLabel->setTextFormat(Qt::RichText);
    priceLabel->setMinimumHeight(40);
    // A long price goes under its words rather than past the row's edge.
    priceLabel->setWordWrap(true);
    // As loaded from its layout: no selection highlight, the price in Somar medium 20.
    priceLabel->setFont(AppFont::font(AppFont::Weight::medium, 20));
    column->addWidget(programNameLabel);
    column->addWidget(programDescLabel);
    column->addWidget(priceLabel);
    row->addLayout(column, 1);
}

void ProgramTableViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    BaseTableViewCellWithIdentifier::mouseReleaseEvent(event);
}
