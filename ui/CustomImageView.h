#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Makes any view a round photo with a 3-point white border: corner radius half the
// shorter side, its drawing clipped to the round shape with smooth edges (so no
// shadow shows outside it).
class CustomImageView : public QObject {
    Q_OBJECT
public:
    explicit CustomImageView(QWidget* view);
    // Another border width (0: none) and, with halfHeight, a corner radius of half
    // the height (RoundedImageView).
    CustomImageView(QWidget* view, qreal border, bool halfHeight);

    static constexpr qreal borderWidth = 3;
    qreal cornerRadius() const;
    qreal outlineWidth() const { return border; }

private:
    QPointer<QWidget> view;
    qreal border = borderWidth;
    bool halfHeight = false;
};
