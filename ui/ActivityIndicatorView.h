#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A ring of dots that grow and fade one after another.
class ActivityIndicatorView : public QWidget {
    Q_OBJECT
public:
    static constexpr int size = 60;
    static constexpr int dotCount = 8;

    explicit ActivityIndicatorView(QColor color, QWidget* parent = nullptr);

    bool isAnimating() const { return ticker.isActive(); }
    void startAnimating();
    void stopAnimating();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor tint;
    QTimer ticker;
    int phase = 0;
};
