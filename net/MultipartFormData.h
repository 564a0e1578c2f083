#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <optional>

// A multipart/form-data body (RFC 7578), parts in the order appended. Field and
// file names are written inside quotes with '"', CR and LF escaped as %22, %0D and
// %0A, so that no name can change the structure of the form.
class MultipartFormData {
public:
    // A fresh random boundary unless one is given.
    explicit MultipartFormData(QByteArray boundary = {});

    void append(const QByteArray& data, const QString& name,
        const std::optional<QString>& fileName = std::nullopt,
        const std::optional<QString>& contentType = std::nullopt);

    const QByteArray& boundary() const { return separator; }
    // "multipart/form-data; boundary=" followed by the boundary.
    QByteArray contentType() const;
    int partCount() const { return static_cast<int>(parts.size()); }
    // The encoded body's length in bytes.
    qint64 size() const;
    QByteArray encode() const;
    // Writes the encoded body to device; false when a write fails.
    bool writeTo(QIODevice& device) const;

    static QByteArray escapeName(const QString& name);

private:
    struct Part {
        QByteArray head; // boundary line and part headers, up to the blank line
        QByteArray data;
    };
    QByteArray closing() const;

    QByteArray separator;
    QList<Part> parts;
};
