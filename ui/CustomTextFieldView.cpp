/*
 * Assembles a pill-shaped text field with a suffix label and a tappable icon, and reports to its
 * owner through two optional callbacks. The constructor builds the whole widget tree, so the parts
 * exist before other methods use them. Typing goes through textChanged to onValueChange, and a tap
 * on the icon through iconTapped to onIconTapped. Password set-up uses that second callback itself
 * to switch between hidden and readable text.
 */
#include "ui/CustomTextFieldView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TapAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int boxHeight = 56;
constexpr int iconSize = 24;
// The icon is tapped (the password eye): its box is a finger wide, the picture
// centred in it.
constexpr int iconBox = 44;
constexpr int sideMargin = 16;
} // namespace

CustomTextFieldView::CustomTextFieldView(QWidget* parent)
    : QWidget(parent)
{
    commonInit();
}

void CustomTextFieldView::commonInit()
{
    // The parts of the field, as its layout file arranges them.
    auto* content = new QWidget(this);
    auto* fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(content);
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    containerView = new QWidget(content);
    containerView->setObjectName(QStringLiteral("textFieldContainer"));
    containerView->setFixedHeight(boxHeight);
    // The height is fixed now, not left to the layout, because the corner radius below is computed
    // from it: 56 gives 28.
    containerView->resize(containerView->width(), boxHeight);
    contentLayout->addWidget(containerView);
    auto* row = new QHBoxLayout(containerView);
    row->setContentsMargins(sideMargin, 0, sideMargin, 0);
    row->setSpacing(8);
    textField = new QLineEdit(containerView);
    textField->setFrame(false);
    textField->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Lets the container's white rounded background show through the field.
    textField->setStyleSheet(QStringLiteral("background: transparent;"));
    suffixLabel = new QLabel(containerView);
    iconImageView = new QLabel(containerView);
    iconImageView->setFixedSize(iconBox, iconBox);
    iconImageView->setAlignment(Qt::AlignCenter);
    // setIcon does not show the icon; setUpAsPasswordField does.
    iconImageView->hide();
    // The stretch gives the text field all the width that the suffix and the icon leave.
    row->addWidget(textField, 1);
    row->addWidget(suffixLabel);
    row->addWidget(iconImageView);

    QPalette suffix = suffixLabel->palette();
    suffix.setColor(QPalette::WindowText, AppColors::main());
    suffixLabel->setPalette(suffix);
    suffixLabel->setAlignment(Qt::AlignCenter);
    suffixLabel->setFont(AppFont::font(AppFont::Weight::medium, 18));
    suffixLabel->setText(QString());

    QPalette field = textField->palette();
    field.setColor(QPalette::PlaceholderText, AppColors::fromHex(QStringLiteral("#94A3B8")));
    field.setColor(QPalette::Text, AppColors::header());
    textField->setPalette(field);
    textField->setPlaceholderText(textField->placeholderText());
    textField->setFont(AppFont::font(AppFont::Weight::medium, 20));

    radius = containerView->height() / 2.0;
    containerView->setAttribute(Qt::WA_StyledBackground);
    // The object name limits the rule to the container; without a selector the white background
    // and the radius would apply to the child widgets too.
    containerView->setStyleSheet(
        QStringLiteral("#textFieldContainer { background: white; border-radius: %1px; }")
            .arg(radius));

    // textEdited is emitted for the user's edits but not for setText, so filling the field from
    // code does not call onValueChange.
    connect(textField, &QLineEdit::textEdited, this, &CustomTextFieldView::textChanged);
    // The tap handler can be called after this view is gone, hence the weak pointer.
    QPointer<CustomTextFieldView> self(this);
    addTapAction(iconImageView, [self]() {
        if (self)
            self->iconTapped();
    });
}

void CustomTextFieldView::textChanged()
{
    if (onValueChange)
        onValueChange(textField ? textField->text() : QString());
}

void CustomTextFieldView::iconTapped()
{
    // Flipped before the callback, which therefore receives the new state; it flips even when no
    // callback is set.
    isIconSelected = !isIconSelected;
    if (onIconTapped)
        onIconTapped(isIconSelected);
}

void CustomTextFieldView::setIcon(const QString& imageName)
{
    icon = imageName;
    iconImageView->setPixmap(ImageAssets::pixmap(imageName, QSize(iconSize, iconSize)));
}

// Takes over onIconTapped: a handler set earlier is lost, and one set afterwards replaces the show
// and hide switch.
void CustomTextFieldView::setUpAsPasswordField()
{
    suffixLabel->hide();
    iconImageView->show();
    setIcon(QStringLiteral("close_eye"));
    iconImageView->setAccessibleName(L(QStringLiteral("show_password")));
    textField->setEchoMode(QLineEdit::Password);
    QPointer<CustomTextFieldView> self(this);
    onIconTapped = [self](bool shown) {
        if (!self)
            return;
        self->textField->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        self->setIcon(shown ? QStringLiteral("open_eye") : QStringLiteral("close_eye"));
        // The name tells what the next tap does, not the present state: while the text is readable
        // it is "hide_password".
        self->iconImageView->setAccessibleName(
            L(shown ? QStringLiteral("hide_password") : QStringLiteral("show_password")));
    };
}
