/*
 * Reads and writes the store version block and picks the parcel message for a layout direction.
 * PostDeliveryWhatsapp may arrive as a number or as text but is held as text, so toJson writes
 * text whichever form came in.
 */
#include "app/core/ApplicationVersionModel.h"

#include "net/JsonReader.h"

#include <QGuiApplication>

std::optional<ApplicationVersionModel> ApplicationVersionModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ApplicationVersionModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    // The Android version is a number and the iOS one is text, so they can't be compared alike: as
    // numbers 1.10 and 1.1 are equal, as text they differ.
    out.versionNumberAndroid = r.number(QStringLiteral("VersionNumberAndroid"));
    out.versionNumberIos = r.string(QStringLiteral("VersionNumberIos"));
    out.forceUpdateAndroid = r.boolean(QStringLiteral("ForceUpdateAndroid"));
    out.forceUpdateIos = r.boolean(QStringLiteral("ForceUpdateIos"));
    out.enablePostDelivery = r.boolean(QStringLiteral("EnablePostDelivery"));
    out.postDeliveryMessageLT = r.string(QStringLiteral("PostDeliveryMessageLT"));
    out.postDeliveryMessageEN = r.string(QStringLiteral("PostDeliveryMessage"));
    // One server version sends the parcel WhatsApp contact as a number, another as
    // text (a number or a link); a whole number is kept as its digits.
    const QJsonValue whatsapp = r.object().value(QStringLiteral("PostDeliveryWhatsapp"));
    // True for any JSON number, so 12345 arrives as a double and is stored as "12345".
    if (whatsapp.isDouble()) {
        const std::optional<qint64> digits = exactInteger(whatsapp.toDouble());
        // A number with a fraction, such as 12.5, or below zero can't stand as plain digits and
        // fails the whole block. It returns at once because this branch does not go through the
        // reader's text read, so r.ok() would not report it.
        if (!digits || *digits < 0)
            return std::nullopt;
        out.postDeliveryWhatsapp = QString::number(*digits);
    } else {
        // Text, a missing key and other types go through the reader, whose verdict is checked
        // after the last field.
        out.postDeliveryWhatsapp = r.string(QStringLiteral("PostDeliveryWhatsapp"));
    }
    out.shouldRedirectParcelToWhatsapp
        = r.boolean(QStringLiteral("ShouldRedirectParcelToWhatsapp"));
    out.isToursSectionEnabled = r.boolean(QStringLiteral("IsToursSectionEnabled"));
    out.isShouldHideTours = r.boolean(QStringLiteral("IsShouldHideTours"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject ApplicationVersionModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("VersionNumberAndroid"), versionNumberAndroid);
    w.put(QStringLiteral("VersionNumberIos"), versionNumberIos);
    w.put(QStringLiteral("ForceUpdateAndroid"), forceUpdateAndroid);
    w.put(QStringLiteral("ForceUpdateIos"), forceUpdateIos);
    w.put(QStringLiteral("EnablePostDelivery"), enablePostDelivery);
    w.put(QStringLiteral("PostDeliveryMessageLT"), postDeliveryMessageLT);
    w.put(QStringLiteral("PostDeliveryMessage"), postDeliveryMessageEN);
    w.put(QStringLiteral("PostDeliveryWhatsapp"), postDeliveryWhatsapp);
    w.put(QStringLiteral("ShouldRedirectParcelToWhatsapp"), shouldRedirectParcelToWhatsapp);
    w.put(QStringLiteral("IsToursSectionEnabled"), isToursSectionEnabled);
    w.put(QStringLiteral("IsShouldHideTours"), isShouldHideTours);
    return w.result();
}

QString ApplicationVersionModel::localizedPostDeliveryMessage() const
{
    // Takes the application-wide direction at the time of the call, so the result can change after
    // a language switch; the overload depends on nothing but its argument and the record.
    return localizedPostDeliveryMessage(QGuiApplication::layoutDirection());
}

QString ApplicationVersionModel::localizedPostDeliveryMessage(Qt::LayoutDirection direction) const
{
    // Right-to-left selects the LT text and any other direction the English one. The text not
    // chosen is never used as a substitute.
    const auto& chosen
        = direction == Qt::RightToLeft ? postDeliveryMessageLT : postDeliveryMessageEN;
    return chosen.value_or(QString());
}
