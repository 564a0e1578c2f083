/*
 * Converts an FAQ entry to and from JSON and picks the language to show from the layout direction:
 * the LT fields for right-to-left, the EN fields otherwise.
 */
#include "profile/core/FAQModel.h"

#include "net/JsonReader.h"

#include <QGuiApplication>

namespace {
bool rightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
} // namespace

QString FAQModel::displayQuestion() const
{
    // There is no fallback to the other language: a right-to-left layout with only qeustionEN set
    // gives an empty string.
    return (rightToLeft() ? qeustionLT : qeustionEN).value_or(QString());
}

QString FAQModel::displayAnswer() const
{
    return (rightToLeft() ? answerLT : answerEN).value_or(QString());
}

std::optional<FAQModel> FAQModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    FAQModel out;
    out.answerLT = r.string(QStringLiteral("AnswerLT"));
    out.qeustionLT = r.string(QStringLiteral("QeustionLT"));
    out.id = r.integer64(QStringLiteral("Id"));
    // The English keys carry no suffix. Their spelling is part of the JSON format and must match
    // toJson.
    out.qeustionEN = r.string(QStringLiteral("Qeustion"));
    out.answerEN = r.string(QStringLiteral("Answer"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject FAQModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("AnswerLT"), answerLT);
    w.put(QStringLiteral("QeustionLT"), qeustionLT);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Qeustion"), qeustionEN);
    w.put(QStringLiteral("Answer"), answerEN);
    return w.result();
}
