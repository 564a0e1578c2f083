#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The titled box of the three verification cards, filled for the current user when
// made; a screen showing another person empties billInfoStackView and adds its own.
class AccountVerificationView : public QWidget {
    Q_OBJECT
public:
    explicit AccountVerificationView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QWidget> billInfoStackView;

    QVBoxLayout* stackLayout() const;
    // Removes every card from the stack.
    void clearCards();
};
