#include "trips/CancelTripPopupVC.h"

#include "app/Coordinator.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QVBoxLayout>

CancelTripPopupVC::CancelTripPopupVC()
    : BasePopupWithoutDismissVC()
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void CancelTripPopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    QWidget* root = view();
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("cancelCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#cancelCard { background: white; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    titleLabel = new QLabel(L(QStringLiteral("cancel_trip_popup_title_message")), card);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    subtitleLabel = new QLabel(L(QStringLiteral("cancel_trip_popup_desc_message")), card);
    subtitleLabel->setFont(AppFont::font(AppFont::Weight::regular, 15));
    subtitleLabel->setAlignment(Qt::AlignCenter);
    subtitleLabel->setWordWrap(true);
    confirmCancelButton
        = new QPushButton(L(QStringLiteral("confirm_cancel_trip_Button_title")), card);
    waitButton = new QPushButton(L(QStringLiteral("wait_driver_Button_title")), card);
    confirmCancelButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                                      "border-radius: 12px; padding: 10px; }")
                                           .arg(AppColors::negative().name()));
    waitButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                             "border-radius: 12px; padding: 10px; }")
                                  .arg(AppColors::main().name()));
    for (QPushButton* b : { confirmCancelButton, waitButton })
        b->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    connect(confirmCancelButton, &QPushButton::clicked, this, &CancelTripPopupVC::confirmCancel);
    connect(waitButton, &QPushButton::clicked, this, &CancelTripPopupVC::waitDriver);
    column->addWidget(titleLabel);
    column->addWidget(subtitleLabel);
    column->addWidget(confirmCancelButton);
    column->addWidget(waitButton);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);
}

void CancelTripPopupVC::waitDriver()
{
    if (CancelTripPopupVCDelegate* d = cancelDelegate())
        d->dismissPresented();
    dismiss(true);
}

void CancelTripPopupVC::confirmCancel()
{
    Coordinator::showReasonsPopup(this);
}

void CancelTripPopupVC::didSelectReason(qint64 id)
{
    if (CancelTripPopupVCDelegate* d = cancelDelegate()) {
        d->dismissPresented();
        d->onCancelTripFromPassengerSide(int(id));
    }
    dismiss(true);
}
