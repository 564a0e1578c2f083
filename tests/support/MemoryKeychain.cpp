/*
 * Stores items in a hash under one mutex, keyed by service and account together, so writing an
 * existing pair replaces its item.
 */
#include "tests/support/MemoryKeychain.h"

namespace {
QString keyOf(const QString& service, const QString& account)
{
    // The separator keeps pairs apart: without it, "ab" with "c" and "a" with "bc" would share one
    // key.
    return service + QChar(0x1F) + account;
}
} // namespace

bool MemoryKeychain::write(const KeychainItem& item)
{
    QMutexLocker lock(&mutex);
    if (failing)
        return false;
    items.insert(keyOf(item.service, item.account), item);
    return true;
}

std::optional<KeychainItem> MemoryKeychain::read(const QString& service, const QString& account)
{
    QMutexLocker lock(&mutex);
    if (failing)
        return std::nullopt;
    const auto it = items.constFind(keyOf(service, account));
    if (it == items.constEnd())
        return std::nullopt;
    return *it;
}

bool MemoryKeychain::remove(const QString& service, const QString& account)
{
    QMutexLocker lock(&mutex);
    if (failing)
        return false;
    // Removing an absent item also returns true.
    items.remove(keyOf(service, account));
    return true;
}
