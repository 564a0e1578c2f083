#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class MessagesTableView;

// The chat screen as the voice recorder and player see it. didFinishRecording comes on
// a pool thread and must touch no view; everything else on the main thread.
class AudioManagerDelegate {
public:
    virtual ~AudioManagerDelegate() = default;
    // A one-button alert; onOk runs when its button is tapped.
    virtual void showAudioAlert(
        const QString& title, const QString& message, std::function<void()> onOk)
        = 0;
    virtual void didFinishRecording(const QUrl& file, int seconds) = 0;
    virtual void updatePlaybackProgress(int row, const QString& timeText, double progress) = 0;
    virtual void playbackDidFinish(int row, const QString& timeText) = 0;
    virtual void playbackDidStop(int row) = 0;
    virtual void showMessage(const QString& text) = 0;
    // The table whose visible cells show the stopped position on a pause (none: nothing).
    virtual MessagesTableView* messagesTableView() const { return nullptr; }
};
