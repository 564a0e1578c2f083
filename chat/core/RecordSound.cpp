/*
 * Maps each recording sound to its resource name; a value outside the enum gives an empty string.
 */
#include "chat/core/RecordSound.h"

QString recordSoundResource(RecordSound sound)
{
    switch (sound) {
    case RecordSound::start:
        return QStringLiteral("record_start");
    case RecordSound::finished:
        return QStringLiteral("record_finished");
    case RecordSound::error:
        return QStringLiteral("record_error");
    }
    return {};
}
