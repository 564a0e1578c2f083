#include "chat/RecordButton.h"

#include "chat/RecordView.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/Localization.h"
#include "ui/iGesutreRecognizer.h"

#include <QMouseEvent>
#include <QPainter>

RecordButton::RecordButton(QWidget* parent)
    : QPushButton(parent)
{
    setText(QString());
    setAccessibleName(L(QStringLiteral("record_voice_message")));
    setFlat(true);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);
    touchDownAndUpGesture = new iGesutreRecognizer(
        this, [this](iGesutreRecognizer* recognizer) { handleUpAndDown(recognizer); });
    // The drag recogniser; installed last, it sees the press before the touch recogniser
    // takes it, and it never eats an event.
    installEventFilter(this);
    restTransform = current;
}

void RecordButton::setListenForRecord(bool listen)
{
    listening = listen;
    setEnabled(listen); // a disabled button gets no touches at all
}

void RecordButton::setButtonTransform(const QTransform& transform)
{
    current = transform;
    update();
}

void RecordButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    raise(); // above its neighbours while it grows
}

void RecordButton::handleUpAndDown(iGesutreRecognizer* recognizer)
{
    if (!recordView)
        return;
    switch (recognizer->state()) {
    case iGesutreRecognizer::State::began:
        held = true;
        setFocus(Qt::MouseFocusReason); // for Escape
        recordView->onTouchDown(this);
        break;
    case iGesutreRecognizer::State::ended:
        held = false;
        if (!recordView->isSwiped)
            recordView->onFinish(this);
        break;
    case iGesutreRecognizer::State::cancelled:
        held = false;
        recordView->onTouchCancelled(this);
        break;
    case iGesutreRecognizer::State::possible:
        break;
    }
}

bool RecordButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressX = static_cast<QMouseEvent*>(event)->globalPosition().x();
    } else if (event->type() == QEvent::MouseMove && held && recordView) {
        RecordView::Pan pan;
        pan.state = RecordView::Pan::State::changed;
        pan.translationX = static_cast<QMouseEvent*>(event)->globalPosition().x() - pressX;
        recordView->touchMoved(this, pan);
    }
    return false;
}

void RecordButton::paintEvent(QPaintEvent*)
{
    // Never highlighted: only the microphone, scaled and shifted by the pressed look.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal side = qMin(width(), height()) * 0.6;
    const QPixmap mic = ImageAssets::tinted(
        ImageAssets::pixmap(QStringLiteral("mic_blue"), QSize(int(side * 2), int(side * 2))),
        QColor(0x00, 0x7A, 0xFF));
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setTransform(current, true);
    const qreal scale = qMax<qreal>(1, current.m11());
    // Grown past its bounds it would be cut: it keeps to its box, larger.
    const qreal drawn = qMin(side, qMin(width(), height()) / scale);
    painter.drawPixmap(QRectF(-drawn / 2, -drawn / 2, drawn, drawn), mic, QRectF(mic.rect()));
}
