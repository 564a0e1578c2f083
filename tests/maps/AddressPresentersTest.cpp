/*
 * Drives the address list presenter and the address saving presenter against a scripted local
 * server, and compares the ordered log of callbacks they make on one recording delegate. A server
 * test starts a request, waits until the log has reached a given length, then checks the log, the
 * presenter's rows and the requests received. The log keeps growing until it is cleared, so it is
 * cleared before each further action whose reports are counted. The caption test needs no server
 * and fills the presenter directly.
 */
#include "app/Helper.h"
#include "app/core/LoaderErrorDelegate.h"
#include "maps/AddressesPresenter.h"
#include "maps/LocationTableViewCell.h"
#include "maps/core/AddAddressPresenter.h"
#include "maps/core/UserAddressRequestModel.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

namespace {

AddressModel withId(qint64 id)
{
    AddressModel a;
    a.id = id;
    return a;
}

// Takes optionals so that an absent text can be told from an empty one; the captions test depends
// on that difference.
AddressModel texts(std::optional<QString> title, std::optional<QString> address,
    std::optional<QString> description)
{
    AddressModel a;
    a.title = title;
    a.address = address;
    a.description = description;
    return a;
}

// A screen that records what its presenter tells it, in order.
class RecordingView : public QObject,
                      public AddressesPresenterDelegate,
                      public AddAddressPresenterDelegate,
                      public LoaderErrorDelegate {
public:
    // One entry per callback, in call order. Comparing the whole list makes a swapped report fail
    // a test as well as a lost one.
    QStringList heard;
    void showLoader() override { heard << "showLoader"; }
    void dismissLoader() override { heard << "dismissLoader"; }
    void didLoadAddresses(int count) override { heard << QStringLiteral("loaded %1").arg(count); }
    void didDeleteAddress(int index) override { heard << QStringLiteral("deleted %1").arg(index); }
    void confirmAddressDeletion(int index) override
    {
        heard << QStringLiteral("confirm %1").arg(index);
    }
    void editAddress(const AddressModel&) override { heard << "edit"; }
    void showApiError(const CustomAPIError& error) override
    {
        heard << QStringLiteral("error %1").arg(error.rawValue());
    }
    void addressSaved() override { heard << "saved"; }
};

struct AddressPresentersTest : AppDelegateFixture {
    RecordingView view;
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // User 1 is also the owner whose addresses the save test reads back from the server state.
        storeSession(1, UserType::passenger);
        Helper::requestKey();
    }
    // Waits for at least this many reports, not exactly this many. A test that expects no further
    // report also waits for the server to go idle before it compares.
    bool settled(int reports)
    {
        return waitFor([&] { return view.heard.size() >= reports; });
    }
};

TEST_F(AddressPresentersTest, LoadingTheList)
{
    AddressesPresenter presenter(&view);
    presenter.requestAddresses(0);
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(view.heard, (QStringList { "showLoader", "dismissLoader", "loaded 3" }));
    EXPECT_EQ(presenter.addresses().size(), 3);
    // The screen tests wait for this same value to know that the first load has finished.
    EXPECT_EQ(presenter.page, 1);

    struct Case {
        const char* body;
        QStringList heard;
        int left;
    };
    // An empty array is a real answer: it empties the list and is reported as a count of 0. A null
    // model in a 200 reply, with or without an error object, only closes the loader and leaves the
    // rows alone.
    for (const Case& c :
        { Case { R"({"model":[]})", { "showLoader", "dismissLoader", "loaded 0" }, 0 },
            Case { R"({"model":null})", { "showLoader", "dismissLoader" }, 3 },
            Case { R"({"model":null,"errors":{"Code":1002}})", { "showLoader", "dismissLoader" },
                3 } }) {
        SCOPED_TRACE(c.body);
        // Three blank rows are put back in each round, so the final size tells a replaced list (0)
        // from an untouched one (3).
        presenter.setAddresses(QList<AddressModel>(3));
        view.heard.clear();
        server.scriptNext("getUserAddresses", DevReply { 200, c.body });
        presenter.requestAddresses(0);
        ASSERT_TRUE(settled(2));
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(view.heard, c.heard);
        EXPECT_EQ(presenter.addresses().size(), c.left);
    }

    view.heard.clear();
    // The same code inside a 200 reply was not reported above; with a 400 status it reaches the
    // delegate, after the loader is dismissed.
    server.scriptNext("getUserAddresses", DevServer::errorReply(400, 1002));
    presenter.requestAddresses(0);
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(view.heard, (QStringList { "showLoader", "dismissLoader", "error 1002" }));
}

