#pragma once

#include <QColor>
#include <QPushButton>

// The app's push button. Each new button takes the shared appearance as it stands
// when the button is made; later changes of the appearance leave existing buttons alone.
class TavroButton : public QPushButton {
    Q_OBJECT
public:
    // An invalid colour leaves that part to the style.
    struct Appearance {
        QColor backgroundColor;
        QColor titleColor; // normal state
    };
    static Appearance& appearance();

    explicit TavroButton(QWidget* parent = nullptr);
    explicit TavroButton(const QString& text, QWidget* parent = nullptr);

    QColor backgroundColor() const { return background; }
    void setBackgroundColor(const QColor& colour);
    QColor titleColor() const { return title; }
    void setTitleColor(const QColor& colour);

protected:
    // A button with a colour of its own is a flat pill in that colour, as the app's other
    // main buttons are; without one (or with a style sheet) the style draws it.
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColours();

    QColor background;
    QColor title;
};
