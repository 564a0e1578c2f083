/*
 * Shows an error kind's picture in the middle and its message below. The constructor looks up the
 * image name and natural size once, while layoutContent() does the work that depends on the view's
 * size, first from the constructor and then at each resize. It asks for the message anew each
 * time, since the label may hold a text already cut for a narrower view.
 */
#include "ui/ErrorBackgroundView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>
#include <QTextLayout>
#include <cmath>

namespace {
constexpr int imageToLabel = 8;
constexpr int sideMargin = 20;
constexpr int maximumLines = 2;
} // namespace

ErrorBackgroundView::ErrorBackgroundView(ErrorType kind, QWidget* parent)
    : QWidget(parent)
    , errorKind(kind)
    , image(new QLabel(this))
    , label(new QLabel(this))
{
    // A missing asset leaves imageName and naturalSize empty, which layoutContent() takes as no
    // picture.
    if (ImageAssets::exists(kind.imageName())) {
        imageName = kind.imageName();
        naturalSize = ImageAssets::pixmap(imageName).size();
    }
    image->setAlignment(Qt::AlignCenter);

    label->setText(kind.message(L));
    label->setFont(labelFont());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xAA, 0xAA, 0xAA)); // light grey
    label->setPalette(palette);
    layoutContent();
}

QFont ErrorBackgroundView::labelFont()
{
    if (const std::optional<QFont> cairo = AppFont::named(QStringLiteral("Cairo-Regular"), 16))
        return *cairo;
    QFont system = QApplication::font();
    system.setPixelSize(16);
    return system;
}

void ErrorBackgroundView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void ErrorBackgroundView::layoutContent()
{
    const QSize box(width() / 4, height() / 4);
    const QRect imageRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box);
    image->setGeometry(imageRect);
    // Scaled to fit with its proportions kept, rendered at that size.
    QPixmap picture;
    // A 400 by 800 view has a 100 by 200 box, where a 300 by 300 picture is rendered at 100 by
    // 100. An empty box skips the rendering.
    if (!naturalSize.isEmpty() && !box.isEmpty())
        picture = ImageAssets::pixmap(imageName, naturalSize.scaled(box, Qt::KeepAspectRatio));
    image->setPixmap(picture);

    const int labelWidth = qMax(0, width() - 2 * sideMargin);
    // The height of at most two lines as they are laid out: a line in Arabic is set in
    // the Arabic face, taller than the label's own font says.
    const QString text = errorKind.message(L);
    QTextLayout lines(text, label->font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(label->layoutDirection());
    lines.setTextOption(option);
    lines.beginLayout();
    qreal height = 0;
    int count = 0;
    int lastStart = 0;
    // Lines past the second are still created, since count decides whether the text is cut. Only
    // the first two add height, and lastStart ends at the start of the last one kept: if line two
    // starts at character 30, the first 30 characters stay and the rest is elided as one run.
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(labelWidth);
        if (count < maximumLines) {
            height += line.height();
            lastStart = line.textStart();
        }
        ++count;
    }
    lines.endLayout();
    // A message longer than two lines ends its second one in an ellipsis.
    label->setText(count > maximumLines ? text.left(lastStart)
                + label->fontMetrics().elidedText(text.mid(lastStart), Qt::ElideRight, labelWidth)
                                        : text);
    const QFontMetrics metrics(label->font());
    // QRect::bottom() is the last row inside the image, hence the + 1: a bottom of 499 puts the
    // label at 508. The height is rounded up with 2 pixels to spare and is never below one line
    // spacing.
    label->setGeometry(sideMargin, imageRect.bottom() + 1 + imageToLabel, labelWidth,
        qMax(int(std::ceil(height)) + 2, metrics.lineSpacing()));
}
