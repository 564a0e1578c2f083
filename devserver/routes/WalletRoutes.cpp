/*
 * Serves the wallet part of a demo API: paged movements, referral exchange, bank and phone
 * payouts, card checkouts, coupons and charging cards. Handlers check their input first and answer
 * a numbered DevApi::error, and only after that change the shared DevState. Money moves through
 * state.wallet.appendTransaction with a signed amount, positive for credits and negative for
 * debits, and several handlers send the resulting row back. Two flows span several calls: a phone
 * payout is requested and then confirmed with a code, and a checkout is opened and then polled or
 * cancelled. The helpers at the top look up the sample metadata and translate movement texts.
 */
#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace {

// Used both for the start index and for the length of a page, so the two cannot drift apart.
constexpr int transactionsPerPage = 30;
// Shared by the top-up coupon and the coupon check, so an unknown code reads the same on both
// routes.
constexpr int invalidCouponCode = 47;
// What the top-up coupon credits, as its movement's reason.
const QString couponReason
    = QStringLiteral("20.00 SAR credited to your wallet by the coupon WALLET20");
// The one SMS code the demo accepts; no real code is ever sent.
const QString demoSmsCode = QStringLiteral("1234");
// 300 seconds; the comparison is strict, so a code sent at exactly 300 whole seconds still passes.
constexpr qint64 payoutCodeLifetimeSeconds = 5 * 60;

// The demo coupons of the coupon check; the code is matched exactly as sent.
std::optional<QJsonObject> demoCoupon(const QString& code)
{
    // The record repeats the code and tells a percentage from a fixed value through IsPercentage:
    // here 10 percent, below a flat 15.
    if (code == u"TAVRO10") {
        return QJsonObject { { "Id", 1 }, { "Coupon", code }, { "IsPercentage", true },
            { "CouponValue", 10 }, { "Status", true }, { "ChargeType", 1 },
            { "ExpirationDate", "2027-12-31T23:59:59" } };
    }
    if (code == u"SAVE15") {
        return QJsonObject { { "Id", 2 }, { "Coupon", code }, { "IsPercentage", false },
            { "CouponValue", 15 }, { "Status", true }, { "ChargeType", 2 },
            { "ExpirationDate", "2027-12-31T23:59:59" } };
    }
    // The caller turns the empty result into the invalid coupon error.
    return std::nullopt; // "OLD5" has expired and answers like an unknown code
}

// The payment way of the sample metadata with that id, when it has an identifier.
bool isGatewayWay(const DevApi& api, qint64 wayId)
{
    // The metadata is looked up and parsed on every call, so nothing here has to be kept in step
    // with it.
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return false;
    const QJsonArray ways = QJsonDocument::fromJson(*meta)
                                .object()
                                .value("model")
                                .toObject()
                                .value("paymentWays")
                                .toArray();
    // Both conditions must hold on the same entry. A way whose id matches but whose
    // PaymentIdentifier is missing or empty does not count, so no checkout can be opened for it.
    for (const QJsonValue& way : ways) {
        const QJsonObject record = way.toObject();
        if (record.value("Id").toInteger() == wayId
            && !record.value("PaymentIdentifier").toString().isEmpty())
            return true;
    }
    return false;
}

// The first referral rules of the sample metadata.
QJsonObject referralSettings(const DevApi& api)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return {};
    // Each missing step yields an empty value instead of failing: an absent or empty
    // ReferralSettings array ends as an empty object. The exchange route then reads a unit of 0
    // and refuses.
    return QJsonDocument::fromJson(*meta)
        .object()
        .value("model")
        .toObject()
        .value("ReferralSettings")
        .toArray()
        .at(0)
        .toObject();
}

