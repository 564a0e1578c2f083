#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

// A single-line field in a rounded white box, with an optional unit after the text
// (suffixLabel) and an optional tappable icon (the password eye).
class CustomTextFieldView : public QWidget {
    Q_OBJECT
public:
    explicit CustomTextFieldView(QWidget* parent = nullptr);

    QPointer<QLineEdit> textField;
    QPointer<QLabel> suffixLabel;
    QPointer<QWidget> containerView;
    QPointer<QLabel> iconImageView;
    // The whole text on every editing change.
    std::function<void(const QString&)> onValueChange;
    // The new isIconSelected after each icon tap.
    std::function<void(bool)> onIconTapped;
    bool isIconSelected = false;

    // The password forms' set-up: no suffix, dotted entry and the closed eye; each tap
    // on the eye shows (open eye) or hides (closed eye) the password.
    void setUpAsPasswordField();
    // The name of the icon's image as last set ("close_eye", "open_eye").
    QString iconName() const { return icon; }
    void setIcon(const QString& imageName);
    // The box's corner radius, fixed from its height when the field was made.
    qreal containerCornerRadius() const { return radius; }

    void textChanged();
    void iconTapped();

private:
    void commonInit();
    QString icon;
    qreal radius = 0;
};
