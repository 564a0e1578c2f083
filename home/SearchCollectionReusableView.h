#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The home's search header: the greeting with the stored user's first name; a tap
// runs onTap.
class SearchCollectionReusableView : public QWidget {
    Q_OBJECT
public:
    explicit SearchCollectionReusableView(QWidget* parent = nullptr);

    std::function<void()> onTap;
    QLabel* titleLabel() const { return title; }
    QPushButton* actionButton() const { return button; }

    // The text before the first blank of the stored user's name; empty without one.
    static QString firstName();
    void didTapAction();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* title;
    QPushButton* button;
};
