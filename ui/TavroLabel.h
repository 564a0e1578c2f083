#pragma once

#include <QColor>
#include <QLabel>

// The app's label. Each new label takes the shared appearance as it stands when the
// label is made; later changes of the appearance leave existing labels alone.
class TavroLabel : public QLabel {
    Q_OBJECT
public:
    // An invalid colour leaves the text colour to the palette.
    struct Appearance {
        QColor textColor;
    };
    static Appearance& appearance();

    explicit TavroLabel(QWidget* parent = nullptr);
    explicit TavroLabel(const QString& text, QWidget* parent = nullptr);

    QColor textColor() const { return colour; }
    void setTextColor(const QColor& textColour);

private:
    QColor colour;
};
