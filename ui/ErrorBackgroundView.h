#pragma once

#include "net/ErrorType.h"

#include <QWidget>

class QLabel;

// The background of a list that is empty or failed with an ErrorType: the kind's
// picture centred at a quarter of the width and height, and one grey line of text
// (two at most) 8 points below it, 20 points in from either side.
class ErrorBackgroundView : public QWidget {
    Q_OBJECT
public:
    explicit ErrorBackgroundView(ErrorType kind, QWidget* parent = nullptr);

    ErrorType kind() const { return errorKind; }
    QLabel* imageView() const { return image; }
    QLabel* messageLabel() const { return label; }
    // The kind's image name, empty when the asset is missing.
    QString shownImageName() const { return imageName; }

    static QFont labelFont();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    ErrorType errorKind;
    QString imageName;
    QSize naturalSize;
    QLabel* image;
    QLabel* label;
};
