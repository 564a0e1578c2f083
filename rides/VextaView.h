#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The airport queue card of the captain home: title, hint or place text, the place
// number, a register tap on the card, and the refresh and leave buttons. Refresh and
// leave disable themselves on a tap until enableButtons.
class VextaView : public QWidget {
    Q_OBJECT
public:
    explicit VextaView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> descLabel;
    QPointer<QLabel> queueNumberLabel;
    QPointer<QPushButton> cancelButton;
    QPointer<QPushButton> updateButton;
    // The area that holds cancelButton.
    QPointer<QWidget> cancelArea;

    std::function<void()> onRegisterTapped;
    std::function<void()> onUpdateTapped;
    std::function<void()> onCancelTapped;

    std::optional<qint64> queueNumber() const { return number; }
    void setQueueNumber(std::optional<qint64> value);

    void registerInVexta();
    void updateVexta();
    void cancelVexta();
    void enableButtons();

private:
    static void flip(QPushButton* button);
    static void setButtonEnabled(QPushButton* button, bool enabled);

    std::optional<qint64> number;
};
