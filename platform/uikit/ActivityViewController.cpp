/*
 * Shows the shared items as one text on a card at the bottom, over a dimmed background that this
 * view paints itself. viewDidLoad builds the card and wires its buttons; Copy, Close and a press
 * beside the card all end in dismiss.
 */
#include "platform/uikit/ActivityViewController.h"

#include "platform/uikit/Pasteboard.h"
#include "platform/uikit/Window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ActivityViewController::ActivityViewController(const QStringList& activityItems, QWidget* parent)
    : ViewController(parent)
    , items(activityItems)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
}

void ActivityViewController::viewDidLoad()
{
    auto* root = new QVBoxLayout(this);
    // The safe area is added to the margin: with a bottom inset of 34 the card ends 46 pixels
    // above the view's edge.
    root->setContentsMargins(12, 0, 12, Window::safeAreaInsets().bottom() + 12);
    // Takes up the free height above, which pushes the card down to the bottom.
    root->addStretch(1);
    card = new QWidget(this);
    card->setObjectName(QStringLiteral("activityCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // A press the card's widgets leave unhandled stops at the card and does not travel up to
    // mousePressEvent here.
    card->setAttribute(Qt::WA_NoMousePropagation);
    card->setStyleSheet(
        QStringLiteral("#activityCard { background: white; border-radius: 16px; }"));
    root->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    textLabel = new QLabel(items.join(u'\n'), card);
    textLabel->setWordWrap(true);
    textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = textLabel->font();
    font.setPixelSize(15);
    textLabel->setFont(font);
    column->addWidget(textLabel);
    auto* buttons = new QHBoxLayout;
    copyButton = new QPushButton(copyTitle, card);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    closeButton = new QPushButton(closeTitle, card);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* button : { copyButton.data(), closeButton.data() }) {
        button->setFixedHeight(44);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: #F1F5F9; border: none;"
                           " border-radius: 10px; color: #0B63CE; font-size: 16px;"
                           " font-weight: 600; }"));
        // Equal stretch gives both buttons the same share of the row, however long their titles
        // are.
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    connect(copyButton, &QPushButton::clicked, this, [this] {
        // Copies the same joined text that the label shows, one item per line, before the sheet
        // starts to close.
        Pasteboard::general().setString(items.join(u'\n'));
        dismiss(true);
    });
    connect(closeButton, &QPushButton::clicked, this, [this] { dismiss(true); });
}

void ActivityViewController::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Black at an alpha of 100 out of 255, about 39 percent, so what lies behind stays visible.
    p.fillRect(rect(), QColor(0, 0, 0, 100));
}

void ActivityViewController::mousePressEvent(QMouseEvent* event)
{
    // The card is null until the view has loaded; until then a press goes to the base class.
    if (card && !card->geometry().contains(event->position().toPoint())) {
        event->accept();
        dismiss(true);
        return;
    }
    ViewController::mousePressEvent(event);
}
