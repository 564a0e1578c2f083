#include "app/Helper.h"

#include "net/JsonReader.h"

#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/DeviceTokenModel.h"
#include "app/core/UrlOpener.h"
#include "auth/core/AppUser.h"
#include "maps/core/ChooseLocationFromMapDelegate.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"
#include "net/SingletonFileManager.h"
#include "net/UserRoutes.h"
#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/PlacesClient.h"
#include "platform/UserDefaults.h"
#include "platform/mapview/PlaceAutocompleteDelegate.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewControllerExtensions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QTimeZone>
#include <QUrlQuery>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(helperLog, "tavro.helper")

struct Collaborators {
    std::function<void()> loginRootInstaller;
    std::function<bool(const ViewController*)> loginScreenMatcher;
    std::function<bool()> cellularCheck;
};

Collaborators& collaborators()
{
    static Collaborators c;
    return c;
}

// The request key is read by request building on other threads; it is replaced
// whole under the lock, so a reader sees the old or the new value.
QMutex keyMutex;
QString currentKey;

const QString appDeviceTokenKey = QStringLiteral("AppDeviceToken");

bool isLoginScreen(const ViewController* screen)
{
    if (!screen)
        return false;
    if (collaborators().loginScreenMatcher)
        return collaborators().loginScreenMatcher(screen);
    return screen->inherits("LoginVC");
}

std::optional<QString> textValue(const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<double> doubleValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

// Numbers only: a numeric text is not an integer here.
std::optional<qint64> numberValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return value.toLongLong();
    case QMetaType::Double:
        return exactInteger(value.toDouble());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> decimalText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text.at(0) == u'+' || text.at(0) == u'-') {
        negative = text.at(0) == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    quint64 magnitude = 0;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c.unicode() - u'0';
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
            ? std::numeric_limits<qint64>::min()
            : -static_cast<qint64>(magnitude);
    return static_cast<qint64>(magnitude);
}

