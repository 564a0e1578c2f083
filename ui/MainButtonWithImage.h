#pragma once

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>

// A button with an image redrawn in one tint (white by default); its title keeps
// 15 points from the image on the reading side.
class MainButtonWithImage : public QPushButton {
    Q_OBJECT
public:
    explicit MainButtonWithImage(QWidget* parent = nullptr);

    // Stored only; the next layout pass uses it.
    QColor imageTintColor = Qt::white;
    void setImage(const QPixmap& image);
    QPixmap image() const { return shown; }
    QMargins titleEdgeInsets() const { return insets; }
    // The layout pass: title insets by direction, image tinted.
    void layoutSubviews();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPixmap source;
    QPixmap shown;
    QMargins insets;
};
