#pragma once

#include "ui/TavroButton.h"

#include <QMargins>

// A themed button whose title sits 5 points from the top and bottom and 10 from the sides.
class TavroButtonWithEdgeInsets : public TavroButton {
    Q_OBJECT
public:
    explicit TavroButtonWithEdgeInsets(QWidget* parent = nullptr);
    explicit TavroButtonWithEdgeInsets(const QString& text, QWidget* parent = nullptr);

    QMargins titleEdgeInsets() const { return insets; }

    QSize sizeHint() const override;

private:
    QMargins insets { 10, 5, 10, 5 };
};
