// The floor of the signed-in launch: a bare client. An empty phone-sized window; after
// its first frame it connects to the Secret Service, waits as long as the app's splash
// does, and then makes the requests a signed-in launch makes, stage after stage (the
// requests of a stage together): those listed in the file given as its one argument.
// Each request that carries a token reads it from the Secret Service first (libsecret,
// the item layout the app's keychain stores), and every reply is decoded (JSON, or a
// picture) and painted. It prints a line at the end of its wait and one at the frame
// that shows the last stage, and quits.
//
// The file: one request a line, "STAGE METHOD URL AUTH_PREFIX BODY HEADERS", tab
// separated; AUTH_PREFIX ("-" for none) goes before the token in "Authorization", BODY
// is base64 ("-" for none), HEADERS are "name:value" pairs, each base64, joined by ','.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <libsecret/secret.h>
#include <map>

namespace {
constexpr int waitMs = 2000;

struct Request {
    QByteArray method;
    QUrl url;
    QByteArray authPrefix; // empty: no token
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

const SecretSchema* schema()
{
    static const SecretSchema itemSchema = { "org.qt.keychain", SECRET_SCHEMA_DONT_MATCH_NAME,
        { { "user", SECRET_SCHEMA_ATTRIBUTE_STRING }, { "server", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "type", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING } },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    return &itemSchema;
}

// The stored token: the secret is base64 of a JSON object whose "data" is base64.
QByteArray readToken()
{
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(
        schema(), nullptr, &error, "user", "user_token", "server", "Device_Id", nullptr);
    if (error) {
        g_error_free(error);
        return {};
    }
    if (!secret)
        return {};
    const QByteArray blob = QByteArray::fromBase64(QByteArray(secret));
    secret_password_free(secret);
    return QByteArray::fromBase64(
        QJsonDocument::fromJson(blob).object().value(QStringLiteral("data")).toString().toLatin1());
}

std::map<int, QList<Request>> readStages(const QString& path)
{
    std::map<int, QList<Request>> stages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stages;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 6)
            continue;
        Request r;
        r.method = f[1];
        r.url = QUrl::fromEncoded(f[2]);
        r.authPrefix = f[3] == "-" ? QByteArray() : QByteArray::fromBase64(f[3]);
        r.body = f[4] == "-" ? QByteArray() : QByteArray::fromBase64(f[4]);
        if (f[5] != "-") {
            for (const QByteArray& pair : f[5].split(',')) {
                const QByteArray header = QByteArray::fromBase64(pair);
                const qsizetype colon = header.indexOf(':');
                if (colon > 0)
                    r.headers.append({ header.left(colon), header.mid(colon + 1) });
            }
        }
        stages[f[0].toInt()].append(r);
    }
    return stages;
}

class BareClient : public QWidget {
public:
    BareClient(const QElapsedTimer& since, std::map<int, QList<Request>> stages)
        : since(since)
        , stages(std::move(stages))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!shown.isEmpty())
            painter.drawText(QRect(20, 60, width() - 40, 200), Qt::TextWordWrap, shown);
        if (!picture.isNull())
            painter.drawImage(QRect(20, 280, width() - 40, 180), picture);
        if (!started) {
            started = true;
            QTimer::singleShot(0, this, [this] { prepare(); });
        } else if (finished && !told) {
            told = true;
            std::printf("tavro: bare client painted after %lld ms\n",
                static_cast<long long>(since.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    // The connection to the Secret Service is made during the wait, as the app makes it.
    void prepare()
    {
        readToken().fill('\0');
        QTimer::singleShot(waitMs, this, [this] {
            std::printf(
                "tavro: splash wait over after %lld ms\n", static_cast<long long>(since.elapsed()));
            std::fflush(stdout);
            next = stages.begin();
            sendStage();
        });
    }

    void sendStage()
    {
        if (next == stages.end()) {
            finished = true;
            update();
            return;
        }
        const QList<Request>& requests = next->second;
        ++next;
        pending = int(requests.size());
        for (const Request& r : requests) {
            QNetworkRequest request(r.url);
            for (const auto& [name, value] : r.headers)
                request.setRawHeader(name, value);
            if (!r.authPrefix.isEmpty()) {
                QByteArray token = readToken();
                request.setRawHeader("Authorization", r.authPrefix + token);
                token.fill('\0');
            }
            QNetworkReply* reply = network.sendCustomRequest(request, r.method, r.body);
            connect(reply, &QNetworkReply::finished, this, [this, reply] { received(reply); });
        }
        if (pending == 0)
            sendStage();
    }

    void received(QNetworkReply* reply)
    {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (type.startsWith("image/")) {
            picture = QImage::fromData(body);
        } else {
            const QJsonDocument doc = QJsonDocument::fromJson(body);
            shown += QStringLiteral("%1: %2 keys\n")
                         .arg(reply->url().path())
                         .arg(doc.isObject() ? doc.object().size() : doc.array().size());
        }
        update();
        if (--pending == 0)
            sendStage();
    }

    const QElapsedTimer& since;
    std::map<int, QList<Request>> stages;
    std::map<int, QList<Request>>::iterator next;
    QNetworkAccessManager network;
    QString shown;
    QImage picture;
    int pending = 0;
    bool started = false;
    bool finished = false;
    bool told = false;
};
} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer since;
    since.start();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    std::map<int, QList<Request>> stages = readStages(arguments.value(1));
    if (stages.empty()) {
        std::fprintf(
            stderr, "tavro_bare_client: no requests in %s\n", qPrintable(arguments.value(1)));
        return 2;
    }
    BareClient window(since, std::move(stages));
    window.resize(390, 844);
    window.show();
    return app.exec();
}
