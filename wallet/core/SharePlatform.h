#pragma once

// Where an invitation is shared, from the share button's tag.
enum class SharePlatform { facebook = 1, twitter = 2, whatsapp = 3, telegram = 4, other = 5 };

// Tags 1 to 4 name their platform; any other tag is the share sheet.
inline SharePlatform sharePlatformForTag(int tag)
{
    return tag >= 1 && tag <= 4 ? SharePlatform(tag) : SharePlatform::other;
}
