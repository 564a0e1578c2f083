#pragma once

#include "chat/core/MessageModel.h"

#include <QWidget>

class ImageView;
class QLabel;

// A banner for one chat message: the sender's photo and name and the text; a swipe to
// either side slides it away.
class MessagePopupView : public QWidget {
    Q_OBJECT
public:
    explicit MessagePopupView(QWidget* parent = nullptr);

    void setMessage(const MessageModel::Ref& message);
    MessageModel::Ref message() const { return shown; }
    QLabel* userNameLabel() const { return nameLabel; }
    QLabel* messageLabel() const { return textLabel; }
    // Over 0.3 s it fades and moves a screen width to the side, then leaves.
    void slideOut(bool toLeft);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MessageModel::Ref shown;
    ImageView* photo;
    QLabel* nameLabel;
    QLabel* textLabel;
    qreal pressX = 0;
};
