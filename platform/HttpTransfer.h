#pragma once

// One HTTP exchange under way. Deleting it before it has finished aborts it without
// calling back.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Ends the exchange now; it then finishes with HttpError::operationCanceled.
    virtual void abort() = 0;
};
