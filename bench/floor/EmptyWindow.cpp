// The floor of start-up: an empty phone-sized window of a program that links Qt
// Widgets and nothing else. It prints the app's first-frame line when it is first
// painted and quits, as the app does with --exit-after-first-frame; with --stay it stays
// open, idle.
// Built with TAVRO_FLOOR_WITH_APP_LIBRARIES it also links (and so loads at start)
// every shared library the app links, which shows what loading those costs alone.
// Built with TAVRO_FLOOR_WITH_SIGNED_IN_LIBRARIES it also loads, before its window,
// what every signed-in launch needs: Qt Network with its TLS backend and the keyring
// client (libsecret), connected to the Secret Service with one lookup; and it shares GL
// contexts as the app does for its web engine (on xcb that makes a GL context at start).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#ifdef TAVRO_FLOOR_WITH_APP_LIBRARIES
#include <QGeoCoordinate>
#include <QImage>
#include <simdjson.h>
#include <unicode/utypes.h>
#endif
#ifdef TAVRO_FLOOR_WITH_SIGNED_IN_LIBRARIES
#include <QSslSocket>
#include <libsecret/secret.h>
#endif

namespace {
class EmptyWindow : public QWidget {
public:
    EmptyWindow(const QElapsedTimer& since, bool stays)
        : since(since)
        , stays(stays)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (painted)
            return;
        painted = true;
        std::printf(
            "tavro: first frame painted after %lld ms\n", static_cast<long long>(since.elapsed()));
        std::fflush(stdout);
        if (!stays)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

private:
    const QElapsedTimer& since;
    const bool stays;
    bool painted = false;
};

#ifdef TAVRO_FLOOR_WITH_SIGNED_IN_LIBRARIES
void loadSignedInLibraries()
{
    if (!QSslSocket::supportsSsl())
        std::fprintf(stderr, "tavro_empty_window: no TLS backend\n");
    static const SecretSchema schema = { "org.qt.keychain", SECRET_SCHEMA_DONT_MATCH_NAME,
        { { "server", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING } },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    GError* error = nullptr;
    gchar* secret
        = secret_password_lookup_sync(&schema, nullptr, &error, "server", "Device_Id", nullptr);
    if (error)
        g_error_free(error);
    secret_password_free(secret);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer since;
    since.start();
#ifdef TAVRO_FLOOR_WITH_SIGNED_IN_LIBRARIES
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication app(argc, argv);
#ifdef TAVRO_FLOOR_WITH_APP_LIBRARIES
    if (argc < 0) { // never: the calls only keep each library linked
        QImage image(1, 1, QImage::Format_ARGB32);
        std::printf("%s %s %f %d\n", u_errorName(U_ZERO_ERROR),
            simdjson::error_message(simdjson::SUCCESS), QGeoCoordinate(1, 2).latitude(),
            image.width());
    }
#endif
#ifdef TAVRO_FLOOR_WITH_SIGNED_IN_LIBRARIES
    loadSignedInLibraries();
#endif
    EmptyWindow window(since, QCoreApplication::arguments().contains(QStringLiteral("--stay")));
    window.resize(390, 844);
    window.show();
    return app.exec();
}
