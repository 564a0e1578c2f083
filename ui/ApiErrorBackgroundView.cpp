/*
 * Builds a picture, title and message for one failed request and keeps them centred as a block.
 * The constructor picks the content from the error and hands it to layouts inside stack, but stack
 * itself is placed by hand in layoutContent. That runs at the end of construction and again on
 * each resize or change of the contents rectangle, and it works out everything afresh from the
 * picture's natural size.
 */
#include "ui/ApiErrorBackgroundView.h"

#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
constexpr double stackWidthShare = 0.85;
constexpr int minimumPictureHeight = 32;

QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText role; black stands in when the asset is missing.
    palette.setColor(
        QPalette::WindowText, AppColors::asset(QStringLiteral("Header Color")).value_or(Qt::black));
    label->setPalette(palette);
    return label;
}
} // namespace

ApiErrorBackgroundView::ApiErrorBackgroundView(
    CustomAPIError error, const QColor& backgroundColor, QWidget* parent)
    : QWidget(parent)
    , apiError(error)
    , stack(new QWidget(this))
{
    // Without this the Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, backgroundColor);
    setPalette(palette);
    setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    image = new QLabel(stack);
    image->setPixmap(ImageAssets::pixmap(imageNameFor(error)));
    image->setAlignment(Qt::AlignCenter);
    title = makeLabel(titleFor(error), AppFont::font(AppFont::Weight::semiBold, 29), stack);
    message = makeLabel(messageFor(error), AppFont::font(AppFont::Weight::medium, 20), stack);
    message->setWordWrap(true);
    // Most states have no title; an empty line would only push the words down.
    title->setVisible(!title->text().isEmpty());

    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(title);
    texts->addWidget(message);
    auto* outer = new QVBoxLayout(stack);
    outer->setSpacing(20);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(image, 0, Qt::AlignHCenter);
    outer->addLayout(texts);
    layoutContent();
}

QString ApiErrorBackgroundView::imageNameFor(CustomAPIError error)
{
    switch (error) {
    case CustomAPIError::NetworkError:
        return QStringLiteral("no-wifi");
    case CustomAPIError::internalServerError:
        return QStringLiteral("server-error");
    case CustomAPIError::NoNotifications:
        return QStringLiteral("no_notifications");
    default:
        return QStringLiteral("notification_logo");
    }
}

QString ApiErrorBackgroundView::titleFor(CustomAPIError error)
{
    return error == CustomAPIError::NoNotifications ? L(QStringLiteral("no_notification_title"))
                                                    : QString();
}

QString ApiErrorBackgroundView::messageFor(CustomAPIError error)
{
    const QString key = error.messageKey();
    return key.isEmpty() ? QString() : L(key);
}

void ApiErrorBackgroundView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

bool ApiErrorBackgroundView::event(QEvent* event)
{
    // The base class handles the event first; the layout then works with the new contents
    // rectangle.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ContentsRectChange)
        layoutContent();
    return handled;
}

void ApiErrorBackgroundView::layoutContent()
{
    // Centred in the contents rectangle: a list whose rows cover part of its background
    // keeps the picture and text clear of them with a margin.
    const QRect area = contentsRect();
    // An area 400 wide gives a stack of 340, set in 30 from each side.
    const int stackWidth = static_cast<int>(area.width() * stackWidthShare);
    QLayout* layout = stack->layout();
    const auto heightOfStack = [layout, stackWidth] {
        // The message wraps, so a narrower stack can be taller: the height has to be asked for
        // this width.
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(stackWidth)
                                           : layout->totalSizeHint().height();
    };
    // In a short list the words stay whole: the picture gives up the height they lack.
    const QString name = imageNameFor(apiError);
    const QPixmap natural = ImageAssets::pixmap(name);
    // Each pass starts from the full-size visible picture, so one shrunk or hidden earlier returns
    // when the list grows.
    image->setPixmap(natural);
    image->setVisible(true);
    // Drops the sizes the layout has cached for the previous picture.
    layout->invalidate();
    int stackHeight = heightOfStack();
    if (area.height() > 0 && stackHeight > area.height() && !natural.isNull()) {
        // A picture 200 high in a stack of 330 and an area of 300 keeps 200 - 30 = 170. Below 32,
        // negative results included, it is hidden instead.
        const int room = natural.height() - (stackHeight - area.height());
        image->setVisible(room >= minimumPictureHeight);
        // room is less than the natural height here, so the height sets the scale: 240 by 200
        // becomes 204 by 170.
        if (room >= minimumPictureHeight)
            image->setPixmap(ImageAssets::pixmap(
                name, natural.size().scaled(natural.width(), room, Qt::KeepAspectRatio)));
        layout->invalidate();
        stackHeight = heightOfStack();
    }
    stack->setGeometry(area.x() + (area.width() - stackWidth) / 2,
        area.y() + (area.height() - stackHeight) / 2, stackWidth, stackHeight);
}
