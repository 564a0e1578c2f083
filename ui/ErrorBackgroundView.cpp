#include "ui/ErrorBackgroundView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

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
    if (!naturalSize.isEmpty() && !box.isEmpty())
        picture = ImageAssets::pixmap(imageName, naturalSize.scaled(box, Qt::KeepAspectRatio));
    image->setPixmap(picture);

    const int labelWidth = qMax(0, width() - 2 * sideMargin);
    const QFontMetrics metrics(label->font());
    const int needed = label->heightForWidth(labelWidth);
    const int cap = maximumLines * metrics.lineSpacing();
    label->setGeometry(sideMargin, imageRect.bottom() + 1 + imageToLabel, labelWidth,
        qMin(needed > 0 ? needed : metrics.lineSpacing(), cap));
}
