/*
 * Draws a centred card with a promo code field and a button whose enabled state follows the typed
 * text. The constructor fixes how the popup is presented, and viewDidLoad builds the card and
 * applies couponValue. That value is read only once, so it has to be set before the view loads.
 */
#include "wallet/PromoCodePopupVC.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PromoCodePopupVC::PromoCodePopupVC()
{
    // Set here, so whoever presents the popup doesn't have to choose a style.
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
}

void PromoCodePopupVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 0, 24, 0);
    root->addStretch(1);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("promoCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#promoCard { background: white; border-radius: 20px; }"));
    root->addWidget(card);
    root->addStretch(1);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    promoCodeTitleLabel = new QLabel(card);
    promoCodeTitleLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    promoCodeStatusLabel = new QLabel(card);
    promoCodeTextField = new QLineEdit(card);
    promoCodeTextField->setObjectName(QStringLiteral("promoCodeTextField"));
    promoCodeTextField->setFixedHeight(48);
    promoCodeTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #E5E7EB; border-radius: 12px; padding: 0 12px; }"));
    activiateButton = new CustomButton(card);
    activiateButton->setObjectName(QStringLiteral("activiateButton"));
    activiateButton->setButtonBackground(AppColors::main());
    activiateButton->setFixedHeight(48);
    column->addWidget(promoCodeTitleLabel);
    column->addWidget(promoCodeStatusLabel);
    column->addWidget(promoCodeTextField);
    column->addWidget(activiateButton);

    promoCodeTitleLabel->setText(L(QStringLiteral("add_promo_code_title")));
    // A hidden label takes no room in the column, so the field moves up directly under the title.
    promoCodeStatusLabel->hide();
    activiateButton->setEnabled(false);
    activiateButton->setText(L(QStringLiteral("activiate_button")));
    promoCodeTextField->setPlaceholderText(L(QStringLiteral("enter_promo_placeholder")));
    // Setting the text from code does not emit textEdited, so a prefilled code has to enable the
    // button here by itself.
    if (couponValue) {
        activiateButton->setEnabled(true);
        promoCodeTextField->setText(*couponValue);
    }
    // Blanks don't count as a code: three spaces leave the button disabled, while a code with
    // spaces around it enables it.
    connect(promoCodeTextField, &QLineEdit::textEdited, this,
        [this](const QString& text) { activiateButton->setEnabled(!text.trimmed().isEmpty()); });
    connect(activiateButton, &QPushButton::clicked, this, &PromoCodePopupVC::validate);
}

void PromoCodePopupVC::validate()
{
    // The code is read; what it is used for is for the screen that opens the popup.
    (void)promoCodeTextField->text();
}
