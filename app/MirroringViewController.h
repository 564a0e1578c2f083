#pragma once

#include "ui/ScreenBase.h"

// A screen whose marked images (image views with a negative tag) are mirrored when
// the app runs in Arabic.
class MirroringViewController : public ScreenBase {
    Q_OBJECT
public:
    explicit MirroringViewController(QWidget* parent = nullptr);

    // Mirrors, depth first, every image view under root whose tag is negative and
    // which shows an image.
    static void mirrorTaggedImages(QWidget* root);

protected:
    void viewDidLoad() override;
};
