#pragma once

// The contact screen as its presenter sees it.
class ContactusPresenterDelegate {
public:
    virtual void didSendMessage() = 0;
};
