/*
 * Fills a popup card with a picture, two texts and a button, taking the content for its kind from
 * doneTypeContent when the view loads. A press runs back, which passes the kind to the delegate
 * and leaves the card open.
 */
#include "ui/DonePopupVC.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DonePopupVC::DonePopupVC(DoneTypes doneType)
    : PopupScreen(false)
    , type(doneType)
{
}

void DonePopupVC::viewDidLoad()
{
    PopupScreen::viewDidLoad();
    QVBoxLayout* layout = cardLayout();
    // The widgets start without a parent; adding them to the layout hands them to the card.
    image = new QLabel;
    image->setAlignment(Qt::AlignCenter);
    titleText = new QLabel;
    titleText->setFont(AppFont::font(AppFont::Weight::bold, 20));
    titleText->setAlignment(Qt::AlignCenter);
    titleText->setWordWrap(true);
    titleText->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    descText = new QLabel;
    descText->setFont(AppFont::font(AppFont::Weight::regular, 16));
    descText->setAlignment(Qt::AlignCenter);
    descText->setWordWrap(true);
    descText->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    button = new QPushButton;
    button->setFont(AppFont::font(AppFont::Weight::medium, 17));
    button->setMinimumHeight(48);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 10px; padding: 0 16px; }")
            .arg(AppColors::main().name()));
    layout->addWidget(image);
    layout->addWidget(titleText);
    layout->addWidget(descText);
    layout->addSpacing(6);
    layout->addWidget(button);

    // The content is read here and not again: a later change of type would leave the card as it
    // is, yet back would report the new type.
    const DoneTypeContent content = doneTypeContent(type);
    titleText->setText(L(content.titleKey));
    descText->setText(L(content.descriptionKey));
    shownImage = content.image;
    image->setPixmap(ImageAssets::pixmap(content.image, QSize(96, 96)));
    button->setText(L(content.buttonKey));
    connect(button, &QPushButton::clicked, this, &DonePopupVC::back);
}

void DonePopupVC::back()
{
    // A press does nothing when the delegate is unset, already destroyed or not a
    // DonePopupVCDelegate, as the cast then gives null.
    if (DonePopupVCDelegate* target = doneDelegate())
        target->didTapDoneButton(type);
}
