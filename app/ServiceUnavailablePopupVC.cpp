/*
 * Builds a full-screen popup with a picture, a message and a back button on a white card. The
 * constructor only sets how it is presented; the widgets are made in viewDidLoad, once the view
 * exists. The back button dismisses the popup with animation.
 */
#include "app/ServiceUnavailablePopupVC.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServiceUnavailablePopupVC::ServiceUnavailablePopupVC()
{
    // Set at construction so that it is already in force when a caller presents the popup.
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void ServiceUnavailablePopupVC::viewDidLoad()
{
    // The base class sets up its part first, and the card is then added to the view.
    BasePopupWithoutDismissVC::viewDidLoad();
    QWidget* root = view();

    // The app's own card, as its other popups draw it.
    auto* card = new QWidget(root);
    // Must match the id in the style sheet below; the id selector also keeps the white background
    // and the rounded corners off the card's children.
    card->setObjectName(QStringLiteral("serviceUnavailableCard"));
    // Lets a plain QWidget paint the background given by its style sheet.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#serviceUnavailableCard { background: white; border-radius: 16px; }"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(20, 24, 20, 20);
    cardLayout->setSpacing(20);
    auto* picture = new QLabel(card);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(ImageAssets::pixmap(QStringLiteral("server-error"), QSize(120, 120)));
    message = new QLabel(L(QStringLiteral("Tavro_Service_Not_Working_Now")), card);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setFont(AppFont::font(AppFont::Weight::medium, 17));
    // The colour's name() gives the "#rrggbb" form that a style sheet accepts, without any alpha.
    message->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    back = new QPushButton(L(QStringLiteral("Back")), card);
    back->setFont(AppFont::font(AppFont::Weight::medium, 17));
    back->setMinimumHeight(48);
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                       "border-radius: 10px; }")
                            .arg(AppColors::navy().name()));
    cardLayout->addWidget(picture);
    cardLayout->addWidget(message);
    cardLayout->addWidget(back);
    // With this as the context object, the connection ends when the popup is destroyed, so the
    // lambda cannot run on a dead popup.
    connect(back, &QPushButton::clicked, this, [this] { dismiss(true); });

    auto* layout = new QVBoxLayout(root);
    // The side margins keep the card 24 from each edge: in a view 390 wide it gets 342.
    layout->setContentsMargins(24, 0, 24, 0);
    // Equal stretches above and below centre the card vertically and leave it at the height its
    // content needs.
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}
