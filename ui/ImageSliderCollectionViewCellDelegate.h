/*
 * Passes a tap on a slide's start button to its listener.
 */
#pragma once

class ImageSliderCollectionViewCell;

class ImageSliderCollectionViewCellDelegate {
public:
    virtual ~ImageSliderCollectionViewCellDelegate() = default;
    virtual void didTapStart(ImageSliderCollectionViewCell* cell) = 0;
};
