/*
 * Fixes the border width given to CustomImageView and adds nothing else.
 */
#include "ui/RoundedImageView.h"

RoundedImageView::RoundedImageView(QWidget* target)
    : CustomImageView(target, borderWidth, true)
{
}
