#pragma once

#include <QLabel>

// A one-line label that ends its text with "…" when the text is wider than the room its
// layout can give: it asks for its whole text's width and insists on it up to wholeUpTo
// pixels, so a usual name shows whole and a long one stays inside the window. text()
// keeps the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The widest text the label keeps whole however tight its layout.
    static constexpr int wholeUpTo = 160;
    // The text as drawn at the label's current width.
    QString shownText() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