bool textBoolean(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i == text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

// The shortest text that reads back as the same double ("24.7136", not
// "24.713599999999999").
QString coordinate(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// ---------------------------------------------------------------- request key

QString Helper::requestKeyValue()
{
    QMutexLocker lock(&keyMutex);
    return currentKey;
}

std::optional<QString> Helper::requestKeyFor(const QString& apiKey, const QDateTime& now)
{
    if (apiKey.isEmpty() || !now.isValid())
        return std::nullopt;
    const QDateTime midnight = QDateTime(now.toUTC().date(), QTime(0, 0), QTimeZone::utc());
    if (!midnight.isValid())
        return std::nullopt;
    const QString day = QString::number(midnight.toMSecsSinceEpoch());
    const QByteArray digest
        = QCryptographicHash::hash((apiKey + day).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}

void Helper::requestKey()
{
    const std::optional<QString> apiKey = infoPlistValue(AppConfig::apiKey);
    if (!apiKey)
        return;
    const std::optional<QString> key = requestKeyFor(*apiKey, QDateTime::currentDateTimeUtc());
    if (!key)
        return;
    QMutexLocker lock(&keyMutex);
    currentKey = *key;
}

void Helper::refreshRequestKey()
{
    Dispatch::global([] { requestKey(); });
}

void Helper::installNetHooks()
{
    NetHooks hooks = NetHooks::current();
    hooks.sessionTimeout = [] {
        if (Dispatch::isMainThread())
            sessionTimeout();
        else
            Dispatch::main([] { sessionTimeout(); });
    };
    hooks.requestKeyValue = [] { return requestKeyValue(); };
    hooks.refreshRequestKey = [] { refreshRequestKey(); };
    hooks.translate = [](const QString& key) { return L(key); };
    hooks.translateCount = [](const QString& key, qint64 count) { return Lplural(key, count); };
    NetHooks::install(std::move(hooks));
}

// ---------------------------------------------------------------- session

void Helper::registerDeviceToken()
{
    const QJsonValue stored = UserDefaults::standard().object(appDeviceTokenKey);
    if (!stored.isString())
        return;
    const QString token = stored.toString();
    Dispatch::global([token] {
        const UserRoutes route = UserRoutes::addDeviceToken({
            { QStringLiteral("OS"), QStringLiteral("ios") },
            { QStringLiteral("Token"), token },
        });
        requestModel<DeviceTokenModel>(
            route, QCoreApplication::instance(),
            [token](const AnyModel& model) {
                if (model.as<DeviceTokenModel>())
                    UserDefaults::standard().set(AppUser::deviceTokenKey, token);
            },
            [](const CustomAPIError&) {});
    });
}

void Helper::sessionTimeout()
{
    ViewController* top = ViewControllerExtensions::keyWindowTopMostViewController();
    if (isLoginScreen(top))
        return;
    if (collaborators().loginRootInstaller)
        collaborators().loginRootInstaller();
    AnalyticsManager::track(
        AnalyticsEvent::sessionTimeout, AnalyticsManager::userProperties().value_or(QVariantMap()));
    AppUser::shared().logout();
}

// ---------------------------------------------------------------- launch push

std::optional<qint64> Helper::integerValue(const QVariant& value)
{
    if (const std::optional<QString> text = textValue(value))
        return decimalText(*text);
    return numberValue(value);
}

LaunchPushResult Helper::parsePushPayload(const QVariantMap& payload)
{
    LaunchPushResult out;
    // Both read as a number or numeric text: the server sends either.
    const std::optional<qint64> tripId = integerValue(payload.value(QStringLiteral("TripId")));
    if (tripId && *tripId > 0)
        out.trip = TripModel::map(QJsonObject { { QStringLiteral("Id"), *tripId } });
    out.notificationType = integerValue(payload.value(QStringLiteral("NotificationType")));

    if (const std::optional<QString> isPassenger
        = textValue(payload.value(QStringLiteral("IsPassenger")))) {
        LaunchPushReservation r;
        r.isPassenger = textBoolean(*isPassenger);
        r.reservationId = numberValue(payload.value(QStringLiteral("ReservationId")));
        r.driverName = textValue(payload.value(QStringLiteral("DriverName")));
        r.driverImage = textValue(payload.value(QStringLiteral("DriverImage")));
        r.tripTypeId = numberValue(payload.value(QStringLiteral("TripTypeId")));
        r.tripCost = doubleValue(payload.value(QStringLiteral("RealCost")));
        r.couponValue = doubleValue(payload.value(QStringLiteral("CouponValue")));
        out.reservation = r;
    }
    return out;
}

// ---------------------------------------------------------------- configuration

std::optional<QString> Helper::infoPlistValue(const QString& key)
{
    std::optional<QString> v = AppConfig::current().value(key);
    if (!v || v->isEmpty())
        return std::nullopt;
    return v;
}

std::optional<QString> Helper::mapboxKey()
{
    return infoPlistValue(AppConfig::mapboxKey);
}

std::optional<QString> Helper::directionsKey()
{
    return infoPlistValue(AppConfig::mapsKey);
}

std::optional<QString> Helper::googleMapsKey()
{
    return infoPlistValue(AppConfig::googleMapsKey);
}

// ---------------------------------------------------------------- banners and text

void Helper::showMessageOnMain(const QString& title, const QString& body, ToastTheme theme)
{
    Dispatch::main([theme, title, body] { showBanner(theme, title, body); });
}

void Helper::showBanner(ToastTheme theme, const QString& title, const QString& body)
{
    showToast(theme, title, body);
}

AttributedText Helper::attributedText(const QString& text, const QString& highlight, qreal size)
{
    AttributedText out;
    out.text = text;
    const qsizetype at = highlight.isEmpty() ? -1 : text.indexOf(highlight);
    if (at < 0)
        return out;
    out.highlightStart = at;
    out.highlightLength = highlight.size();
    out.highlightColor = AppColors::main();
    out.highlightFont = AppFont::font(AppFont::Weight::bold, size);
    return out;
}

QString AttributedText::toHtml() const
{
    if (!hasHighlight())
        return text.toHtmlEscaped();
    const QString before = text.left(highlightStart).toHtmlEscaped();
    // The highlighted run (an amount with its currency, a unit) never breaks across lines.
    const QString part = text.mid(highlightStart, highlightLength)
                             .toHtmlEscaped()
                             .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    const QString after = text.mid(highlightStart + highlightLength).toHtmlEscaped();
    return before
        + QStringLiteral("<span style=\"color:%1; font-weight:bold; font-size:%2px;\">%3</span>")
              .arg(highlightColor.name(), QString::number(highlightFont.pixelSize()), part)
        + after;
}

// ---------------------------------------------------------------- openers

std::optional<QUrl> Helper::whatsAppUrl(const QString& number)
{
    QString digits;
    const QString trimmed = number.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c == u' ' || (c == u'+' && i == 0))
            continue;
        else
            return std::nullopt;
    }
    if (digits.isEmpty())
        return std::nullopt;
    return QUrl(QStringLiteral("https://wa.me/") + digits);
}

void Helper::openWhatsApp(const QString& text, ViewController* presenting)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (UrlOpener::canOpen(url)) {
        UrlOpener::open(url);
        return;
    }
    openWhatsAppNumber(text, presenting);
}

