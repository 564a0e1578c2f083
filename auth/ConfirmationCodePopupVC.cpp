/*
 * Shows a centred card with a title, a code field, a confirm button and a close button. The item
 * type given at construction chooses the title and is returned with the code, so the delegate
 * knows what is being confirmed. Both the button and the Return key lead to done(), which passes
 * the code on and leaves the popup open; the close button closes it without telling the delegate a
 * code.
 */
#include "auth/ConfirmationCodePopupVC.h"

#include "auth/ConfirmationCodePopupVCDelegate.h"
#include "platform/uikit/NumberField.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmationCodePopupVC::ConfirmationCodePopupVC(VerifyUserItemType type)
    : type(type)
{
}

void ConfirmationCodePopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    QWidget* root = view();
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(20, 0, 20, 0);
    // This stretch and the equal one below the card share the spare height, which keeps the card
    // in the vertical middle.
    outer->addStretch(1);
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("codeCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps the card's background and corners away from the widgets
    // inside it.
    card->setStyleSheet(QStringLiteral("#codeCard { background: white; border-radius: 20px; }"));
    outer->addWidget(card);
    outer->addStretch(1);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 16, 20, 24);
    column->setSpacing(16);

    auto* top = new QHBoxLayout;
    titleLabel = new QLabel(card);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setWordWrap(true);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    closeButton = new QPushButton(QStringLiteral("✕"), card);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFixedSize(36, 36);
    closeButton->setCursor(Qt::PointingHandCursor);
    // The radius of 18 is half the fixed size of 36, which makes the button a circle. The %1
    // receives the navy colour as text in the #rrggbb form.
    closeButton->setStyleSheet(QStringLiteral("QPushButton { background: #F1F5F9; color: %1;"
                                              " border: none; border-radius: 18px;"
                                              " font-size: 18px; }")
                                   .arg(AppColors::navy().name()));
    top->addWidget(titleLabel, 1);
    top->addWidget(closeButton, 0, Qt::AlignTop);
    column->addLayout(top);

    codeTextField = new QLineEdit(card);
    codeTextField->setObjectName(QStringLiteral("codeTextField"));
    // Links the title to the field, so that accessibility tools can announce the title as the
    // field's label.
    titleLabel->setBuddy(codeTextField);
    codeTextField->setAlignment(Qt::AlignCenter);
    codeTextField->setMinimumHeight(52);
    codeTextField->setFont(AppFont::font(AppFont::Weight::bold, 22));
    // This is only a hint for choosing an on-screen keyboard; by itself it does not stop other
    // characters from being entered.
    codeTextField->setInputMethodHints(Qt::ImhDigitsOnly);
    NumberField::install(codeTextField);
    codeTextField->setStyleSheet(
        QStringLiteral("QLineEdit { background: #F4F5F7; border: none; border-radius: 12px; }"));
    // Codes are digits, whatever the reading direction.
    codeTextField->setLayoutDirection(Qt::LeftToRight);
    column->addWidget(codeTextField);

    confrimButton = new CustomButton(card);
    confrimButton->setObjectName(QStringLiteral("confrimButton"));
    confrimButton->setButtonBackground(AppColors::main());
    column->addWidget(confrimButton);

    // The title's text is looked up once more: a text that is no key stays as it is.
    titleLabel->setText(L(L(VerifyUserItem::confirmationTitleKey(type))));
    confrimButton->setText(L(QStringLiteral("confirm_button")));
    connect(confrimButton, &QPushButton::clicked, this, &ConfirmationCodePopupVC::done);
    connect(codeTextField, &QLineEdit::returnPressed, this, &ConfirmationCodePopupVC::done);
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
}

// Because the popup stays open, this can run several times, for instance after a wrong code, and
// each run sends the text as it is at that moment.
void ConfirmationCodePopupVC::done()
{
    // Blanks are not empty: they go on as typed.
    if (codeTextField->text().isEmpty())
        return;
    // The delegate is stored as a QObject, so the interface has to be found by a dynamic cast. If
    // the delegate has been deleted, was not set or lacks the interface, the result is null and
    // the code is dropped.
    if (auto* d = dynamic_cast<ConfirmationCodePopupVCDelegate*>(delegate.data()))
        d->didEnterCode(codeTextField->text(), type);
}
