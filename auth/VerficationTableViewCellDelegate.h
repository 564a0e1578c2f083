/*
 * An interface with one callback, which receives the cell concerned.
 */
#pragma once

class VerifyTableViewCell;

class VerficationTableViewCellDelegate {
public:
    virtual ~VerficationTableViewCellDelegate() = default;
    virtual void didTapVerify(VerifyTableViewCell* cell) = 0;
};
