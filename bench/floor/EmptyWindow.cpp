// The floor of start-up: an empty phone-sized window of a program that links Qt
// Widgets and nothing else. It prints the app's first-frame line when it is first
// painted and quits, as the app does with --exit-after-first-frame.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
class EmptyWindow : public QWidget {
public:
    explicit EmptyWindow(const QElapsedTimer& since)
        : since(since)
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
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

private:
    const QElapsedTimer& since;
    bool painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer since;
    since.start();
    QApplication app(argc, argv);
    EmptyWindow window(since);
    window.resize(390, 844);
    window.show();
    return app.exec();
}