// A movement's texts in the language the request asks for first ("Accept-Language"), as a
// server that keeps its reasons in both languages answers them.
QJsonObject inLanguageOf(const DevCall& call, QJsonObject row)
{
    // Only the start of the header counts; quality weights are not read. "ar-SA,en;q=0.8" gets
    // Arabic, while "en,ar;q=0.9" leaves the row as it was stored.
    if (!call.request.header("Accept-Language").trimmed().toLower().startsWith("ar"))
        return row;
    // The keys must equal the reasons passed to appendTransaction letter for letter; a reason
    // reworded there but not here would stay in English. Being local, the table is built on the
    // first call that needs it, when couponReason already exists.
    static const QHash<QString, QString> arabic {
        { QStringLiteral("Trip payment"), QStringLiteral("دفع رحلة") },
        { QStringLiteral("Trip refund"), QStringLiteral("استرداد رحلة") },
        { QStringLiteral("Wallet top-up"), QStringLiteral("شحن المحفظة") },
        { QStringLiteral("Bank withdrawal"), QStringLiteral("سحب إلى الحساب البنكي") },
        { QStringLiteral("Charging card"), QStringLiteral("بطاقة شحن") },
        { QStringLiteral("Referral points"), QStringLiteral("نقاط الإحالة") },
        { QStringLiteral("STC Pay payout"), QStringLiteral("تحويل إلى STC Pay") },
        { couponReason, QStringLiteral("أضيف 20.00 ريال إلى محفظتك بالقسيمة WALLET20") },
    };
    // The row is a copy, so the ledger keeps its one wording and the same movement can be answered
    // in either language. Texts without an entry in the table pass through unchanged.
    for (const char* key : { "Reason", "Description" }) {
        const QString text = row.value(QLatin1String(key)).toString();
        if (arabic.contains(text))
            row.insert(QLatin1String(key), arabic.value(text));
    }
    return row;
}

} // namespace

