#pragma once

#include <QString>

// The short sounds of a recording.
enum class RecordSound { start, finished, error };

// The resource name ("record_start", ...); the file is that name with ".wav".
QString recordSoundResource(RecordSound sound);