void Helper::openWhatsAppNumber(const QString& number, ViewController* presenting)
{
    const std::optional<QUrl> url = whatsAppUrl(number);
    if (!url) {
        // Never handed on as a link of its own: a server text that is no number opens
        // nothing. The text itself may be personal data and is not logged.
        qCInfo(helperLog) << "refused to open WhatsApp for a text that is no phone number";
        return;
    }
    if (UrlOpener::canOpen(*url) && UrlOpener::open(*url))
        return;
    if (presenting)
        showAlert(presenting, L(QStringLiteral("Alert")), L(QStringLiteral("install_whatsapp")));
}

std::optional<QUrl> Helper::phoneURL(const QString& number)
{
    QString compact;
    for (const QChar c : number) {
        // Blanks and the visual separators a written number carries.
        if (c.isSpace() || c == u'-' || c == u'(' || c == u')' || c == u'.')
            continue;
        if (!((c >= u'0' && c <= u'9') || (c == u'+' && compact.isEmpty())))
            return std::nullopt;
        compact.append(c);
    }
    if (compact.isEmpty() || compact == u"+")
        return std::nullopt;
    // "tel:" and the number as the path: with "tel://" QUrl reads the digits as a host
    // and rewrites them as an IPv4 address.
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(compact);
    return url;
}

void Helper::callPhone(const QString& number, ViewController* presenting)
{
    const bool canCall = collaborators().cellularCheck ? collaborators().cellularCheck() : true;
    if (!canCall) {
        if (presenting)
            presentAlert(presenting, L(QStringLiteral("Alert")),
                L(QStringLiteral("No SIM Inserted")),
                { AlertAction(L(QStringLiteral("OK")), AlertAction::Style::Destructive) });
        return;
    }
    if (const std::optional<QUrl> url = phoneURL(number);
        url && UrlOpener::canOpen(*url) && UrlOpener::open(*url))
        return;
    if (presenting)
        presentAlert(presenting, L(QStringLiteral("Alert")),
            L(QStringLiteral("Invalid phone number")), { AlertAction(L(QStringLiteral("OK"))) });
}

void Helper::sendMail(const QString& address)
{
    // One plain address only: no second recipient, header fields or encoded tricks.
    if (address.count(u'@') != 1)
        return;
    for (QChar c : address) {
        if (c == u'?' || c == u'&' || c == u',' || c == u'%' || c.isSpace())
            return;
    }
    const QUrl url(QStringLiteral("mailto:") + address, QUrl::StrictMode);
    if (UrlOpener::canOpen(url))
        UrlOpener::open(url);
}

void Helper::openURLString(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    UrlOpener::open(url);
}

QString Helper::formattedAddress(const Placemark& placemark)
{
    const QVariant lines
        = placemark.addressDictionary.value(QStringLiteral("FormattedAddressLines"));
    if (lines.typeId() != QMetaType::QVariantList)
        return {};
    QStringList parts;
    for (const QVariant& line : lines.toList()) {
        if (line.typeId() != QMetaType::QString)
            return {};
        parts.append(line.toString());
    }
    return parts.join(QStringLiteral(", "));
}

void Helper::reverseGeocode(Geocoder& geocoder, const Location& location, const QString& locale,
    std::function<void(const std::optional<QString>&, const std::optional<Placemark>&)> completion)
{
    geocoder.reverseGeocodeLocation(location, locale,
        [completion](const QList<Placemark>& placemarks, const std::optional<QString>&) {
            if (!completion)
                return;
            if (placemarks.isEmpty()) {
                completion(std::nullopt, std::nullopt);
                return;
            }
            const Placemark& first = placemarks.constFirst();
            completion(formattedAddress(first), first);
        });
}

