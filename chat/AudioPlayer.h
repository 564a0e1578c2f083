#pragma once

#include "chat/core/RecordSound.h"

#include <QObject>
#include <QString>
#include <functional>

class ShortSoundPlayer;
class AudioSession;

// Plays the recording sounds; didFinishPlaying runs once when the sound has ended. A
// sound that is missing or cannot play ends unsuccessfully on the next event-loop turn,
// so that a waiting recording still starts.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    // Both default to the shared audio manager's backend.
    explicit AudioPlayer(QObject* parent = nullptr);

    void playSound(RecordSound sound);
    std::function<void(bool)> didFinishPlaying;

    // Where the sounds are looked up: the app's resources unless a folder is given.
    static void setSoundsFolder(const QString& folder);
    static QString soundPath(RecordSound sound);

private:
    void finish(bool success, quint64 ticket);
    void failLater(quint64 ticket);

    quint64 current = 0; // each sound's ticket: a sound cut short reports nothing
};
