#pragma once

#include <QWidget>

class ImageView;
class QLabel;

// The passenger home's left bar item: "welcome", the stored user's name and photo.
// The name and the photo each refill from the stored user on their own notification.
class LeftNavView : public QWidget {
    Q_OBJECT
public:
    explicit LeftNavView(QWidget* parent = nullptr);
    ~LeftNavView() override;

    QLabel* helloLabel() const { return hello; }
    QLabel* usernameLabel() const { return username; }
    ImageView* userImageView() const { return photo; }

    void updateUserName();
    void updateProfilePhoto();

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* hello;
    QLabel* username;
    ImageView* photo;
};
