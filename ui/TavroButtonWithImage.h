#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// A button whose image is redrawn in one tint (the brand colour by default).
class TavroButtonWithImage : public QPushButton {
    Q_OBJECT
public:
    explicit TavroButtonWithImage(QWidget* parent = nullptr);

    // Stored only; the next layout pass uses it.
    QColor imageTintColor;
    void setImage(const QPixmap& image);
    QPixmap image() const { return shown; }
    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap source;
    QPixmap shown;
};
