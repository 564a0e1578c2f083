#pragma once

class TourGuideTableViewCell;

// What a guide row's two buttons tell its table.
class TourGuideTableViewCellDelegate {
public:
    virtual ~TourGuideTableViewCellDelegate() = default;
    virtual void openGuide(TourGuideTableViewCell* cell) = 0;
    virtual void showPrograms(TourGuideTableViewCell* cell) = 0;
};
