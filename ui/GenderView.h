#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;

// The male/female choice: a title and two option areas; the chosen one wears a thin
// brand-coloured border once the screen or a tap asks for it. Screens read isMale
// when they submit; a tap does not tell them.
class GenderView : public QWidget {
    Q_OBJECT
public:
    explicit GenderView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QWidget> maleButton;
    QPointer<QWidget> femaleButton;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> maleLabel;
    QPointer<QLabel> femaleLabel;
    bool isMale = true;
    // How the chosen option is marked; a screen whose background is the brand colour
    // marks it in another.
    QColor markColor;
    qreal markWidth = 1.0;

    void updateSelection();
    // No choice shows; isMale keeps its value.
    void styleButtons();
    // Whether a choice shows (a tap or updateSelection; styleButtons clears it), so a
    // form never sends a gender nobody chose.
    bool hasChoice() const { return choiceShown; }

    // The border an option area wears now.
    static qreal borderWidth(const QWidget* area);
    static QColor borderColor(const QWidget* area);

private:
    bool choiceShown = false;
};
