#pragma once

class CaptainOfferCellView;
struct PrebookingOffer;

// Fills an offer row from the offer, every element each time so that a reused row keeps
// nothing of an earlier offer.
void fill(CaptainOfferCellView& cell, const PrebookingOffer& offer);
