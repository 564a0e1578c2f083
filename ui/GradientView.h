#pragma once

#include <QColor>
#include <QWidget>

// A background that runs from startColor at the top to endColor at the bottom.
class GradientView : public QWidget {
    Q_OBJECT
public:
    explicit GradientView(QWidget* parent = nullptr);

    QColor startColor() const { return start; }
    void setStartColor(const QColor& colour);
    QColor endColor() const { return end; }
    void setEndColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor start;
    QColor end;
};
