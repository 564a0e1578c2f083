#include "platform/ProgramImage.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The resident kilobytes of the program's first mapping, the read-only pages before its
// code that hold the relocation table (and nothing that runs).
long residentOfFirstMapping()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray program = QFile::encodeName(QFile::symLinkTarget("/proc/self/exe"));
    bool first = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 6 && fields.at(5) == program)
            first = fields.at(2).toLongLong(nullptr, 16) == 0;
        else if (first && line.startsWith("Rss:"))
            return fields.value(1).toLong();
    }
    return -1;
}
} // namespace

// The relocation table's pages leave the resident set; the program runs on (its
// functions, its tables and its lazily bound calls are untouched).
TEST(ProgramImage, GivesBackTheRelocationTableAndRunsOn)
{
    const long before = residentOfFirstMapping();
    const long released = ProgramImage::releaseLoadTimePages();
    ASSERT_GT(released, 0);
    EXPECT_EQ(released % 4096, 0);
    EXPECT_LE(residentOfFirstMapping(), before - released / 1024);
    // Twice is harmless, and what runs later still works.
    EXPECT_GE(ProgramImage::releaseLoadTimePages(), 0);
    EXPECT_EQ(QString::number(42), QStringLiteral("42"));
}
