#pragma once

#include "ui/CustomImageView.h"

// Makes any view a round avatar: clipped to a rounded rectangle whose corner radius
// is half its height, with a 1-point white border, again at every layout pass.
class RoundedImageView : public CustomImageView {
    Q_OBJECT
public:
    explicit RoundedImageView(QWidget* view);

    static constexpr qreal borderWidth = 1;
};
