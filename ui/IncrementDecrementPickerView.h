#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

// An up/down stepper over a list of texts; it stops at both ends, without wrapping.
class IncrementDecrementPickerView : public QWidget {
    Q_OBJECT
public:
    explicit IncrementDecrementPickerView(QWidget* parent = nullptr);

    // index must lie inside values.
    void setValues(const QStringList& values, int selectedIndex);
    QStringList values() const { return list; }
    int currentValueIndex() const { return index; }

    // The buttons' actions.
    void incrementValue();
    void decrementValue();

    // Told the newly shown text after each move.
    std::function<void(const QString&)> valueChanged;

    QWidget* contentView() const { return content; }
    QToolButton* upButton() const { return up; }
    QToolButton* downButton() const { return down; }
    QLabel* valueLabel() const { return label; }

private:
    void showCurrent();

    QWidget* content = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    QLabel* label = nullptr;
    QStringList list;
    int index = 0;
};
