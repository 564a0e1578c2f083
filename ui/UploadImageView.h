#pragma once

#include "app/core/UploadImageType.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;
class UploadedImageViewDelegate;

// A tappable box with a dashed outline showing a title, an upload prompt and a
// description for one kind of image; once the owner puts an image in it, the image
// and a delete button. The owner sets type, then calls configureTexts().
class UploadImageView : public QWidget {
    Q_OBJECT
public:
    explicit UploadImageView(QWidget* parent = nullptr);

    QWidget* contentView() const { return content; }
    QLabel* titleLabel() const { return title; }
    QLabel* uploadedImageView() const { return uploaded; }
    QToolButton* deleteButton() const { return remover; }
    QLabel* uploadImageLabel() const { return uploadText; }
    QLabel* descLabel() const { return desc; }
    QWidget* uploadImageStackView() const { return prompt; }

    // Held weakly.
    QPointer<QObject> delegateObject;
    UploadedImageViewDelegate* delegate = nullptr;
    UploadImageType type = UploadImageType::back_identity;

    void configureTexts();
    // The delete button's action.
    void deletePhoto();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UploadedImageViewDelegate* target() const;

    QWidget* content = nullptr;
    QLabel* title = nullptr;
    QLabel* uploaded = nullptr;
    QToolButton* remover = nullptr;
    QLabel* uploadText = nullptr;
    QLabel* desc = nullptr;
    QWidget* prompt = nullptr;
};
