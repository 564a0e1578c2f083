/*
 * Builds a white rounded row with an icon, a name and a check box that serves as the switch, and
 * forwards each change of that box to a delegate. The constructor leaves the icon and name empty
 * for whoever owns the row to fill in through the public pointers.
 */
#include "profile/PreferenceTableViewCell.h"

#include "profile/PreferenceTableViewCellDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

PreferenceTableViewCell::PreferenceTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    setObjectName(QStringLiteral("preferenceCell"));
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this object, so the labels inside do not pick up the white card and its
    // rounded corners.
    setStyleSheet(QStringLiteral("#preferenceCell { background: white; border-radius: 14px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    preferenceImageView = new ImageView(this);
    preferenceImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    preferenceImageView->setFixedSize(28, 28);
    row->addWidget(preferenceImageView);
    preferenceNameLabel = new QLabel(this);
    preferenceNameLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    row->addWidget(preferenceNameLabel, 1);
    switchButton = new QCheckBox(this);
    // The switch's off-state colour.
    switchButton->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; }"
                       "QCheckBox::indicator:unchecked { border: 2px solid "
                       "#94A3B8; border-radius: 4px; background: white; }"
                       "QCheckBox::indicator:checked { border: 2px solid %1; "
                       "border-radius: 4px; background: %1; "
                       "image: url(:/images/preference-check.svg); }")
            .arg(AppColors::main().name()));
    row->addWidget(switchButton);
    // The toggled signal also fires when code changes the checked state, so filling in a stored
    // value after the delegate is set reaches the delegate too.
    connect(switchButton, &QCheckBox::toggled, this, &PreferenceTableViewCell::selectOrUnselect);
    awakeFromNib();
}

void PreferenceTableViewCell::selectOrUnselect(bool on)
{
    // A row without a delegate ignores the change. The pointer is a plain one, so the delegate
    // must outlive the row or be reset first.
    if (delegate)
        delegate->preferenceCell(this, on);
}
