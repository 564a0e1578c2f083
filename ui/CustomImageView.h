#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Makes any view a round photo with a 3-point white border: corner radius half the
// shorter side, content masked to the round shape (so no shadow shows outside it).
class CustomImageView : public QObject {
    Q_OBJECT
public:
    explicit CustomImageView(QWidget* view);

    static constexpr qreal borderWidth = 3;
    qreal cornerRadius() const;

protected:
    // The round mask and white border with another border width and, with halfHeight,
    // a corner radius of half the height (RoundedImageView).
    CustomImageView(QWidget* view, qreal border, bool halfHeight);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutSubviews();
    QPointer<QWidget> view;
    qreal border = borderWidth;
    bool halfHeight = false;
};
