/*
 * Turns a failed reply's error block into an ErrorType and a message and reports them through the
 * failure callback. fail() first deals with replies that have no usable block, then asks
 * errorCode() for the kind of the rest.
 */
#include "net/EnvelopeResult.h"

namespace EnvelopeResult {

ErrorType errorCode(const std::optional<qint64>& code)
{
    if (!code)
        return ErrorType::internalServerError;
    switch (*code) {
    case 21:
        return ErrorType::you_already_expert;
    case 25:
        return ErrorType::you_can_not_tour_twice;
    case 66:
        return ErrorType::tourism_expert_not_available;
    case 67:
        return ErrorType::user_cant_make_tour_reservation_on_this_tour;
    case 73:
        return ErrorType::you_before_Accepted_By_Passenger;
    case 74:
        return ErrorType::invalid_Category_you_should_select_low_Category_Priority;
    case 78:
        return ErrorType::Tavro_Service_Not_Working_Now;
    default:
        // 97 included: the rejected key is dealt with once per reply, in fail().
        return ErrorType::internalServerError;
    }
}

void fail(bool decoded, const std::optional<ErrorModelCodable>& errors, const Failure& failure)
{
    if (!decoded) {
        failure(ErrorType::internalServerError, std::nullopt);
        return;
    }
    if (!errors) {
        failure(ErrorType::internalServerError, resultCodeMessage(0));
        return;
    }
    // The kind comes from "Code" alone; the message from "Code", else "result".
    const ErrorType kind = errorCode(errors->Code);
    // With Code absent and result 25, the kind is internalServerError but the message is the one
    // for 25.
    const qint64 number = errors->errorNumber();
    // Runs before the callback, so the step is already done when the callback's code starts.
    if (number == InvalidKeyStep::resultCode)
        InvalidKeyStep::run();
    failure(kind, resultCodeMessage(number));
}

} // namespace EnvelopeResult
