/*
 * Builds a payment-method row in code and switches its picture between two widgets laid out side
 * by side: chargeImageView for an app asset and remoteImageView for an image given by address.
 * setTypeImage picks one and hides the other, handing asset names on to setImageName. Selection
 * arrives through setSelected, which passes it to the base class and then to the round box.
 */
#include "wallet/ChargeTypeCell.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CricleCheckBox.h"
#include "ui/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>

ChargeTypeCell::ChargeTypeCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    setObjectName(QStringLiteral("chargeTypeCell"));
    // A QWidget subclass needs this attribute to paint a style sheet background; the
    // #chargeTypeCell selector keeps the white card style off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#chargeTypeCell { background: white; border-radius: 14px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    checkBox = new CricleCheckBox(this);
    checkBox->setFixedSize(24, 24);
    // The row takes the taps; the box only shows the selection.
    checkBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    chargeImageView = new QLabel(this);
    chargeImageView->setFixedSize(36, 36);
    chargeImageView->setScaledContents(true);
    remoteImageView = new ImageView(this);
    remoteImageView->setFixedSize(36, 36);
    remoteImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    remoteImageView->hide();
    chargeNameLabel = new QLabel(this);
    chargeNameLabel->setWordWrap(true);
    chargeNameLabel->setFont(AppFont::font(AppFont::Weight::medium, 17));
    QPalette text = chargeNameLabel->palette();
    text.setColor(QPalette::WindowText, AppColors::header());
    chargeNameLabel->setPalette(text);
    accessory = new QWidget(this);
    auto* accessoryRow = new QHBoxLayout(accessory);
    accessoryRow->setContentsMargins(0, 0, 0, 0);
    row->addWidget(checkBox, 0, Qt::AlignVCenter);
    row->addWidget(chargeImageView, 0, Qt::AlignVCenter);
    row->addWidget(remoteImageView, 0, Qt::AlignVCenter);
    row->addWidget(chargeNameLabel, 1);
    row->addWidget(accessory, 0, Qt::AlignVCenter);
    // Runs last because the widgets must exist by then; called from a constructor, it cannot reach
    // an override in a further subclass.
    awakeFromNib();
}

void ChargeTypeCell::setImageName(const QString& name)
{
    if (name.isEmpty() || !ImageAssets::exists(name)) {
        chargeImageView->clear();
        chargeImageView->hide();
        return;
    }
    // 72 is twice the label's 36-pixel side; the label's scaled contents bring the pixmap down to
    // fit.
    chargeImageView->setPixmap(ImageAssets::pixmap(name, QSize(72, 72)));
    chargeImageView->show();
}

void ChargeTypeCell::setTypeImage(const QString& text, bool isLocal)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || isLocal) {
        remoteImageView->hide();
        setImageName(trimmed);
        return;
    }
    chargeImageView->hide();
    remoteImageView->setImage(trimmed, QStringLiteral("Place-holder"));
    remoteImageView->setVisible(true);
}

void ChargeTypeCell::setSelected(bool selected)
{
    BaseTableViewCell::setSelected(selected);
    checkBox->setOn(selected, false, false);
}
