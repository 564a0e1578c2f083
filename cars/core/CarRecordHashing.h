#pragma once

#include <QGuiApplication>
#include <QHashFunctions>
#include <QString>
#include <optional>

// Equality and hashing shared by the car records: texts compare as canonically
// equivalent (NFC on both sides, and hashed so), and every optional field adds a
// presence mark before its value.
namespace CarRecordHashing {

inline QString canonical(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

inline bool sameText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || canonical(*a) == canonical(*b);
}

inline size_t hashOf(const QString& text)
{
    return qHash(canonical(text));
}
inline size_t hashOf(qint64 value)
{
    return qHash(value);
}
inline size_t hashOf(double value)
{
    return qHash(value);
}
inline size_t hashOf(float value)
{
    return qHash(value);
}
inline size_t hashOf(bool value)
{
    return qHash(value);
}
template <typename Record> auto hashOf(const Record& record) -> decltype(record.hash())
{
    return record.hash();
}

template <typename T> void mix(size_t& seed, const std::optional<T>& value)
{
    seed = qHashMulti(seed, value.has_value());
    if (value)
        seed = qHashMulti(seed, hashOf(*value));
}

inline bool rightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

// The name that fits the layout read now, with no fall-back to the other language.
inline QString layoutName(
    const std::optional<QString>& arabic, const std::optional<QString>& english)
{
    const std::optional<QString>& chosen = rightToLeft() ? arabic : english;
    return chosen.value_or(QString());
}

} // namespace CarRecordHashing
