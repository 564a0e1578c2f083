#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>

// An image view whose image is drawn in one colour (the brand colour by default).
class TavroImageView : public QLabel {
    Q_OBJECT
public:
    explicit TavroImageView(QWidget* parent = nullptr);

    QColor imageColor() const { return colour; }
    void setImageColor(const QColor& colour);
    void setImage(const QPixmap& image);
    QPixmap image() const { return shown; }
    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor colour;
    QPixmap source;
    QPixmap shown;
};
