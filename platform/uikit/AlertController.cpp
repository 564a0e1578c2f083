/*
 * Builds an alert or an action sheet from a list of actions and makes sure that one action at most
 * is carried out. Actions are added before the view loads; viewDidLoad then creates a button for
 * each and orders them by style, and viewDidLayoutSubviews places the cards. A tap on a button, or
 * beside an action sheet, goes to triggerAction, which dismisses the screen and runs the handler
 * afterwards. An action is known throughout by its index in the list, wherever its button is
 * displayed.
 */
#include "platform/uikit/AlertController.h"

#include "platform/uikit/Window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int alertWidth = 270;
const QColor tint(0x00, 0x7A, 0xFF);
const QColor destructive(0xFF, 0x3B, 0x30);

QFrame* makeCard(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("alertCard"));
    // The selector names the card, so the background and round corners are not inherited by the
    // labels and buttons inside it.
    frame->setStyleSheet(
        QStringLiteral("#alertCard { background: rgba(248,248,248,250); border-radius: 14px; }"));
    return frame;
}

// A line one pixel thick; the other dimension is left to the layout, which stretches it along the
// card.
QFrame* separator(QWidget* parent, bool vertical)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: rgba(60,60,67,70);"));
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}
} // namespace

AlertController::AlertController(
    const QString& title, const QString& message, Style style, QWidget* parent)
    : ViewController(parent)
    , kind(style)
    , text(message)
{
    setTitle(title);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(
        style == Style::Alert ? ModalTransitionStyle::Fade : ModalTransitionStyle::CoverVertical);
}

void AlertController::addAction(const AlertAction& action)
{
    // Buttons are made when the view loads, so an action added later gets none.
    list.append(action);
}

QAbstractButton* AlertController::buttonForAction(int index) const
{
    return index >= 0 && index < buttons.size() ? buttons.at(index) : nullptr;
}

void AlertController::triggerAction(int index)
{
    // The first valid index wins. A second tap while the alert is still being dismissed is
    // ignored, so two handlers cannot both run.
    if (triggered || index < 0 || index >= list.size())
        return;
    triggered = true;
    // Copied out and captured by value, so the callback does not need this controller or its list
    // when it runs. An action without a handler just dismisses.
    const std::function<void()> handler = list.at(index).handler();
    dismiss(true, [handler]() {
        if (handler)
            handler();
    });
}

QAbstractButton* AlertController::makeButton(int index)
{
    const AlertAction& action = list.at(index);
    auto* button = new QPushButton(action.title());
    button->setObjectName(QStringLiteral("alertAction%1").arg(index));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(kind == Style::Alert ? 44 : 57);
    const QColor colour = action.style() == AlertAction::Style::Destructive ? destructive : tint;
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1; "
                       "font-size: %2px; font-weight: %3; }")
            .arg(colour.name())
            .arg(kind == Style::Alert ? 17 : 20)
            .arg(action.style() == AlertAction::Style::Cancel ? 600 : 400));
    connect(button, &QPushButton::clicked, this, [this, index]() { triggerAction(index); });
    // Stored under the action's index, not its place on the card, so buttonForAction(0) is the
    // first action added even when it is displayed last.
    buttons[index] = button;
    return button;
}

