#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class HttpClient;
class SingletonFileManager;

// Remote images on two levels: decoded images in memory by their address, and files in
// the "profileDirectory" folder. Downloads are also kept as they came, one file an address
// in a folder of their own (the shared cache's is in the app's cache folder), so that a
// later run shows them at once while they are fetched again. A file is named by a hash of the
// image's whole address (with its extension), so two addresses never share a file and no server
// text picks a path. Downloads go through the app's HTTP client; everything here runs on the main
// thread except saveFile, which callers run on the global queue.
class ImageCache : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const std::optional<QImage>&)>;

    static ImageCache& shared();
    // Replaces the shared cache (tests); nullptr goes back to the app's own. The caller
    // keeps ownership.
    static void setShared(ImageCache* cache);

    ImageCache(SingletonFileManager& files, HttpClient& http, QObject* parent = nullptr);

    // The file name of an address: SHA-256 of its encoded text in hex, then the
    // extension of its last path component when that is a short run of letters and digits.
    static QString fileName(const QUrl& url);

    // The file level.
    std::optional<QImage> fileImage(const QUrl& url);
    // The image after resizedForUpload, as JPEG (else PNG), under fileName(url). Any
    // thread; false when scaling, encoding or writing fails.
    bool saveFile(const QUrl& url, const QImage& image);

    // Where downloads are kept (created when needed); none keeps them in memory only.
    void setDownloadFolder(const QString& folder);

    // A download kept earlier, from memory or else from the download folder, by the
    // address's text.
    std::optional<QImage> cachedImage(const QString& address) const;
    void storeInMemory(const QString& address, const QImage& image);
    void clearMemory();

    // Downloads the image; done runs on the main thread while context lives, with the
    // decoded image (also kept in memory) or nothing when the download or decoding failed.
    // Requests for one address in flight together share one download.
    void load(const QUrl& url, QObject* context, Completion done);

private:
    struct Waiter {
        QPointer<QObject> context;
        Completion done;
    };

    SingletonFileManager& files;
    HttpClient& http;
    QString downloadPath(const QString& address) const;
    void keepDownload(const QString& address, const QByteArray& bytes) const;
    void markFetchedAgain(const QString& address) const;

    mutable QCache<QString, QImage> memory;
    // The SHA-256 of each download read from the folder this run, until it is fetched again.
    mutable QHash<QString, QByteArray> keptDigests;
    QString downloads;
    QHash<QString, QList<Waiter>> inFlight;
};
