// The floor of start-up: an empty phone-sized window of a program that links Qt
// Widgets and nothing else. It prints the app's first-frame line when it is first
// painted and quits, as the app does with --exit-after-first-frame; with --stay it stays
// open, idle.
// Built with TAVRO_FLOOR_WITH_APP_LIBRARIES it also links (and so loads at start)
// every shared library the app links, which shows what loading those costs alone.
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

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer since;
    since.start();
    QApplication app(argc, argv);
#ifdef TAVRO_FLOOR_WITH_APP_LIBRARIES
    if (argc < 0) { // never: the calls only keep each library linked
        QImage image(1, 1, QImage::Format_ARGB32);
        std::printf("%s %s %f %d\n", u_errorName(U_ZERO_ERROR),
            simdjson::error_message(simdjson::SUCCESS), QGeoCoordinate(1, 2).latitude(),
            image.width());
    }
#endif
    EmptyWindow window(since, QCoreApplication::arguments().contains(QStringLiteral("--stay")));
    window.resize(390, 844);
    window.show();
    return app.exec();
}
