#pragma once

#include <QObject>

class QLabel;

// Keeps a label's text on one line where it can: while the text is wider than the label,
// its font steps down towards a smallest size, and only a text too wide at that size
// wraps, at a word. Names and other short texts beside buttons use it, so that a name is
// not broken across lines while a slightly smaller size would hold it whole.
class LabelFit : public QObject {
    Q_OBJECT
public:
    // The label's current font is the largest size; the label wraps at words from now on.
    static void shrinkToOneLine(QLabel* label, int smallestPixelSize = 12);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LabelFit(QLabel* label, int smallestPixelSize);
    void fit();

    QLabel* target;
    int smallest;
    int largest;
    bool fitting = false;
};
