#pragma once

class PrebookOfferTableViewCell;

// Told of an offer row's buttons, with the row itself; the host maps it to its position.
class PrebookOfferTableViewCellDelegate {
public:
    virtual ~PrebookOfferTableViewCellDelegate() = default;
    virtual void didTapRejectOffer(PrebookOfferTableViewCell* cell) = 0;
    virtual void didTapAcceptOffer(PrebookOfferTableViewCell* cell) = 0;
};
