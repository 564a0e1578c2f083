#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The AI trip-planner banner: a title and two buttons, which only report their taps.
class CustomAiView : public QWidget {
    Q_OBJECT
public:
    explicit CustomAiView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QPushButton> newTourButton;
    QPointer<QPushButton> myToursButton;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> newTourLabel;
    QPointer<QLabel> myToursLabel;
    std::function<void()> onNewTourTapped;
    std::function<void()> onMyToursTapped;

    void newTour();
    void myTours();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupView();
};
