#pragma once

#include <QLabel>
#include <QMargins>

// A label whose text sits inside insets; its size hint includes them.
class EdgeInsetLabel : public QLabel {
    Q_OBJECT
public:
    explicit EdgeInsetLabel(QWidget* parent = nullptr);

    QMargins textInsets() const { return insets; }
    void setTextInsets(const QMargins& value);
    void setTopTextInset(int value);
    void setLeftTextInset(int value);
    void setBottomTextInset(int value);
    void setRightTextInset(int value);

private:
    QMargins insets;
};