void AlertController::viewDidLoad()
{
    // Sized before the first makeButton call, which assigns into its slot by index.
    buttons = QList<QAbstractButton*>(list.size(), nullptr);
    card = makeCard(this);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* texts = new QWidget(card);
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(16, 19, 16, 19);
    textLayout->setSpacing(4);
    const auto addLabel = [&](const QString& value, int size, bool bold, const char* name) {
        auto* label = new QLabel(value, texts);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(
            QStringLiteral("color: %1; font-size: %2px; font-weight: %3;")
                .arg(kind == Style::Alert ? QStringLiteral("black") : QStringLiteral("#8A8A8E"))
                .arg(size)
                .arg(bold ? 600 : 400));
        textLayout->addWidget(label);
    };
    if (!title().isEmpty())
        addLabel(title(), kind == Style::Alert ? 17 : 13, true, "alertTitle");
    if (!text.isEmpty())
        addLabel(text, 13, false, "alertMessage");
    // With neither title nor message the block is hidden, as its margins alone would leave an
    // empty strip of 38 pixels.
    texts->setVisible(!title().isEmpty() || !text.isEmpty());
    column->addWidget(texts);

    QList<int> order;
    int cancelIndex = -1;
    for (int i = 0; i < list.size(); ++i) {
        // Just the first cancel action is set apart; a further one is placed among the ordinary
        // actions.
        if (list.at(i).style() == AlertAction::Style::Cancel && cancelIndex < 0)
            cancelIndex = i;
        else
            order.append(i);
    }
    if (kind == Style::Alert) {
        // Two actions sit side by side, cancel first; otherwise stacked, cancel last.
        const bool sideBySide = list.size() == 2;
        // For the actions OK, Cancel the order starts as 0 and becomes 1, 0, with Cancel on the
        // left. For Cancel, A, B it starts as 1, 2 and becomes 1, 2, 0, with Cancel at the bottom.
        if (cancelIndex >= 0) {
            if (sideBySide)
                order.prepend(cancelIndex);
            else
                order.append(cancelIndex);
        }
        if (sideBySide) {
            column->addWidget(separator(card, false));
            auto* row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(makeButton(order.at(0)), 1);
            row->addWidget(separator(card, true));
            row->addWidget(makeButton(order.at(1)), 1);
            column->addLayout(row);
        } else {
            for (int index : order) {
                column->addWidget(separator(card, false));
                column->addWidget(makeButton(index));
            }
        }
    } else {
        for (int n = 0; n < order.size(); ++n) {
            if (n > 0 || texts->isVisible())
                column->addWidget(separator(card, false));
            column->addWidget(makeButton(order.at(n)));
        }
        // A sheet's cancel action gets a card of its own, which the layout puts below the main
        // one. Without a cancel action cancelCard stays null.
        if (cancelIndex >= 0) {
            cancelCard = makeCard(this);
            auto* cancelLayout = new QVBoxLayout(cancelCard);
            cancelLayout->setContentsMargins(0, 0, 0, 0);
            cancelLayout->addWidget(makeButton(cancelIndex));
        }
    }
    // The cards are in no layout of this view, so they are placed by hand once they are complete.
    viewDidLayoutSubviews();
}

void AlertController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 80));
}

void AlertController::viewDidLayoutSubviews()
{
    // A layout pass may come before the view has loaded, when there is nothing to place yet.
    if (!card)
        return;
    // Wrapped texts need the height they take at the card's width, which the plain
    // size hint does not give: a message of three lines would be cut to two.
    const auto heightAt = [](QWidget* box, int width) {
        // heightForWidth has no answer for a box without wrapped content; the -1 then loses to the
        // size hint.
        const int wrapped = box->hasHeightForWidth() ? box->heightForWidth(width) : -1;
        return std::max(wrapped, box->sizeHint().height());
    };
    if (kind == Style::Alert) {
        card->setFixedWidth(alertWidth);
        const int h = heightAt(card, alertWidth);
        // Centred both ways: in a view 390 wide the card starts at (390 - 270) / 2 = 60.
        card->setGeometry((width() - alertWidth) / 2, (height() - h) / 2, alertWidth, h);
        return;
    }
    const int w = width() - 16;
    // A sheet is stacked upwards from here. With a height of 800 and a bottom inset of 34, bottom
    // is 766; a cancel card 57 high sits at 709 and leaves bottom at 701, 8 above it; a main card
    // 200 high then sits at 501.
    int bottom = height() - std::max(8, safeAreaInsets().bottom());
    if (cancelCard) {
        cancelCard->setFixedWidth(w);
        const int ch = cancelCard->sizeHint().height();
        cancelCard->setGeometry(8, bottom - ch, w, ch);
        bottom -= ch + 8;
    }
    card->setFixedWidth(w);
    const int h = heightAt(card, w);
    card->setGeometry(8, bottom - h, w, h);
}

void AlertController::mousePressEvent(QMouseEvent* event)
{
    ViewController::mousePressEvent(event);
    // childAt finds nothing on the dimmed area alone, so a press on a card does not cancel. An
    // alert ignores presses beside it.
    if (kind != Style::ActionSheet || childAt(event->position().toPoint()))
        return;
    // Finds the first cancel action, the same one viewDidLoad set apart. A sheet without one stays
    // open.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).style() == AlertAction::Style::Cancel) {
            triggerAction(i);
            return;
        }
    }
}
