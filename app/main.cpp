#include "platform/AppConfig.h"
#include "platform/Log.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavro"));
    QApplication::setApplicationName(QStringLiteral("Tavro"));
    Log::install();
    AppConfig::setCurrent(AppConfig::fromArguments(QApplication::arguments()));

    QLabel window(QStringLiteral("Tavro"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Tavro"));
    window.setFixedSize(390, 844);
    window.show();
    return app.exec();
}
