/*
 * Shows a photo beside a name and a text, and turns a horizontal drag into a dismissal. Press
 * stores the x position, release measures the distance from it, and a long enough move starts
 * slideOut, which can also be called directly. The banner deletes itself after sliding out, so a
 * plain pointer to it must not be used from then on.
 */
#include "chat/MessagePopupView.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/Window.h"
#include "ui/AppFont.h"
#include "ui/CustomImageView.h"
#include "ui/ImageView.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QVariantAnimation>

MessagePopupView::MessagePopupView(QWidget* parent)
    : QWidget(parent)
    , photo(new ImageView)
    , nameLabel(new QLabel)
    , textLabel(new QLabel)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("MessagePopupView { background: white; border-radius: 12px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    photo->setFixedSize(40, 40);
    photo->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    new CustomImageView(photo, 0, false);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    nameLabel->setFont(AppFont::font(AppFont::Weight::bold, 15));
    textLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    // Left to itself, a QLabel guesses the format and would show a message such as <b>hi</b> as
    // bold text.
    nameLabel->setTextFormat(Qt::PlainText);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    texts->addWidget(nameLabel);
    texts->addWidget(textLabel);
    row->addWidget(photo, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
}

void MessagePopupView::setMessage(const MessageModel::Ref& message)
{
    shown = message;
    // A null message clears both labels and brings back the default photo.
    nameLabel->setText(message ? message->partnerName.value_or(QString()) : QString());
    textLabel->setText(message ? message->messageType().textValue : QString());
    if (message && message->partnerPhoto)
        photo->setImage(*message->partnerPhoto, QStringLiteral("img_default_user"));
    else
        photo->setImage(ImageAssets::image(QStringLiteral("img_default_user"), { 40, 40 }));
}

void MessagePopupView::mousePressEvent(QMouseEvent* event)
{
    pressX = event->position().x();
}

void MessagePopupView::mouseReleaseEvent(QMouseEvent* event)
{
    const qreal dx = event->position().x() - pressX;
    // Moving from x 200 to 150 gives -50 and slides left; stopping at 170 gives -30 and does
    // nothing.
    if (qAbs(dx) > 40)
        slideOut(dx < 0);
}

void MessagePopupView::slideOut(bool toLeft)
{
    auto* fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    // Captured once, because each step changes x(); adding the distance to the current x would
    // pile up.
    const int startX = x();
    const int distance = Window::phoneWidth * (toLeft ? -1 : 1);
    auto* slide = new QVariantAnimation(this);
    slide->setDuration(300);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    connect(slide, &QVariantAnimation::valueChanged, this,
        [this, fade, startX, distance](const QVariant& v) {
            fade->setOpacity(1 - v.toReal());
            move(startX + int(distance * v.toReal()), y());
        });
    Animations::run(slide, [this] {
        hide();
        // Detached at once but deleted through the event loop, since the animation is a child of
        // this widget and may still be on the call stack.
        setParent(nullptr);
        deleteLater();
    });
}