// Registers the wallet handlers on the given api. The lambdas capture api and its state by
// reference and run later, so both must outlive the registered routes. Handlers that work on a
// user's data dereference call.userId, which must therefore be set before they run.
void addWalletRoutes(DevApi& api)
{
    DevState& state = api.devState();

    // The metadata as stored, with each payment way's logo at an address this server
    // serves ("payment-<name>.svg" in the files).
    api.add("GET", "MetaData/GetAll", [&api](DevCall& call) {
        // Without the fixture the reply is still a well-formed envelope, with an empty paymentWays
        // list.
        QJsonObject envelope
            = QJsonDocument::fromJson(api.fixture(QStringLiteral("MetaData/GetAll")).value_or("{}"))
                  .object();
        QJsonObject model = envelope.value("model").toObject();
        QJsonArray ways = model.value("paymentWays").toArray();
        // The logo address reuses the host the client itself called, including any port, so it can
        // be reached from wherever the client runs.
        QString host = QString::fromUtf8(call.request.header("Host"));
        if (host.isEmpty())
            host = QStringLiteral("127.0.0.1");
        for (QJsonValueRef entry : ways) {
            QJsonObject way = entry.toObject();
            const QString image = way.value("Image").toString();
            if (!image.startsWith(QLatin1String("https://cdn.tavro.example/payments/")))
                continue;
            // Keeps the file name up to its first dot: visa.png gives "visa", and the logo becomes
            // payment-visa.svg. Images stored elsewhere were skipped above and keep their address.
            const QString name = QUrl(image).fileName().section(u'.', 0, 0);
            way.insert("Image", QStringLiteral("http://%1/files/payment-%2.svg").arg(host, name));
            // The JSON values are copies, so each level has to be written back: the way into the
            // array, the array into model, and model into the envelope. Leaving one step out would
            // lose the new logos.
            entry = way;
        }
        model.insert("paymentWays", ways);
        envelope.insert("model", model);
        return DevReply { .status = 200,
            .body = QJsonDocument(envelope).toJson(QJsonDocument::Compact) };
    });

    // Every wallet route reads the bearer's own ledger; no user id is taken from the request.
    api.add("GET", "GetAllTransactions", [&state](DevCall& call) {
        // The flag tells a missing or non-numeric Page from a real 0, which is the first page.
        bool ok = false;
        const int page = call.query.queryItemValue("Page").toInt(&ok);
        if (!ok || page < 0)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        QList<QJsonObject> rows = state.wallet.ledger(*call.userId);
        // Reverses the local list only; the stored ledger keeps its order.
        std::reverse(rows.begin(), rows.end()); // newest first
        QJsonArray pageRows;
        // With 65 movements, page 0 holds 30, page 2 starts at index 60 and holds 5, and page 3 is
        // an empty list rather than an error. The index is widened before multiplying so that a
        // huge page number does not overflow int.
        for (qsizetype i = qsizetype(page) * transactionsPerPage;
             i < rows.size() && pageRows.size() < transactionsPerPage; ++i)
            pageRows.append(inLanguageOf(call, rows.at(i)));
        return DevApi::model(QJsonObject {
            { "Transactions", pageRows },
            { "TotalAmount", state.wallet.balance(*call.userId) },
        });
    });

    // Whole exchange units of the bearer's points become wallet money at the metadata's rate.
    api.add("GET", "WithdrawReferralPoints", [&state, &api](DevCall& call) {
        const std::optional<DevUser> user = state.accounts.user(*call.userId);
        const QJsonObject settings = referralSettings(api);
        const qint64 unit = settings.value("ExchangePoint").toInteger();
        const double rate = settings.value("ExchangeRate").toDouble();
        const qint64 points = user ? user->profile.value("ReferralPoints").toInteger() : 0;
        // The unit check also guards the division below against zero, which is what missing
        // settings would give.
        if (!user || unit <= 0 || points < unit)
            return DevApi::error(400, 103, QStringLiteral("Invalid_Withdraw_Referral_Points"));
        // Integer division drops the remainder, which stays with the user. With a unit of 100, a
        // rate of 5 and 250 points, 2 units are exchanged, 50 points remain and 10 is credited.
        const qint64 units = points / unit;
        DevUser updated = *user;
        updated.profile.insert("ReferralPoints", points - units * unit);
        // The profile was changed on a copy, so it has to be stored again; otherwise the same
        // points could be exchanged repeatedly.
        state.accounts.addUser(updated);
        return DevApi::model(inLanguageOf(call,
            state.wallet.appendTransaction(
                *call.userId, double(units) * rate, QStringLiteral("Referral points"), 7)));
    });

    api.add("GET", "getBanks", [](DevCall&) {
        const struct {
            const char* en;
            const char* ar;
        } banks[] = {
            { "Al Rajhi Bank", "مصرف الراجحي" },
            { "Saudi National Bank", "البنك الأهلي السعودي" },
            { "Riyad Bank", "بنك الرياض" },
            { "Alinma Bank", "مصرف الإنماء" },
            { "Saudi Awwal Bank", "البنك السعودي الأول" },
        };
        QJsonArray list;
        int id = 0;
        // Ids follow the position in the table, from 1 to 5. Reordering the banks would change
        // what a BankId already saved in a profile refers to.
        for (const auto& bank : banks) {
            list.append(QJsonObject { { "Id", ++id }, { "Name", QString::fromUtf8(bank.en) },
                { "NameLT", QString::fromUtf8(bank.ar) } });
        }
        return DevApi::model(list);
    });

    api.add("POST", "AddWithdrawalRequest", [&state](DevCall& call) {
        const QJsonValue bank = call.body.value("BankId");
        const QJsonValue amount = call.body.value("Amount");
        const QJsonValue account = call.body.value("AccountNumber");
        // Numbers sent as strings are refused, and so is an account number sent as a JSON number,
        // which could not hold 22 digits exactly.
        if (!bank.isDouble() || !amount.isDouble() || !account.isString())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // The order of the checks below decides which error a client sees when several apply: a
        // waiting request comes first, then the minimum, the account number and last the balance.
        const double sar = amount.toDouble();
        const QString number = account.toString();
        static const QRegularExpression latin(QStringLiteral("^[0-9]{22}$"));
        static const QRegularExpression arabic(QStringLiteral("[\\x{0660}-\\x{0669}]"));
        // One request at a time: a waiting one blocks any other.
        if (state.wallet.pendingWithdrawals.contains(*call.userId))
            return DevApi::error(400, 121, QStringLiteral("user_Has_Pending_Withdrawal_Request"));
        if (sar < 50)
            return DevApi::error(400, 76, QStringLiteral("Amount_less_than_50"));
        // Runs before the general pattern, which would refuse these digits too but with the less
        // helpful error. One Arabic-Indic digit among 22 answers 80; 21 Latin digits answer 79.
        if (number.contains(arabic))
            return DevApi::error(
                400, 80, QStringLiteral("Invalid_Arabic_Account_Number_enter_english"));
        if (!latin.match(number).hasMatch())
            return DevApi::error(400, 79, QStringLiteral("Invalid_Account_Number"));
        // An amount equal to the balance is allowed and empties the wallet.
        if (sar > state.wallet.balance(*call.userId))
            return DevApi::error(
                400, 106, QStringLiteral("Your_balance_lessthan_The_RequestedAmount"));
        // Set only once all checks have passed, so a refused request does not block the next try.
        state.wallet.pendingWithdrawals.insert(*call.userId);
        // The money leaves the balance at the time of the request, and the row's id and date also
        // serve as those of the request.
        const QJsonObject row = state.wallet.appendTransaction(
            *call.userId, -sar, QStringLiteral("Bank withdrawal"), 6);
        const QString iban = QStringLiteral("SA") + number;
        // The bank details are kept in the profile as well, with the number in its full form of SA
        // plus 22 digits.
        if (std::optional<DevUser> user = state.accounts.user(*call.userId)) {
            user->profile.insert("IbanNumber", iban);
            user->profile.insert("BankId", bank.toInteger());
            state.accounts.addUser(*user);
        }
        return DevApi::model(QJsonObject {
            { "Id", row.value("Id") },
            { "UserId", *call.userId },
            { "AccountNumber", iban },
            { "Amount", qint64(sar) },
            { "BankId", bank.toInteger() },
            { "CreationDate", row.value("TransactionDate") },
        });
    });

    api.add("POST", "WithdrawalRequestToSTCWallet", [&state](DevCall& call) {
        const QJsonValue amount = call.body.value("Amount");
        const QJsonValue phone = call.body.value("PhoneNumber");
        // Accepts whole numbers only: 20 and 20.0 pass, while 20.5 differs from its integer
        // reading and leaves the value empty.
        const std::optional<qint64> whole
            = amount.isDouble() && amount.toDouble() == double(amount.toInteger())
            ? std::optional<qint64>(amount.toInteger())
            : std::nullopt;
        if (!whole || *whole < 1 || !phone.isString() || phone.toString().isEmpty())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // Nothing is debited here; the movement is written when the code is confirmed.
        if (double(*whole) > state.wallet.balance(*call.userId))
            return DevApi::error(
                400, 106, QStringLiteral("Your_balance_lessthan_The_RequestedAmount"));
        // A new request replaces the open one.
        state.wallet.openPayouts.insert(*call.userId,
            DevWallet::Payout { *whole, phone.toString(), QDateTime::currentDateTimeUtc() });
        qInfo("payout: code sent");
        return DevApi::model(true);
    });

    // A code confirms only the bearer's own open payout.
    api.add("GET", "VerifyPaymentPhoneNumber", [&state](DevCall& call) {
        const QString code = call.query.queryItemValue("vcode", QUrl::FullyDecoded);
        const auto open = state.wallet.openPayouts.find(*call.userId);
        // A wrong code leaves the payout open, so the user can try again. This check precedes the
        // age check, so a wrong code answers 101 even when it comes late.
        if (open == state.wallet.openPayouts.end() || code != demoSmsCode)
            return DevApi::error(400, 101, QStringLiteral("Invalid verification code"));
        if (open->requestedAt.secsTo(QDateTime::currentDateTimeUtc()) > payoutCodeLifetimeSeconds)
            return DevApi::error(400, 102, QStringLiteral("Verification code expired"));
        state.wallet.appendTransaction(
            *call.userId, -double(open->amount), QStringLiteral("STC Pay payout"), 6);
        // Removing the payout makes the code single-use: sending it again finds nothing open and
        // cannot debit twice.
        state.wallet.openPayouts.erase(open);
        return DevApi::model(true);
    });

    // Checkouts belong to the bearer who opened them; another user's id reads as unknown.
    api.add("GET", "PayForTavro", [&state, &api](DevCall& call) {
        bool amountOk = false;
        bool wayOk = false;
        const double amount = call.query.queryItemValue("Amount").toDouble(&amountOk);
        const qint64 way = call.query.queryItemValue("PaymentWayId").toLongLong(&wayOk);
        if (!amountOk || !wayOk || amount < 5 || !isGatewayWay(api, way))
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // Two 64-bit random numbers in hex, each padded to 16 digits, give an id of always 32
        // characters. Without the padding a small number such as 255 would add only "ff".
        const QString id = QString::fromLatin1(
            QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0')
            + QByteArray::number(QRandomGenerator::system()->generate64(), 16)
                  .rightJustified(16, '0'));
        // Opening a checkout only records who pays, how much and which way; the wallet is credited
        // later, by the status route.
        DevWallet::Checkout checkout;
        checkout.userId = *call.userId;
        checkout.amount = amount;
        checkout.paymentWayId = way;
        state.wallet.checkouts.insert(id, checkout);
        return DevApi::model(id);
    });

    api.add("GET", "CheckForPayementStatus", [&state](DevCall& call) {
        const QString id = call.query.queryItemValue("CheckoutID", QUrl::FullyDecoded);
        const auto found = state.wallet.checkouts.find(id);
        if (found == state.wallet.checkouts.end() || found->userId != *call.userId)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // Clients may ask for the status repeatedly, so the first answer after payment credits the
        // wallet and sets the flag. Later ones return true without another movement.
        if (found->status == u"paid") {
            if (!found->credited) {
                found->credited = true;
                state.wallet.appendTransaction(
                    found->userId, found->amount, QStringLiteral("Wallet top-up"), 1);
            }
            return DevApi::model(true);
        }
        // False means the payment is over without success, whereas a checkout in any other state
        // answers with error 72, so the client knows to ask again.
        if (found->status == u"declined" || found->status == u"cancelled")
            return DevApi::model(false);
        return DevApi::error(400, 72, QStringLiteral("Payment is still pending"));
    });

    api.add("POST", "CancelPayementOperation", [&state](DevCall& call) {
        const QString id = call.body.value("CheckoutID").toString();
        const auto found = state.wallet.checkouts.find(id);
        if (found == state.wallet.checkouts.end() || found->userId != *call.userId)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // Only an unfinished checkout can be cancelled. One that is paid, declined or already
        // cancelled keeps its status and answers false, so a paid top-up can still be credited.
        if (found->status != u"open" && found->status != u"challenge")
            return DevApi::model(false);
        found->status = QStringLiteral("cancelled");
        return DevApi::model(true);
    });

    // Top-up coupons and prepaid charging cards, matched exactly as sent.
    api.add("GET", "AddCoupon", [&state](DevCall& call) {
        const QString code = call.query.queryItemValue("Coupon", QUrl::FullyDecoded);
        if (code != u"WALLET20")
            return DevApi::error(400, invalidCouponCode, QStringLiteral("Invalid coupon"));
        // Tracked per user: each user can redeem the coupon once, regardless of what others did.
        if (state.wallet.couponUsers.contains(*call.userId))
            return DevApi::error(400, 46, QStringLiteral("Coupon already used"));
        state.wallet.couponUsers.insert(*call.userId);
        return DevApi::model(
            inLanguageOf(call, state.wallet.appendTransaction(*call.userId, 20, couponReason, 8)));
    });

    api.add("GET", "AddTransaction", [&state](DevCall& call) {
        const QString number = call.query.queryItemValue("CardNumber", QUrl::FullyDecoded);
        const QHash<QString, double> cards {
            { QStringLiteral("123456789012"), 50 },
            { QStringLiteral("210987654321"), 100 },
        };
        // A used card answers exactly like an unknown one. Unlike the coupon, a card is spent for
        // everyone, because the set holds card numbers and not users.
        if (!cards.contains(number) || state.wallet.usedChargingCards.contains(number))
            return DevApi::error(400, 24, QStringLiteral("Invalid charging card"));
        // Marked as used before the credit is written, so a second call with this number is
        // refused.
        state.wallet.usedChargingCards.insert(number);
        return DevApi::model(inLanguageOf(call,
            state.wallet.appendTransaction(
                *call.userId, cards.value(number), QStringLiteral("Charging card"), 1)));
    });

    // Only looks the coupon up; nothing is credited or marked as used, so the same code can be
    // checked any number of times. The top-up coupon is not known here, nor are these codes
    // accepted by AddCoupon.
    api.add("GET", "CheckTavroCoupon", [](DevCall& call) {
        const QString code = call.query.queryItemValue("Coupon", QUrl::FullyDecoded);
        if (const std::optional<QJsonObject> coupon = demoCoupon(code))
            return DevApi::model(*coupon);
        return DevApi::error(400, invalidCouponCode, QStringLiteral("Invalid coupon"));
    });
}