TEST_F(AddressPresentersTest, DeletingRemovesTheAddressThatWasSent)
{
    AddressesPresenter presenter(&view);
    presenter.requestAddresses(0);
    ASSERT_TRUE(settled(3));
    view.heard.clear();
    server.clearRequests();
    presenter.deleteAddress(302, 1);
    // The list changes while the request runs: a new row comes first.
    QList<AddressModel> changed = presenter.addresses();
    changed.prepend(withId(900));
    presenter.setAddresses(changed);
    ASSERT_TRUE(settled(3));
    // The rows 301, 302, 303 became 900, 301, 302, 303, so the reported row is 2, where id 302 now
    // stands, and not the 1 passed in. Removing by the old index would have dropped 301.
    EXPECT_EQ(view.heard, (QStringList { "showLoader", "dismissLoader", "deleted 2" }));
    QList<qint64> ids;
    for (const AddressModel& a : presenter.addresses())
        ids << a.id.value_or(-1);
    EXPECT_EQ(ids, (QList<qint64> { 900, 301, 303 }));

    const QList<DevRequest> sent = server.requestsTo("/api/deleteUserAddress");
    ASSERT_EQ(sent.size(), 1);
    // The delete is a GET with the id in the query and no body, yet it still carries the JSON
    // content type and the session headers.
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query, "Id=302");
    EXPECT_TRUE(sent[0].body.isEmpty());
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_FALSE(sent[0].header("tavro-key").isEmpty());
    EXPECT_TRUE(sent[0].header("Authorization").startsWith("Bearer "));

    // A reply without a record keeps the row; an id no longer listed removes nothing.
    view.heard.clear();
    server.scriptNext("deleteUserAddress", DevReply { 200, R"({"model":null})" });
    presenter.deleteAddress(301, 1);
    ASSERT_TRUE(settled(2));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(presenter.addresses().size(), 3);
    view.heard.clear();
    server.scriptNext("deleteUserAddress", DevServer::modelReply(QJsonObject { { "Id", 777 } }));
    // Row 0 exists here, so the unchanged list shows that the index is no fallback when the id is
    // not found.
    presenter.deleteAddress(777, 0);
    ASSERT_TRUE(settled(2));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(view.heard, (QStringList { "showLoader", "dismissLoader" }));
    EXPECT_EQ(presenter.addresses().size(), 3);
}

TEST_F(AddressPresentersTest, AReplyAfterThePresenterIsGoneDoesNothing)
{
    // Created with new so that it can be destroyed while the reply is held back for 150 ms. The
    // view outlives it and would record a late callback.
    auto* presenter = new AddressesPresenter(&view);
    server.scriptNext(
        "getUserAddresses", DevReply { .status = 200, .body = R"({"model":[]})", .delayMs = 150 });
    presenter->requestAddresses(0);
    delete presenter;
    ASSERT_TRUE(server.waitIdle());
    // Not even dismissLoader is heard, so a view that outlives its presenter cannot count on it to
    // close the loader.
    EXPECT_EQ(view.heard, QStringList { "showLoader" });
}

TEST_F(AddressPresentersTest, SavingSendsTheBodyCamelCase)
{
    AddAddressPresenter presenter(&view);
    AddressModel fresh
        = texts(QStringLiteral("Office"), QStringLiteral("Building 9"), QStringLiteral("العليا"));
    // The body below has isEnabled true in spite of this, so the value is not taken from the
    // model.
    fresh.isEnabled = false;
    fresh.latitude = 24.7;
    fresh.longitude = 46.68;
    const QJsonObject body = UserAddressRequestModel::from(fresh).toJson();
    EXPECT_EQ(body,
        (QJsonObject { { "description", "العليا" }, { "isEnabled", true },
            { "address", "Building 9" }, { "title", "Office" }, { "latitude", 24.7 },
            { "longitude", 46.68 } }))
        << "no id, no null, always enabled";
    presenter.saveAddress(body.toVariantMap());
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(view.heard, (QStringList { "showLoader", "dismissLoader", "saved" }));
    const QList<DevRequest> sent = server.requestsTo("/api/addOrUpdateUserAddress");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "POST");
    // Parsed before the comparison, so key order and spacing in the sent bytes do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(sent[0].body).object(), body);
    // Three addresses were there and one was added. The edit below must leave the count at four.
    EXPECT_EQ(server.state().addresses.of(1).size(), 4);

    // Read back from the server's record, so this model has an id. The id in the body is what
    // makes the save change record 301 instead of adding a fifth.
    AddressModel edited = AddressModel::fromJson(server.state().addresses.of(1).first()).value();
    edited.title = QStringLiteral("Home 2");
    const QJsonObject editBody = UserAddressRequestModel::from(edited).toJson();
    EXPECT_EQ(editBody.value("id"), QJsonValue(301));
    view.heard.clear();
    presenter.saveAddress(editBody.toVariantMap());
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(server.state().addresses.of(1).first().value("Title"), QJsonValue("Home 2"));
    EXPECT_EQ(server.state().addresses.of(1).size(), 4);

    view.heard.clear();
    // An empty body ends as error 500 in the presenter's reports; the form's own checks are made
    // earlier, in AddAddressVC::validateAddressForm.
    presenter.saveAddress({});
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(view.heard.last(), QStringLiteral("error 500"));
}

TEST(AddressCells, Captions)
{
    RecordingView view;
    AddressesPresenter presenter(&view);
    // The caption falls back to the description only when the address is absent: row 1 has an
    // empty address and shows an empty caption, row 2 has none and shows D.
    presenter.setAddresses({ texts("T", "A", "D"), texts("T", QString(), "D"),
        texts(std::nullopt, std::nullopt, "D"), AddressModel {} });
    const QStringList expected { "T|A", "T|", "|D", "|" };
    for (int i = 0; i < 4; ++i) {
        LocationTableViewCell cell;
        presenter.configureCell(&cell, i);
        EXPECT_EQ(cell.addressTitleLabel()->text() + "|" + cell.addressCaptionLabel()->text(),
            expected[i]);
    }
    LocationTableViewCell outside;
    outside.addressTitleLabel()->setText("x");
    // Index 4 is one past the last row. The preset text shows that the title is left as it was,
    // not cleared.
    presenter.configureCell(&outside, 4);
    EXPECT_EQ(outside.addressTitleLabel()->text(), QStringLiteral("x"));
}

} // namespace
