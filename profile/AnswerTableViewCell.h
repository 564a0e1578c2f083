#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The answer row of an expanded FAQ section, without a selection style.
class AnswerTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit AnswerTableViewCell(QWidget* parent = nullptr);

    // The cell's standard text label.
    QPointer<QLabel> textLabel;
};
