#pragma once

// Work that the first screens after the splash would otherwise do on their way to the
// screen, done while the splash waits: it is local (no request, nothing stored) and
// changes nothing a user sees.
class LaunchWarmUp {
public:
    // Runs the warm-up on the main thread once the splash's first frame is up.
    static void afterFirstFrame();
    // Reads the installed fonts and opens the faces the homes and their bars draw with,
    // in the current language's script. The fonts' caches belong to the thread that
    // fills them, so this runs where the screens are drawn.
    static void loadTextFaces();
    // Draws the tab bars' and navigation bars' icons at their sizes (kept by the icons).
    static void drawBarIcons();
    // Decodes a PNG of one pixel: the first picture decoded binds the decoder's library,
    // and the pictures the home loads from the server come in that format.
    static void decodeOnePicture();
    // Makes the device's position source, which loads the positioning plugins: both
    // homes' maps start following the device as they load. Starts no updates.
    static void makePositionSource();
};
