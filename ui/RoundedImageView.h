#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Makes any view a round avatar: clipped to a rounded rectangle whose corner radius
// is half its height, with a 1-point white border, again at every layout pass.
class RoundedImageView : public QObject {
    Q_OBJECT
public:
    explicit RoundedImageView(QWidget* view);

    static constexpr qreal borderWidth = 1;
    qreal cornerRadius() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutSubviews();
    QPointer<QWidget> view;
};
