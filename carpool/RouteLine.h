#pragma once

class MapView;
class QObject;
class QString;

// The route's line on a map. It lives in a file of its own because the map's line type
// shares its name with the route record's line of the directions reply.
class RouteLine {
public:
    // Draws the encoded path on the map, 3 points wide in the main colour; the line
    // belongs to owner.
    static QObject* draw(MapView* map, const QString& encodedPath, QObject* owner);
    // Takes the line off its map and deletes it later; nothing for none.
    static void remove(QObject* line);
};
