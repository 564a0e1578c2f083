#pragma once

#include <QWidget>

class QLabel;

// One row of a location list: a title over a caption, no selection highlight. It leaves the
// mouse to its list, which reports the tap as the row's selection.
class LocationTableViewCell : public QWidget {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("LocationTableViewCell");

    explicit LocationTableViewCell(QWidget* parent = nullptr);

    QLabel* addressTitleLabel() const { return title; }
    QLabel* addressCaptionLabel() const { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title;
    QLabel* caption;
};
