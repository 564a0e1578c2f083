#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The identity status: the documents are on file, verified or still in review.
class EmptyView : public QWidget {
    Q_OBJECT
public:
    explicit EmptyView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> descLabel;
    QPointer<QLabel> uploadedImageView;

    // Fills the texts from the current user.
    void configure();
};
