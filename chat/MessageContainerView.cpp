/*
 * Paints a fill colour through a bubble-shaped mask. Setting a style picks the source images, and
 * from these the mask is built at the view's size; a resize repeats only that second step.
 * Outlined styles are masked by the matching filled bubble and keep the outline as a separate
 * image to tint.
 */
#include "chat/MessageContainerView.h"

#include <QPainter>

MessageContainerView::MessageContainerView(QWidget* parent)
    : QWidget(parent)
{
    // Resolves the header's default style, so the view has its shape even if setStyle is never
    // called.
    applyMessageStyle();
}

void MessageContainerView::setStyle(const MessageStyle& style)
{
    messageStyle = style;
    applyMessageStyle();
}

void MessageContainerView::setFillColor(const QColor& colour)
{
    fill = colour;
    update();
}

void MessageContainerView::applyMessageStyle()
{
    // Cleared first because not every kind sets both: otherwise a change from an outlined to a
    // filled bubble would go on drawing the old outline.
    maskSource = QImage();
    own = QImage();
    switch (messageStyle.kind()) {
    case MessageStyle::Kind::bubble:
    case MessageStyle::Kind::bubbleTail:
    case MessageStyle::Kind::customImageTail:
        maskSource = messageStyle.image();
        break;
    case MessageStyle::Kind::bubbleOutline:
        maskSource = MessageStyle::bubble().image();
        own = messageStyle.image();
        tint = messageStyle.colour();
        break;
    case MessageStyle::Kind::bubbleTailOutline:
        maskSource
            = MessageStyle::bubbleTail(messageStyle.corner(), messageStyle.tailStyle()).image();
        own = messageStyle.image();
        tint = messageStyle.colour();
        break;
    case MessageStyle::Kind::none:
    case MessageStyle::Kind::custom:
        tint = QColor();
        break;
    }
    sizeMaskToView();
}

void MessageContainerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeMaskToView();
}

void MessageContainerView::sizeMaskToView()
{
    const MessageStyle::Kind kind = messageStyle.kind();
    if (kind == MessageStyle::Kind::none || kind == MessageStyle::Kind::custom
        || size().isEmpty()) {
        mask = QImage();
        update();
        return;
    }
    // A missing asset leaves an empty mask: nothing shows through it.
    mask = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    MessageStyle::drawStretched(painter, QRectF(rect()), maskSource);
    update();
}

void MessageContainerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MessageStyle::Kind kind = messageStyle.kind();
    if (kind == MessageStyle::Kind::none || kind == MessageStyle::Kind::custom) {
        painter.fillRect(rect(), fill);
        return;
    }
    // Composed off screen, because DestinationIn on the widget itself would also cut away what is
    // already painted behind it.
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(fill);
    QPainter onto(&layer);
    if (!own.isNull()) {
        QImage outline(size(), QImage::Format_ARGB32_Premultiplied);
        outline.fill(Qt::transparent);
        QPainter o(&outline);
        MessageStyle::drawStretched(o, QRectF(rect()), own);
        // SourceIn keeps the outline's alpha and replaces its colour, so the asset's own colour
        // doesn't matter.
        o.setCompositionMode(QPainter::CompositionMode_SourceIn);
        o.fillRect(outline.rect(), tint);
        o.end();
        onto.drawImage(0, 0, outline);
    }
    // Multiplies the layer by the mask's alpha: where that is 0, nothing remains. It has to follow
    // the outline, which would otherwise escape the cut.
    onto.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    onto.drawImage(0, 0, mask);
    onto.end();
    painter.drawImage(0, 0, layer);
}
