/*
 * Draws a queue card with a hint, a round badge for the user's number and buttons to refresh and
 * to leave. The owner passes the number in through setQueueNumber and receives taps through
 * optional callbacks. A tapped button locks itself before its callback runs and stays locked until
 * enableButtons is called, so the owner has to call that when the request ends, whether it
 * succeeded or failed.
 */
#include "rides/VextaView.h"

#include "app/core/NumberText.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TapAction.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VextaView::VextaView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("vextaView"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so. The selector by object name below keeps the white background and the rounding off
    // the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#vextaView { background: white; border-radius: 10px; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);

    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    titleLabel = new QLabel(L(QStringLiteral("vexta_title")), contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    texts->addWidget(titleLabel);
    descLabel = new QLabel(L(QStringLiteral("queue_hint")), contentView);
    descLabel->setWordWrap(true);
    descLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    descLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    texts->addWidget(descLabel);
    top->addLayout(texts, 1);
    queueNumberLabel = new QLabel(contentView);
    queueNumberLabel->setAlignment(Qt::AlignCenter);
    queueNumberLabel->setFixedSize(52, 52);
    queueNumberLabel->setFont(AppFont::font(AppFont::Weight::bold, 22));
    // The radius is half of the fixed 52 pixel side, which turns the square label into a circle.
    queueNumberLabel->setStyleSheet(
        QStringLiteral("color: white; background: %1; border-radius: 26px;")
            .arg(AppColors::main().name()));
    queueNumberLabel->hide();
    top->addWidget(queueNumberLabel, 0, Qt::AlignVCenter);
    column->addLayout(top);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const QString style = QStringLiteral(
        "QPushButton { border-radius: 8px; padding: 8px 12px; color: white; background: %1; }");
    updateButton = new QPushButton(L(QStringLiteral("refresh")), contentView);
    updateButton->setFont(AppFont::font(AppFont::Weight::semiBold, 14));
    updateButton->setStyleSheet(style.arg(AppColors::main().name()));
    buttons->addWidget(updateButton, 1);
    // The wrapper holds the button's share of the row, so hiding it leaves the full width to the
    // refresh button. setQueueNumber does not change its visibility.
    cancelArea = new QWidget(contentView);
    auto* cancelRow = new QHBoxLayout(cancelArea);
    cancelRow->setContentsMargins(0, 0, 0, 0);
    cancelButton = new QPushButton(L(QStringLiteral("exit_vexta_button")), cancelArea);
    cancelButton->setFont(AppFont::font(AppFont::Weight::semiBold, 14));
    cancelButton->setStyleSheet(style.arg(AppColors::negative().name()));
    cancelRow->addWidget(cancelButton);
    cancelArea->hide();
    buttons->addWidget(cancelArea, 1);
    column->addLayout(buttons);

    connect(updateButton, &QPushButton::clicked, this, &VextaView::updateVexta);
    connect(cancelButton, &QPushButton::clicked, this, &VextaView::cancelVexta);
    QPointer<VextaView> self(this);
    addTapAction(contentView, [self] {
        if (self)
            self->registerInVexta();
    });
}

// Without a number the card returns to the general hint and hides the badge. Number 1 is the front
// of the queue and gets its own text; for others the hint counts the places ahead, so 4 shows 4 in
// the badge and 3 in the hint.
void VextaView::setQueueNumber(std::optional<qint64> value)
{
    number = value;
    if (!value) {
        descLabel->setText(L(QStringLiteral("queue_hint")));
        queueNumberLabel->hide();
        return;
    }
    if (*value == 1)
        descLabel->setText(L(QStringLiteral("get_ready_your_turn_now")));
    else
        descLabel->setText(Lplural(QStringLiteral("queue_number_hint_%d"), *value - 1));
    queueNumberLabel->setText(NumberText::integer(*value));
    queueNumberLabel->show();
}

// Dims a disabled button to half opacity. The effect is created on the first call and reused
// afterwards.
void VextaView::setButtonEnabled(QPushButton* button, bool enabled)
{
    button->setEnabled(enabled);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(button);
        button->setGraphicsEffect(effect);
    }
    effect->setOpacity(enabled ? 1.0 : 0.5);
}

// A disabled button emits no clicks, so when reached through a click this always disables; a
// direct call on a locked button would enable it.
void VextaView::flip(QPushButton* button)
{
    setButtonEnabled(button, !button->isEnabled());
}

void VextaView::registerInVexta()
{
    if (onRegisterTapped)
        onRegisterTapped();
}

void VextaView::updateVexta()
{
    // The lock comes before the callback: if the owner finishes at once and calls enableButtons
    // from inside it, the button ends up enabled. In the reverse order it would stay locked.
    flip(updateButton);
    if (onUpdateTapped)
        onUpdateTapped();
}

void VextaView::cancelVexta()
{
    flip(cancelButton);
    if (onCancelTapped)
        onCancelTapped();
}

// Unlocks both buttons whichever was tapped, and skips those that are gone or already enabled.
void VextaView::enableButtons()
{
    for (QPushButton* button : { cancelButton.data(), updateButton.data() }) {
        if (button && !button->isEnabled())
            setButtonEnabled(button, true);
    }
}
