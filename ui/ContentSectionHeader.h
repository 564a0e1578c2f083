#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// A list section header: a title on a background that the screen colours.
class ContentSectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit ContentSectionHeader(QWidget* parent = nullptr);

    QPointer<QLabel> sectionNameLabel;
    QPointer<QWidget> contentBackgroundView;
};
