#pragma once

#include <QColor>
#include <QTextEdit>

// A multi-line text view on a rounded background (corner radius 20) with its text
// kept 18 points from the top and bottom and 15 from the sides.
class TextViewWithEdgeInsets : public QTextEdit {
    Q_OBJECT
public:
    explicit TextViewWithEdgeInsets(QWidget* parent = nullptr);

    QColor color() const { return background; }
    void setColor(const QColor& colour);

    // The look shared with TextViewWithPlaceholder.
    static void applyLook(QTextEdit* view, const QColor& colour);
    static constexpr int insetTop = 18, insetLeft = 15, insetBottom = 18, insetRight = 15;
    static constexpr int cornerRadius = 20;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor background = Qt::white;
};