void Helper::openMapLocationPicker(const std::optional<Location>& placeMark, LocationType type,
    bool isDetectingCurrentLocation, NavigationController* navigationController)
{
    if (!navigationController)
        return;
    ViewController* visible = navigationController->visibleViewController();
    QObject* delegate = dynamic_cast<ChooseLocationFromMapDelegate*>(visible) ? visible : nullptr;
    ViewController* picker = Screens::maps.mapLocationPicker
        ? Screens::maps.mapLocationPicker(placeMark, type, isDetectingCurrentLocation, delegate)
        : new PendingScreen(QString(), QColor(QStringLiteral("#3DA0D8")));
    navigationController->pushViewController(picker, true);
}

void Helper::presentPlaceAutocomplete(ViewController* caller)
{
    if (!caller)
        return;
    auto* screen = new PlaceAutocompleteViewController;
    screen->placeFields = PlacesClient::autocompleteFields;
    screen->primaryTextColor = Qt::black;
    screen->secondaryTextColor = QColor(QStringLiteral("#3DA0D8"));
    screen->placeholderText = L(QStringLiteral("Search"));
    screen->cancelText = L(QStringLiteral("Cancel"));
    screen->noResultsText = L(QStringLiteral("no_places_found"));
    if (dynamic_cast<PlaceAutocompleteDelegate*>(caller))
        screen->delegate = caller;
    screen->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->present(screen, true);
}

void Helper::openAppSettings()
{
    // The desktop has no settings page per app; the permission alert's "Settings"
    // action therefore only closes the alert.
}

void Helper::showPermissionAlert(const QString& message, ViewController* presenting)
{
    QPointer<ViewController> screen(presenting);
    Dispatch::main([screen, message] {
        if (!screen)
            return;
        presentAlert(screen, L(QStringLiteral("Alert")), message,
            {
                AlertAction(L(QStringLiteral("Settings")), AlertAction::Style::Default,
                    [] { openAppSettings(); }),
                AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Cancel),
            });
    });
}

void Helper::openDirectionsInMaps(const QString& name, double latitude, double longitude)
{
    // No Google Maps app on the desktop: the system maps' web form, in driving mode.
    QUrl url(QStringLiteral("https://maps.apple.com/"));
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("daddr"), coordinate(latitude) + u',' + coordinate(longitude));
    if (!name.isEmpty())
        query.addQueryItem(QStringLiteral("q"), name);
    query.addQueryItem(QStringLiteral("dirflg"), QStringLiteral("d"));
    url.setQuery(query);
    UrlOpener::open(url);
}

void Helper::openRouteInMaps(
    double startLatitude, double startLongitude, double endLatitude, double endLongitude)
{
    const QUrl google(QStringLiteral("comgooglemaps://?saddr=") + coordinate(startLatitude) + u','
        + coordinate(startLongitude) + QStringLiteral("&daddr=") + coordinate(endLatitude) + u','
        + coordinate(endLongitude) + QStringLiteral("&directionsmode=driving"));
    if (UrlOpener::canOpenApp(google)) {
        UrlOpener::openApp(google);
        return;
    }
    QUrl url(QStringLiteral("https://maps.apple.com/"));
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("saddr"), coordinate(startLatitude) + u',' + coordinate(startLongitude));
    query.addQueryItem(
        QStringLiteral("daddr"), coordinate(endLatitude) + u',' + coordinate(endLongitude));
    query.addQueryItem(QStringLiteral("dirflg"), QStringLiteral("d"));
    url.setQuery(query);
    UrlOpener::open(url);
}

// ---------------------------------------------------------------- image files

bool Helper::saveImageToCache(const QByteArray& data, const QString& fileName, DirectoryType folder)
{
    return SingletonFileManager::shared().saveFile(data, fileName, folder).has_value();
}

std::optional<QImage> Helper::loadCachedImage(const QString& fileName, DirectoryType folder)
{
    const std::optional<QUrl> url = SingletonFileManager::shared().fileURL(fileName, folder);
    if (!url)
        return std::nullopt;
    QImage image;
    if (!image.load(url->toLocalFile()))
        return std::nullopt;
    return image;
}

// ---------------------------------------------------------------- collaborators

void Helper::setLoginRootInstaller(std::function<void()> installer)
{
    collaborators().loginRootInstaller = std::move(installer);
}

void Helper::setLoginScreenMatcher(std::function<bool(const ViewController*)> matcher)
{
    collaborators().loginScreenMatcher = std::move(matcher);
}

void Helper::setCellularCheck(std::function<bool()> check)
{
    collaborators().cellularCheck = std::move(check);
}
