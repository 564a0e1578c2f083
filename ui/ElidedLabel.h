#pragma once

#include <QLabel>

// A one-line label that ends its text with "…" when the text is wider than the label,
// and never widens its layout: a long name stays inside the window. text() keeps the
// whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's current width.
    QString shownText() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
