/*
 * Keeps pictures in memory and, as downloaded bytes, in a folder, and fetches them over HTTP.
 * cachedImage() looks in memory and then in the folder, while load() asks the server even for a
 * kept picture and shares one request among callers waiting for the same address. The digest noted
 * by cachedImage() lets load() recognise an unchanged picture without decoding it. fileImage() and
 * saveFile() stand apart: they handle pictures in the profile directory through the file manager.
 */
#include "ui/ImageCache.h"

#include "net/SingletonFileManager.h"
#include "platform/Dispatch.h"
#include "platform/HttpClient.h"
#include "ui/ImageExtensions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

ImageCache* sharedOverride = nullptr;

// Kilobytes; the memory level keeps about 50 MiB of decoded images.
constexpr int memoryBudget = 50 * 1024;
constexpr int downloadTimeoutMs = 30000;
// Kept downloads not fetched again for a week are removed.
constexpr qint64 keptDownloadSeconds = 7 * 24 * 3600;

void removeStaleDownloads(const QString& folder)
{
    // Age is counted from the modification time, which markFetchedAgain() renews, so a picture
    // fetched every few days stays.
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-keptDownloadSeconds);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        if (file.lastModified() < oldest)
            QFile::remove(file.absoluteFilePath());
    }
}

int costOf(const QImage& image)
{
    // Counted in kilobytes like memoryBudget, and at least 1 so that tiny images also use up
    // budget. A 1000 by 1000 image at 4 bytes a pixel costs 3906, so 13 of them fit.
    return std::max<int>(1, int(image.sizeInBytes() / 1024));
}

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

ImageCache& ImageCache::shared()
{
    if (sharedOverride)
        return *sharedOverride;
    static ImageCache* instance = [] {
        auto* cache = new ImageCache(SingletonFileManager::shared(), HttpClient::shared());
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Without a cache location the instance works with no download folder and keeps downloads
        // in memory only.
        if (!folder.isEmpty())
            cache->setDownloadFolder(folder + QStringLiteral("/images"));
        return cache;
    }();
    return *instance;
}

void ImageCache::setShared(ImageCache* cache)
{
    // Only the pointer is stored, so the caller keeps the cache alive while it is set; null brings
    // back the built-in instance.
    sharedOverride = cache;
}

ImageCache::ImageCache(SingletonFileManager& files, HttpClient& http, QObject* parent)
    : QObject(parent)
    , files(files)
    , http(http)
    , memory(memoryBudget)
{
}

