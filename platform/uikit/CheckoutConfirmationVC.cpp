/*
 * Builds a full-screen page with a badge, a heading, a message and two buttons, and passes the
 * shopper's choice on as a bool. Texts and colours come from the settings kept at construction;
 * the widgets are made later, in viewDidLoad(). Both buttons lead to answer(), which lets the
 * first tap through and drops later ones. The page does not close itself: that is left to the code
 * that set onAnswer.
 */
#include "platform/uikit/CheckoutConfirmationVC.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CheckoutConfirmationVC::CheckoutConfirmationVC(const CheckoutSettings& settings, QWidget* parent)
    : ViewController(parent)
    , settings(settings)
{
    setTitle(settings.texts.confirmationTitle);
    setModalPresentationStyle(ModalPresentationStyle::FullScreen);
}

void CheckoutConfirmationVC::viewDidLoad()
{
    // An unset theme colour falls back to a fixed one, since an empty string put into the style
    // sheets below would leave them with a rule that has no value.
    const QString main = settings.theme.confirmationButtonColor.isEmpty()
        ? QStringLiteral("#3DA0D8")
        : settings.theme.confirmationButtonColor;
    const QString accent = settings.theme.accentColor.isEmpty() ? QStringLiteral("#222D61")
                                                                : settings.theme.accentColor;
    setObjectName(QStringLiteral("checkoutConfirmation"));
    // A QWidget subclass paints a style-sheet background only with this attribute set. The
    // selector by object name keeps the white from spreading to the labels and buttons inside.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#checkoutConfirmation { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 120, 24, 40);
    column->setSpacing(16);
    auto* badge = new QLabel(QStringLiteral("3-D Secure"), this);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; font-weight: 600;").arg(main));
    auto* heading = new QLabel(settings.texts.confirmationTitle, this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setStyleSheet(
        QStringLiteral("color: %1; font-size: 22px; font-weight: 700;").arg(accent));
    auto* message = new QLabel(settings.texts.confirmationMessage, this);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #475569; font-size: 16px;"));
    column->addWidget(badge);
    column->addWidget(heading);
    column->addWidget(message);
    // The stretch takes the spare height, so the texts stay at the top and the buttons go to the
    // bottom.
    column->addStretch(1);
    approveButton = new QPushButton(settings.texts.approve, this);
    approveButton->setObjectName(QStringLiteral("approveButton"));
    declineButton = new QPushButton(settings.texts.decline, this);
    declineButton->setObjectName(QStringLiteral("declineButton"));
    approveButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                                " border: none; border-radius: 12px;"
                                                " font-size: 17px; font-weight: 600; }")
                                     .arg(main));
    declineButton->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1;"
                                                " border: 1px solid %1; border-radius: 12px;"
                                                " font-size: 17px; }")
                                     .arg(accent));
    for (QPushButton* button : { approveButton.data(), declineButton.data() }) {
        button->setFixedHeight(52);
        button->setCursor(Qt::PointingHandCursor);
        column->addWidget(button);
    }
    connect(approveButton, &QPushButton::clicked, this, [this] { answer(true); });
    connect(declineButton, &QPushButton::clicked, this, [this] { answer(false); });
}

void CheckoutConfirmationVC::answer(bool approve)
{
    // The flag is set before onAnswer runs, so a callback that leads back here cannot give a
    // second answer, such as a decline after an approval.
    if (answered)
        return;
    answered = true;
    approveButton->setEnabled(false);
    declineButton->setEnabled(false);
    if (onAnswer)
        onAnswer(approve);
}
