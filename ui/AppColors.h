#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The brand colours. Hex constants and the server's status colours are read with
// fromHex; the named colour assets have their values in AppColors.cpp.
class AppColors {
public:
    static QColor main();
    static QColor navy();
    static QColor slate();
    // Secondary text (captions, counts, descriptions): the slate's hue dark enough to
    // read on white and on the app's pale cards (at least 4.5:1 on white).
    static QColor secondaryText();
    static QColor background();
    static QColor amber();
    static QColor lightGray();
    static QColor green();
    static QColor white();
    static QColor positive();
    static QColor negative();
    static QColor header();
    static QColor header2();
    static QColor incomingBubble();
    static QColor outgoingBubble();
    static QColor voiceTrack();

    // Colours written as hex: non-alphanumeric characters are trimmed from both ends;
    // 8 digits read as alpha, red, green, blue; 6 as red, green, blue (opaque); 3 as
    // one digit per component times 17; any other length gives opaque black.
    static QColor fromHex(const QString& hex);
    // A named colour asset; nothing when the app has no asset of that name.
    static std::optional<QColor> asset(const QString& name);
};
