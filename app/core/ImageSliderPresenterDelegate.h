#pragma once

#include <QString>

// The slider screen as its presenter sees it.
class ImageSliderPresenterDelegate {
public:
    virtual ~ImageSliderPresenterDelegate() = default;
    virtual void reloadSlides(int count) = 0;
    virtual void scrollToSlide(int index) = 0;
    virtual void openLink(const QString& link) = 0;
};
