/*
 * Builds a menu row of icon, title and switch, and saves the switch's state to the user defaults.
 * configure() fills the row from an item type; other screens set the label and icon by hand
 * instead.
 */
#include "profile/MoreItemTableViewCell.h"

#include "platform/UserDefaults.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

MoreItemTableViewCell::MoreItemTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    iconImageView = new ImageView(this);
    iconImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    iconImageView->setFixedSize(24, 24);
    row->addWidget(iconImageView);
    nameLabel = new QLabel(this);
    nameLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    row->addWidget(nameLabel, 1);
    // A child widget shows with its parent unless hidden, so a caller that does not use
    // configure() must hide the switch itself.
    switchButton = new QCheckBox(this);
    row->addWidget(switchButton);
    // toggled fires for a change made in code as well as for a click, so setChecked() also writes
    // the stored value unless signals are blocked.
    connect(switchButton, &QCheckBox::toggled, this, &MoreItemTableViewCell::didTapOnSwitch);
    awakeFromNib();
}

void MoreItemTableViewCell::setIcon(const QString& name)
{
    iconName = name;
    // A null image clears the picture, so a row can lose its icon again.
    iconImageView->setImage(name.isEmpty() ? QImage() : ImageAssets::image(name, QSize(24, 24)));
}

void MoreItemTableViewCell::configure(MoreItemType item)
{
    nameLabel->setText(L(MoreItemTypes::title(item)));
    setIcon(MoreItemTypes::icon(item));
    const bool biometric = item == MoreItemType::biometric;
    switchButton->setVisible(biometric);
    // This desktop has no biometric sensor, so the switch can never be turned on here.
    const bool canEvaluate = false;
    switchButton->setEnabled(canEvaluate);
    if (biometric && canEvaluate) {
        const QSignalBlocker quiet(switchButton);
        switchButton->setChecked(
            UserDefaults::standard().boolean(QStringLiteral("biometricSwitchState")));
    }
}

void MoreItemTableViewCell::didTapOnSwitch(bool on)
{
    UserDefaults::standard().set(QStringLiteral("biometricSwitchState"), on);
}
