#include "ui/ElidedLabel.h"

#include "ui/BidiText.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QString ElidedLabel::shownText() const
{
    const QRect area = contentsRect();
    return BidiText::elidedIsolated(fontMetrics(), text(), area.width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    return QSize(qMin(whole.width(), wholeUpTo), whole.height());
}

QSize ElidedLabel::sizeHint() const
{
    return QLabel::sizeHint();
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    painter.setPen(palette().color(foregroundRole()));
    // The text runs in its own direction, so that an Arabic caption in an English card
    // (or the reverse) loses its end, not its beginning, to the ellipsis. The direction
    // is the whole text's: an isolated cut has no strong letter outside its isolate.
    const QString shown = shownText();
    painter.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(contentsRect(), int(align | Qt::AlignAbsolute | Qt::TextSingleLine), shown);
}
