#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// A list section header: a title on a background that the screen colours.
class TitleHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit TitleHeaderView(QWidget* parent = nullptr);

    QPointer<QLabel> sectionNameLabel;
    QPointer<QWidget> contentBackgroundView;
};
