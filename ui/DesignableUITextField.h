#pragma once

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <optional>

// A text field with padding, side images and a currency symbol. The text lies within
// leftPadding and rightPadding of the edges. A currency symbol sits at the right (at the
// left in a right-to-left layout); a left or a right image, tinted with color, replaces
// whatever stood on its side. A side view, once made, is never removed.
class DesignableUITextField : public QLineEdit {
    Q_OBJECT
public:
    explicit DesignableUITextField(QWidget* parent = nullptr);

    std::optional<QString> currencySymbol() const { return currency; }
    void setCurrencySymbol(const std::optional<QString>& value);
    QImage leftImage() const { return left; }
    void setLeftImage(const QImage& value);
    QImage rightImage() const { return right; }
    void setRightImage(const QImage& value);
    int leftPadding() const { return paddingLeft; }
    void setLeftPadding(int value);
    int rightPadding() const { return paddingRight; }
    void setRightPadding(int value);
    QColor color() const { return tint; }
    void setColor(const QColor& value);

    // The views on each side (nullptr while none was made).
    QWidget* leftView() const { return leftSide; }
    QWidget* rightView() const { return rightSide; }

    // Rebuilds the side views and the placeholder colour.
    void updateView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setup();
    void applyPadding();
    void placeSideViews();
    void setSideView(bool leftSideView, QWidget* view);

    std::optional<QString> currency;
    QImage left;
    QImage right;
    int paddingLeft = 15;
    int paddingRight = 15;
    QColor tint;
    QPointer<QWidget> leftSide;
    QPointer<QWidget> rightSide;
};
