#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

// A chat's title bar: back button, the partner's name and a typing line.
class ChatHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit ChatHeaderView(QWidget* parent = nullptr);

    QLabel* chatNameLabel() const { return nameLabel; }
    QLabel* isTypingLabel() const { return typingLabel; }
    std::function<void()> didTapOnBack = [] {};

private:
    QLabel* nameLabel;
    QLabel* typingLabel;
    QToolButton* back;
};
