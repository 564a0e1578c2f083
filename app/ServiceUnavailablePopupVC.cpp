#include "app/ServiceUnavailablePopupVC.h"

#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServiceUnavailablePopupVC::ServiceUnavailablePopupVC()
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void ServiceUnavailablePopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    QWidget* root = view();

    auto* card = new QWidget(root);
    card->setAutoFillBackground(true);
    QPalette cardPalette = card->palette();
    cardPalette.setColor(QPalette::Window, Qt::white);
    card->setPalette(cardPalette);
    auto* cardLayout = new QVBoxLayout(card);
    message = new QLabel(L(QStringLiteral("Tavro_Service_Not_Working_Now")), card);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    back = new QPushButton(L(QStringLiteral("Back")), card);
    cardLayout->addWidget(message);
    cardLayout->addWidget(back);
    connect(back, &QPushButton::clicked, this, [this] { dismiss(true); });

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}
