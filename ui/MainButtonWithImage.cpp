#include "ui/MainButtonWithImage.h"

#include "platform/uikit/ImageAssets.h"

#include <QEvent>

MainButtonWithImage::MainButtonWithImage(QWidget* parent)
    : QPushButton(parent)
{
}

void MainButtonWithImage::setImage(const QPixmap& image)
{
    source = image;
    layoutSubviews();
}

void MainButtonWithImage::layoutSubviews()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    insets = rtl ? QMargins(0, 0, 15, 0) : QMargins(15, 0, 0, 0);
    shown = source.isNull() ? QPixmap() : ImageAssets::tinted(source, imageTintColor);
    setIcon(shown.isNull() ? QIcon() : QIcon(shown));
    // Qt puts the icon on the reading side; the gap to the title is the inset.
    const QString padding
        = rtl ? QStringLiteral("padding-right: 15px;") : QStringLiteral("padding-left: 15px;");
    if (styleSheet() != padding)
        setStyleSheet(padding);
}

void MainButtonWithImage::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    layoutSubviews();
}

void MainButtonWithImage::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutSubviews();
}

void MainButtonWithImage::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    layoutSubviews();
}
