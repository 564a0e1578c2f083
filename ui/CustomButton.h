#pragma once

#include <QColor>
#include <QPushButton>

// The pill-shaped main action button: the chosen corners rounded by half the shorter
// side, a height that is a fraction of the phone screen's height, and its title in
// the "Alexandria-" family.
class CustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomButton(QWidget* parent = nullptr);
    explicit CustomButton(const QString& text, QWidget* parent = nullptr);

    // 0 none, 1 top, 2 bottom, 3 left, 4 right, 5-8 one corner (top-left, top-right,
    // bottom-left, bottom-right), 9 all, 10-13 all but one (same order); any other none.
    int cornerPosition() const { return corners; }
    void setCornerPosition(int code);
    qreal buttonHeightRatio() const { return heightRatio; }
    // Sets the frame height to the screen's height times the ratio, as the set-up and
    // the natural size do.
    void setButtonHeightRatio(qreal ratio);
    QColor buttonBackground() const { return background; }
    void setButtonBackground(const QColor& colour);
    QColor titleColor() const { return title; }
    void setTitleColor(const QColor& colour);
    qreal fontSize() const { return size; }
    void setFontSize(qreal points);

    // Which of the four corners are rounded: top-left, top-right, bottom-left, bottom-right.
    struct Corners {
        bool topLeft = false, topRight = false, bottomLeft = false, bottomRight = false;
        bool operator==(const Corners&) const = default;
    };
    static Corners cornersFor(int code);
    Corners roundedCorners() const { return rounded; }
    qreal cornerRadius() const;
    // What finishing a layout file's loading does: all four corners rounded again.
    void awakeFromNib();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void commonInit();
    void applyFont();
    qreal screenHeight() const;

    int corners = 9;
    Corners rounded = cornersFor(9);
    qreal heightRatio = 0.05;
    QColor background;
    QColor title = Qt::white;
    qreal size = 18;
};
