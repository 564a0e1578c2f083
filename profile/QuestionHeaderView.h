#pragma once

#include <QPointer>
#include <QWidget>

class ImageView;
class QLabel;

// The header of one FAQ section: the question and the expand arrow.
class QuestionHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit QuestionHeaderView(QWidget* parent = nullptr);

    QPointer<QLabel> questionLabel;
    QPointer<ImageView> userImageView;
    // The section the header stands for.
    int tag = 0;
    // The asset the arrow shows.
    QString arrowImageName;

    void setArrowImage(const QString& name);
};