QString ImageCache::fileName(const QUrl& url)
{
    const QByteArray digest
        = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    // The digest covers the whole URL, query included, and gives a name of fixed length without
    // path separators. A path ending in "a.PNG" adds ".png"; a suffix such as "download" is too
    // long and is left out.
    QString name = QString::fromLatin1(digest);
    // One to five ASCII letters or digits.
    const QString extension = QFileInfo(url.path()).suffix();
    const bool plain = !extension.isEmpty() && extension.size() <= 5
        && std::all_of(extension.cbegin(), extension.cend(),
            [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    if (plain)
        name += u'.' + extension.toLower();
    return name;
}

std::optional<QImage> ImageCache::fileImage(const QUrl& url)
{
    const std::optional<QUrl> file = files.fileURL(fileName(url), DirectoryType::profileDirectory);
    if (!file)
        return std::nullopt;
    QImage image;
    if (!image.load(file->toLocalFile()))
        return std::nullopt;
    return image;
}

bool ImageCache::saveFile(const QUrl& url, const QImage& image)
{
    // The file holds a resized and newly encoded picture, not the one passed in. Failure at any
    // step returns false.
    const std::optional<QImage> smaller = ImageExtensions::resizedForUpload(image);
    if (!smaller)
        return false;
    const QByteArray bytes = ImageExtensions::encodedForCache(*smaller);
    if (bytes.isEmpty())
        return false;
    return files.saveFile(bytes, fileName(url), DirectoryType::profileDirectory).has_value();
}

void ImageCache::setDownloadFolder(const QString& folder)
{
    // An empty folder turns keeping off: downloadPath() then returns an empty path, at which the
    // other methods stop. Any other folder is cleared of old files in the background.
    downloads = folder;
    if (!folder.isEmpty())
        Dispatch::global([folder] { removeStaleDownloads(folder); });
}

QString ImageCache::downloadPath(const QString& address) const
{
    if (downloads.isEmpty())
        return QString();
    return downloads + u'/' + fileName(QUrl(address, QUrl::StrictMode));
}

void ImageCache::keepDownload(const QString& address, const QByteArray& bytes) const
{
    const QString path = downloadPath(address);
    if (path.isEmpty())
        return;
    // The task owns copies of the path, bytes and folder and does not use this, so it does not
    // depend on the cache still existing.
    Dispatch::global([path, bytes, folder = downloads] {
        QDir().mkpath(folder);
        // QSaveFile writes to a temporary file and replaces the target on commit, so a short write
        // leaves an earlier file as it was and no reader meets half a picture.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
    });
}

void ImageCache::markFetchedAgain(const QString& address) const
{
    const QString path = downloadPath(address);
    if (path.isEmpty())
        return;
    Dispatch::global([path] {
        QFile file(path);
        // Qt sets a file's time only while it is open; the bytes are left alone.
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    });
}

std::optional<QImage> ImageCache::cachedImage(const QString& address) const
{
    // The memory cache owns the object and may drop it at a later insert, so a QImage is returned
    // by value, sharing its pixels.
    if (const QImage* image = memory.object(address))
        return *image;
    const QString path = downloadPath(address);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull())
        return std::nullopt;
    // Read from the folder once a run: later looks are answered from memory.
    memory.insert(address, new QImage(image), costOf(image));
    // Taken from the file's bytes, not the pixels, so that load() can compare it with a response
    // body.
    keptDigests.insert(address, digestOf(bytes));
    return image;
}

void ImageCache::storeInMemory(const QString& address, const QImage& image)
{
    if (!image.isNull())
        memory.insert(address, new QImage(image), costOf(image));
}

void ImageCache::clearMemory()
{
    memory.clear();
}

void ImageCache::load(const QUrl& url, QObject* context, Completion done)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    // Looked up before the next line, which creates the entry. Three loads of one address before
    // the answer send one GET and queue three waiters.
    const bool started = inFlight.contains(address);
    inFlight[address].append(Waiter { context, std::move(done) });
    if (started)
        return;

    const HttpRequest request = HttpClient::prepare(url.toEncoded(), {}, downloadTimeoutMs);
    http.send(request, "GET", QByteArray(), this, [this, address](const HttpResponse& response) {
        std::optional<QImage> image;
        // Taken out, so the comparison serves one answer for each read from the folder; later
        // answers are decoded again.
        const QByteArray keptDigest = keptDigests.take(address);
        // Null if the picture has been dropped from memory meanwhile; the body is then decoded as
        // a new one.
        const QImage* kept = memory.object(address);
        if (response.status == 200 && kept && !keptDigest.isEmpty()
            && keptDigest == digestOf(response.body)) {
            // The server still gives the picture kept from an earlier run: it is not
            // decoded a second time, and the kept file only counts as fetched again.
            image = *kept;
            markFetchedAgain(address);
        } else if (response.status == 200) {
            QImage decoded;
            if (decoded.loadFromData(response.body) && !decoded.isNull())
                image = decoded;
            // A body that cannot be decoded is neither kept in memory nor written to the folder,
            // and the waiters get an empty result, as with any status other than 200.
            if (image) {
                storeInMemory(address, *image);
                keepDownload(address, response.body);
            }
        }
        // The list leaves inFlight before anyone is called, so a completion that loads the same
        // address again starts a new request instead of changing the list being walked.
        const QList<Waiter> waiters = inFlight.take(address);
        for (const Waiter& waiter : waiters) {
            // A waiter whose context is null is passed over, so a caller has to give one to hear
            // the result.
            if (waiter.context)
                waiter.done(image);
        }
    });
}
