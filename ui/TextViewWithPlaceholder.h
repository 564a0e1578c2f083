#pragma once

#include <QColor>
#include <QPointer>
#include <QTextEdit>

class QLabel;

// TextViewWithEdgeInsets' look plus a placeholder label shown only while the text is
// empty; the label follows the user's editing (text set from code leaves it as it is).
class TextViewWithPlaceholder : public QTextEdit {
    Q_OBJECT
public:
    explicit TextViewWithPlaceholder(QWidget* parent = nullptr);

    QColor color() const { return background; }
    void setColor(const QColor& colour);
    QString placeholderText() const { return placeholder; }
    void setPlaceholderText(const QString& text);
    QPointer<QLabel> placeholderLabel;

    void textDidChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void setupPlaceholder();
    void placeLabel();
    QColor background = Qt::white;
    QString placeholder;
};
