#pragma once

#include <QString>
#include <QWidget>

// A corner ribbon: the top-left half of the view, cut along the diagonal from the
// bottom-left to the top-right corner, in blue with a fixed Arabic "done" text turned
// by -45 degrees.
class RibbonView : public QWidget {
    Q_OBJECT
public:
    explicit RibbonView(QWidget* parent = nullptr);

    static QString labelText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
