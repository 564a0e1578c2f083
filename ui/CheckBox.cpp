/*
 * Keeps isChecked and the icon in step by changing both in the click handler, starting from the
 * unchecked picture.
 */
#include "ui/CheckBox.h"

#include "platform/uikit/ImageAssets.h"

CheckBox::CheckBox(QWidget* parent)
    : QPushButton(parent)
    , uncheckedImage(ImageAssets::pixmap(QStringLiteral("unselected-radio"), QSize(24, 24)))
    , checkedImage(ImageAssets::pixmap(QStringLiteral("selected-radio"), QSize(24, 24)))
{
    setFlat(true);
    setIconSize(QSize(24, 24));
}

void CheckBox::awakeFromNib()
{
    // Call once: a second connection would flip isChecked twice for each click.
    connect(this, &QPushButton::clicked, this, [this]() { buttonClickedWithSender(this); });
    isChecked = false;
    setIcon(QIcon(uncheckedImage));
}

void CheckBox::buttonClickedWithSender(QObject* sender)
{
    if (sender != this)
        return;
    isChecked = !isChecked;
    setIcon(QIcon(isChecked ? checkedImage : uncheckedImage));
}
