#pragma once

#include "net/CustomAPIError.h"

#include <QColor>
#include <QWidget>

class QLabel;

// The background of a list whose request failed with a CustomAPIError: the case's
// picture above a title and the error's message, stacked and centred at 0.85 of the
// width of its contents rectangle, laid out in the app's reading direction.
class ApiErrorBackgroundView : public QWidget {
    Q_OBJECT
public:
    ApiErrorBackgroundView(
        CustomAPIError error, const QColor& backgroundColor, QWidget* parent = nullptr);

    // "no-wifi", "server-error", "no_notifications" or "notification_logo".
    static QString imageNameFor(CustomAPIError error);
    // The localized "no_notification_title" for NoNotifications, else empty.
    static QString titleFor(CustomAPIError error);
    // The error's localized message (empty for the cases without a key).
    static QString messageFor(CustomAPIError error);

    CustomAPIError error() const { return apiError; }
    QLabel* imageView() const { return image; }
    QLabel* titleLabel() const { return title; }
    QLabel* messageLabel() const { return message; }
    QWidget* stackView() const { return stack; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    CustomAPIError apiError;
    QLabel* image;
    QLabel* title;
    QLabel* message;
    QWidget* stack;
};
