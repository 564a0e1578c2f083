#pragma once

#include <QList>
#include <QString>
#include <functional>

class DevServer;
class QWidget;

// What a gallery entry can ask of the running gallery: the local server with its
// sample data, and a signed-in sample user.
class GalleryContext {
public:
    virtual ~GalleryContext() = default;
    virtual DevServer& server() = 0;
    // Signs a sample user of the local server in as a stored session (1 Sara, 2 Fahad);
    // captain is the stored mode.
    virtual void signIn(int userId, bool captain) = 0;
};

// One picture: a screen (a ViewController, shown as the window's root inside a
// navigation controller unless it is a container itself) or a component (any other
// widget, placed on a blank page).
struct GalleryShot {
    QString name; // the PNG's name: build/gallery/<lang>/<name>.png
    std::function<QWidget*(GalleryContext&)> make;
    // Runs after the widget is shown and its requests have settled, e.g. to open a popup.
    std::function<void(QWidget*, GalleryContext&)> after {};
    // The gallery file's area ("auth" for AuthGallery.cpp), for the contact sheets.
    QString area {};
};

namespace Gallery {
// Registers a shot at start-up, its area named by the file that registers it;
// returns a dummy so it can initialise a static.
int add(GalleryShot shot, const char* file = nullptr);
const QList<GalleryShot>& shots();
} // namespace Gallery

#define TAVRO_GALLERY_CONCAT2(a, b) a##b
#define TAVRO_GALLERY_CONCAT(a, b) TAVRO_GALLERY_CONCAT2(a, b)
// TAVRO_GALLERY({ "LoginVC", [](GalleryContext&) { return new LoginVC; } });
#define TAVRO_GALLERY(...)                                                                         \
    [[maybe_unused]] static const int TAVRO_GALLERY_CONCAT(galleryShot, __LINE__)                  \
        = Gallery::add(GalleryShot __VA_ARGS__, __FILE__)
