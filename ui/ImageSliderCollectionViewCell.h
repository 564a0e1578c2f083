#pragma once

#include "app/core/AdvertisementModel.h"

#include <QImage>
#include <QWidget>

class ImageSliderCollectionViewCellDelegate;
class QLabel;
class QPushButton;

// One slide: the advertisement's picture with its title, text and, when it carries a
// link, a start button.
class ImageSliderCollectionViewCell : public QWidget {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("ImageSliderCollectionViewCell");

    explicit ImageSliderCollectionViewCell(QWidget* parent = nullptr);

    void configure(const AdvertisementModel& advertisement);

    QLabel* sliderImageView() const { return image; }
    QLabel* descText() const { return desc; }
    QLabel* titleText() const { return title; }
    QPushButton* startButton() const { return start; }
    // Whether the start button shows (alpha 1) or not (alpha 0).
    bool isStartVisible() const { return startShown; }
    ImageSliderCollectionViewCellDelegate* delegate = nullptr;

    // The start button's action.
    void onStart();
    // Whether the picture's load has ended, shown or not.
    bool isPictureSettled() const { return settled; }

Q_SIGNALS:
    void pictureSettled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadImage(const QString& address);
    void showPicture();
    void paintPicture();
    void settle();

    QLabel* image = nullptr;
    QLabel* desc = nullptr;
    QLabel* title = nullptr;
    QPushButton* start = nullptr;
    bool startShown = false;
    bool settled = false;
    // As the image cache holds it, shared with it rather than copied.
    QImage picture;
    QString requested; // the address whose picture the slide shows
};
