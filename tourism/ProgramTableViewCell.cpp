/*
 * Lays out a programme row and paints its description by hand. The description label supplies
 * text, font, colour and room, but its paint event is caught in eventFilter(), which breaks the
 * text into at most two lines and shortens the second with an ellipsis. A left click released
 * inside the row is reported through tapped().
 */
#include "tourism/ProgramTableViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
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
    // Top alignment keeps the picture beside the name when the text column grows taller than 80.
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
    // With a line spacing of 17 this gives 34, matching the two bands that eventFilter() paints.
    programDescLabel->setFixedHeight(QFontMetrics(programDescLabel->font()).lineSpacing() * 2);
    programDescLabel->installEventFilter(this);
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

bool ProgramTableViewCell::eventFilter(QObject* watched, QEvent* event)
{
    // Only the description's paint event is handled here; the rest goes to the base.
    if (watched != programDescLabel || event->type() != QEvent::Paint)
        return BaseTableViewCellWithIdentifier::eventFilter(watched, event);
    QLabel* label = programDescLabel;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    // Line breaks and runs of spaces become single spaces, so a break in the text cannot use up
    // one of the two lines.
    const QString text = label->text().simplified();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // The text reads in its own direction (the ellipsis at its end), on the label's side.
    const Qt::LayoutDirection reading = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    option.setTextDirection(reading);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides where the line breaks, so it must be set before textLength() is read.
        line.setLineWidth(room.width());
        // The first line ends at the layout's break. The second gets all the remaining text: if
        // 100 characters break at 40, the other 60 go to elidedText(), which returns them
        // unchanged when they fit and cuts them with "…" when they don't.
        lines.append(i == 0
                ? text.mid(line.textStart(), line.textLength())
                : metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, room.width()));
    }
    layout.endLayout();
    QPainter painter(label);
    painter.setFont(label->font());
    painter.setLayoutDirection(reading);
    painter.setPen(label->palette().color(label->foregroundRole()));
    // The side follows the label's direction, not the text's, so an English text sits on the right
    // in a right-to-left interface. The result carries AlignAbsolute, so the painter's reading
    // direction does not flip it again.
    const Qt::Alignment side = QStyle::visualAlignment(label->layoutDirection(), Qt::AlignLeading);
    for (int i = 0; i < lines.size(); ++i) {
        // At a line spacing of 17 the bands start 0 and 17 below the top of the room.
        const QRect band(room.left(), room.top() + i * metrics.lineSpacing(), room.width(),
            metrics.lineSpacing());
        painter.drawText(band, int(side | Qt::AlignVCenter), lines.at(i).trimmed());
    }
    // Stops the event here; otherwise the label would paint its own wrapped text over these lines.
    return true;
}

void ProgramTableViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    BaseTableViewCellWithIdentifier::mouseReleaseEvent(event);
}
