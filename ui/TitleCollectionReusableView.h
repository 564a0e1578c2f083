#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// A collection section header holding a title.
class TitleCollectionReusableView : public QWidget {
    Q_OBJECT
public:
    explicit TitleCollectionReusableView(QWidget* parent = nullptr);

    QPointer<QLabel> titleLabel;
};
