#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

// The person block of trip screens: photo, name, average rating, trips count and
// the call and chat controls, whose taps go to the owner's handlers.
class PersonView : public QWidget {
    Q_OBJECT
public:
    explicit PersonView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* passengerPhoto = nullptr;
    QLabel* passengerNameLabel = nullptr;
    QLabel* totalRateLabel = nullptr;
    QLabel* tripsCountLabel = nullptr;
    QWidget* contactStackView = nullptr;
    QPushButton* callButton = nullptr;
    QPushButton* chatButton = nullptr;
    std::function<void()> onCallTapped = [] {};
    std::function<void()> onMessageTapped = [] {};

    // The one display rule of the block. Remote photos are not loaded yet: the
    // placeholder "img_default_user" stands for every photo.
    void configure(const std::optional<QString>& photo, const std::optional<QString>& name,
        std::optional<double> totalRate, std::optional<qint64> tripsCount);
    // The shortest decimal that reads back as the rating, with a digit after the point.
    static QString rateText(double rate);
    // The row of round "call" and "chat" buttons of a person card, in the given size.
    static QWidget* makeContactButtons(
        QWidget* parent, int fontSize, QPushButton*& call, QPushButton*& chat);

    void callDriver();
    void messageDriver();
};
