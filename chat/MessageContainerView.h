#pragma once

#include "chat/MessageStyle.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// An image view drawn in a bubble's shape: its content masked with the style's image
// (an outlined style also draws the outline, tinted).
class MessageContainerView : public QWidget {
    Q_OBJECT
public:
    explicit MessageContainerView(QWidget* parent = nullptr);

    const MessageStyle& style() const { return messageStyle; }
    void setStyle(const MessageStyle& style);
    void setFillColor(const QColor& colour);
    // The mask image as sized to the view; null for none and custom.
    QImage imageMask() const { return mask; }
    QImage ownImage() const { return own; }
    QColor tintColor() const { return tint; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyMessageStyle();
    void sizeMaskToView();

    MessageStyle messageStyle = MessageStyle::bubbleTail(
        MessageStyle::TailCorner::bottomRight, MessageStyle::TailStyle::curved);
    QImage maskSource;
    QImage mask;
    QImage own;
    QColor tint;
    QColor fill = Qt::lightGray;
};
