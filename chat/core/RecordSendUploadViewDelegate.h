#pragma once

class ChatPresenterProtocol;

// The chat screen as its input bar sees it: the way to the presenter.
class RecordSendUploadViewDelegate {
public:
    virtual ~RecordSendUploadViewDelegate() = default;
    virtual ChatPresenterProtocol* chatPresenter() const = 0;
};
