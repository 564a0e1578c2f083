/*
 * Drives the verification list, the identity upload screen and the verification cards with
 * simulated taps against a local test server, then checks the requests sent, the banners shown and
 * the shared AppUser record. A test first signs sample user 1 in through signInWith and then opens
 * a screen, because the screens take their state from that record. Photos are encoded in the
 * background, so the upload tests wait for encoded() before a tap on send is meant to succeed.
 * UploadTest builds on the first fixture and starts with the upload form open.
 */
#include "tests/auth/AuthFixture.h"
#include "tests/support/UserTaps.h"

#include "app/core/AppConstants.h"
#include "app/core/UrlOpener.h"
#include "auth/AccountVerificationView.h"
#include "auth/ConfirmationCodePopupVC.h"
#include "auth/EmptyView.h"
#include "auth/UploadIdentityVC.h"
#include "auth/UploadImageIdentityPresenter.h"
#include "auth/VerificationMethodView.h"
#include "auth/VerifyTableViewCell.h"
#include "auth/VerifyUserPresenter.h"
#include "auth/VerifyUserVC.h"
#include "net/CustomAPIError.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include "ui/UploadImageView.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct AccountVerificationTest : AuthFixture {
    // Signs sample user 1 in with her record changed; keys in removed are dropped.
    void signInWith(const QJsonObject& changes, const QStringList& removed = {})
    {
        // The reset comes before everything else, so a test can call this once per case without
        // carrying over the changes of the case before.
        server.reset();
        storeSession(1, UserType::passenger);
        // This copy is taken before the server's record changes, so the same changes are merged
        // into it by hand below.
        QJsonObject json = server.state().accounts.userJson(1);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            json.insert(it.key(), it.value());
        for (const QString& key : removed)
            json.remove(key);
        // Only the changes reach the server. Keys in removed are missing from the app's record
        // alone, and the server's record keeps them.
        server.state().accounts.updateProfile(1, changes);
        // A change with the wrong JSON type makes fromJson refuse the whole record, and the test
        // would then run without a user. Keep the types in changes exact.
        AppUser::shared().setUserData(UserModel::fromJson(json));
    }
    VerifyUserVC* openList()
    {
        // The login screen is opened first to provide the navigation stack that the list is pushed
        // on.
        openLogin();
        auto* list = new VerifyUserVC(QStringLiteral("verifications"), AppColors::main());
        navigation()->pushViewController(list, false);
        // The result is not used: the call is there to have the view built, so that rows and
        // header can be read straight away.
        list->view();
        return list;
    }
    // True only when the mark has replaced the button. A row with both or neither gives false, so
    // a false result alone does not prove that the button is there. isHidden reads the widget's
    // own flag and, unlike isVisible, does not depend on its parents being on screen.
    static bool showsMark(const VerifyTableViewCell* row)
    {
        return !row->verfiyImage->isHidden() && row->verfiyButton->isHidden();
    }
};

} // namespace

TEST_F(AccountVerificationTest, RowsFollowTheCurrentUser)
{
    // The identity mark needs both flags: IdentityNumberVerified without
    // IsIdentityCardPhotoUploaded gives none in the second case, and the two together give it in
    // the third. A missing EmailVerified counts as unverified. In the last case the phone stays
    // verified without a number, and its text is just the space that joins key and number.
    const struct {
        QJsonObject changes;
        QStringList removed;
        bool email, phone, identity;
        QString phoneText;
    } cases[] = {
        { { { "EmailVerified", true }, { "Verified", false } }, {}, true, false, false,
            "+966 501234567" },
        { { { "IdentityNumberVerified", true } }, { "IsIdentityCardPhotoUploaded" }, true, true,
            false, "+966 501234567" },
        { { { "IdentityNumberVerified", true }, { "IsIdentityCardPhotoUploaded", true } },
            { "EmailVerified" }, false, true, true, "+966 501234567" },
        { {}, { "PhoneKey", "PhoneNumber" }, true, true, false, " " },
    };
    for (const auto& c : cases) {
        signInWith(c.changes, c.removed);
        VerifyUserVC* list = openList();
        // An ASSERT, since the at() calls below need all three rows: email, phone and identity, in
        // that order.
        ASSERT_EQ(list->rows.size(), 3);
        EXPECT_EQ(showsMark(list->rows.at(0)), c.email);
        EXPECT_EQ(showsMark(list->rows.at(1)), c.phone);
        EXPECT_EQ(showsMark(list->rows.at(2)), c.identity);
        EXPECT_EQ(list->rows.at(0)->verifyDescLabel->text(), "sara@example.com");
        EXPECT_EQ(list->rows.at(1)->verifyDescLabel->text(), c.phoneText);
        EXPECT_EQ(list->rows.at(2)->verifyDescLabel->text(), L("identity_verify_desc"));
        EXPECT_EQ(list->header->sectionNameLabel->text(), L("verifications"));
    }
}

TEST_F(AccountVerificationTest, EmailCodeThroughThePopupRefillsTheList)
{
    signInWith({ { "EmailVerified", false } });
    VerifyUserVC* list = openList();
    ASSERT_FALSE(showsMark(list->rows.at(0)));

    // The scripted error answers the next request only. The first tap therefore fails with a
    // banner and no popup, and the second gets the server's normal reply.
    server.scriptNext(QStringLiteral("RequestEmailVerification"),
        DevServer::errorReply(400, 3, QStringLiteral("something went wrong")));
    ASSERT_TRUE(UserTaps::tap(list->rows.at(0)->verfiyButton));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::somethingWentWrong).message());
    EXPECT_EQ(list->presentedViewController(), nullptr);

    ASSERT_TRUE(UserTaps::tap(list->rows.at(0)->verfiyButton));
    ASSERT_TRUE(waitFor([list] { return list->presentedViewController() != nullptr; }));
    const DevRequest asked = lastRequest(QStringLiteral("RequestEmailVerification"));
    // The query names neither user nor address; the bearer token goes along in the header.
    EXPECT_TRUE(asked.query.isEmpty());
    EXPECT_TRUE(asked.header("Authorization").startsWith("Bearer dev-"));
    auto* popup = qobject_cast<ConfirmationCodePopupVC*>(list->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleLabel->text(), L("enter_confirmation_code_for_email"));

    ASSERT_TRUE(UserTaps::tap(popup->confrimButton)); // empty: nothing, the popup stays
    EXPECT_EQ(list->presentedViewController(), popup);
    EXPECT_EQ(requestCount(QStringLiteral("VerifyEmail")), 0);

    popup->codeTextField->setText(DevAccounts::demoCode);
    ASSERT_TRUE(UserTaps::tap(popup->confrimButton));
    // emailVerified may be empty, and an empty optional compares unequal to true, so the wait
    // covers both a missing and a false value.
    ASSERT_TRUE(waitFor([this] { return AppUser::shared().userData()->emailVerified == true; }));
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_EQ(lastRequest(QStringLiteral("VerifyEmail")).query, "vcode=1234");
    EXPECT_TRUE(showsMark(list->rows.at(0))); // at once, not on the next visit
}

TEST_F(AccountVerificationTest, PhoneCodeAsksForAnSmsAndChecksWithTheBearer)
{
    signInWith({ { "Verified", false } });
    VerifyUserVC* list = openList();
    ASSERT_TRUE(UserTaps::tap(list->rows.at(1)->verfiyButton));
    ASSERT_TRUE(waitFor([list] { return list->presentedViewController() != nullptr; }));
    // A tap on the row asks for an SMS by default. The number goes out without its +966 key,
    // although the list shows both.
    EXPECT_EQ(lastRequest(QStringLiteral("ResendPhoneVerification")).query,
        "SendVcodeByWhatsapp=false&phone=501234567");
    auto* popup = qobject_cast<ConfirmationCodePopupVC*>(list->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleLabel->text(), L("enter_confirmation_code_for_phone"));

    // A wrong code closes the popup and shows the banner, whereas an empty one keeps the popup
    // open and sends nothing.
    popup->codeTextField->setText(QStringLiteral("9999"));
    ASSERT_TRUE(UserTaps::tap(popup->confrimButton));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::invalidVerificationCode).message());
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_FALSE(showsMark(list->rows.at(1)));

    // Calls the list's handler directly in place of a tap on a method chooser. It has to request a
    // new code, this time by WhatsApp, and open the popup again.
    list->didSelectVerificationMethod(VerificationMethodType::whatsApp);
    ASSERT_TRUE(waitFor([list] { return list->presentedViewController() != nullptr; }));
    EXPECT_EQ(lastRequest(QStringLiteral("ResendPhoneVerification")).query,
        "SendVcodeByWhatsapp=true&phone=501234567");
    // The item type decides where the code goes: phone leads to Users/Verify with the number,
    // while the email popup led to VerifyEmail with the code alone.
    list->didEnterCode(DevAccounts::demoCode, VerifyUserItemType::phone);
    ASSERT_TRUE(waitFor([this] { return AppUser::shared().userData()->verified == true; }));
    const DevRequest sent = lastRequest(QStringLiteral("Users/Verify"));
    EXPECT_EQ(sent.query, "PhoneNumber=501234567&Vcode=1234");
    EXPECT_TRUE(sent.header("Authorization").startsWith("Bearer dev-"));
    EXPECT_TRUE(showsMark(list->rows.at(1)));
    // Checking the code must not cost the user the session.
    EXPECT_TRUE(AppUser::shared().isLogin());
}

TEST_F(AccountVerificationTest, IdentityRowOpensTheUploadOrTellsOfTheReview)
{
    signInWith({ { "IsIdentityCardPhotoUploaded", false } });
    VerifyUserVC* list = openList();
    ASSERT_TRUE(UserTaps::tap(list->rows.at(2)->verfiyButton));
    // top() gives null when the top screen is of another type, so this also checks which screen
    // was opened.
    auto* upload = top<UploadIdentityVC>();
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->screenTitle, QStringLiteral("identity"));
    navigation()->popViewController(false);

    // The list stays open from the first half while the user is replaced beneath it, so the banner
    // has to follow the record set here and not the one the list was opened with.
    signInWith({ { "IdentityCardPhoto", "a.png" }, { "IdentityCard2Photo", "b.png" } });
    // Index 2 is the identity row. With both photos in the record it shows the banner and pushes
    // no screen.
    list->presenter->didSelectItem(2);
    EXPECT_EQ(nextBanner(), L("upload_identity_in_review_desc"));
    EXPECT_EQ(top<VerifyUserVC>(), list);
}

// A card for another person shows that person's values only: what the record lacks
// is unverified or empty, never the viewer's own.
TEST_F(AccountVerificationTest, CardsShowTheCurrentUserOrOnlyTheGivenRecord)
{
    signInWith({ { "EmailVerified", true }, { "Verified", true },
        { "IdentityNumberVerified", true }, { "IsIdentityCardPhotoUploaded", true } });
    // The view fills itself from the current user when constructed; nothing is configured here.
    AccountVerificationView box;
    QList<VerificationMethodView*> cards
        = box.billInfoStackView->findChildren<VerificationMethodView*>();
    ASSERT_EQ(cards.size(), 3);
    for (VerificationMethodView* card : cards) {
        EXPECT_EQ(card->badgeName(), "verified");
        EXPECT_TRUE(card->verfiyButton->isHidden());
    }

    // The captain of a trip record, as the trip details screen has it.
    const QJsonObject trip { { "Id", 5 },
        { "Driver",
            QJsonObject { { "Name", "Fahad" }, { "Verified", true }, { "TotalRate", 4.5 } } } };
    const std::optional<TripDriverModel> captain = TripDriverModel::fromJson(trip.value("Driver"));
    ASSERT_TRUE(captain);
    // findChildren also returns widgets whose deletion is merely scheduled, so the count of three
    // below requires clearCards to detach the old cards at once.
    box.clearCards();
    for (VerifyUserItemType type : VerifyUserItem::allCases()) {
        auto* card = new VerificationMethodView(box.billInfoStackView);
        // Passing a record switches the card from the current user to that record. The captain has
        // Verified but no email, phone or identity keys, so only the phone card is verified, and
        // its text is the joining space.
        card->configure(type, captain);
        box.stackLayout()->addWidget(card);
    }
    cards = box.billInfoStackView->findChildren<VerificationMethodView*>();
    ASSERT_EQ(cards.size(), 3); // refilled, not six
    EXPECT_EQ(cards.at(0)->badgeName(), "unverified");
    EXPECT_TRUE(cards.at(0)->verifyDescLabel->text().isEmpty());
    EXPECT_EQ(cards.at(1)->badgeName(), "verified");
    EXPECT_EQ(cards.at(1)->verifyDescLabel->text(), " ");
    EXPECT_EQ(cards.at(2)->badgeName(), "unverified");
    // A value of the wrong type refuses the record; it is not read as unverified.
    EXPECT_FALSE(VerificationRecord::fromJson(QJsonObject { { "Verified", "yes" } }));
}

namespace {

// One flat colour, so the centre pixel is enough to tell which photo was kept, whatever its size
// after encoding.
QImage photo(const QColor& colour)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Missing or undecodable data gives an invalid colour, which near() rejects.
QColor colourOf(const std::optional<QByteArray>& png)
{
    if (!png)
        return {};
    const QImage image = QImage::fromData(*png, "PNG");
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Within the loss of the upload's JPEG pass.
bool near(const QColor& a, const QColor& b)
{
    // The validity check matters because an invalid QColor reads as 0, 0, 0 and would pass as
    // black. Pure red and green differ by 255 in two channels, far beyond the limit of 40.
    return a.isValid() && std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
        && std::abs(a.blue() - b.blue()) < 40;
}

struct UploadTest : AccountVerificationTest {
    // Set in SetUp. After a successful send the screen is popped, and the tests do not read this
    // pointer from then on.
    UploadIdentityVC* upload = nullptr;
    void SetUp() override
    {
        AccountVerificationTest::SetUp();
        // Without an uploaded identity the screen shows the form; with one it shows the status
        // view, which has no photo boxes to test.
        signInWith({ { "IsIdentityCardPhotoUploaded", false } }, { "IdentityNumberVerified" });
        openLogin();
        upload = new UploadIdentityVC(QStringLiteral("identity"), AppColors::main());
        navigation()->pushViewController(upload, false);
        upload->view();
    }
    // Says only that no encoding is running. It is also true before a photo is chosen and after a
    // delete, so call it after didSelect and check the data separately.
    bool encoded() const
    {
        return !upload->presenter->isPreparing(UploadImageType::front_identity)
            && !upload->presenter->isPreparing(UploadImageType::back_identity);
    }
};

} // namespace

TEST_F(UploadTest, SendsBothPhotosAsPngPartsAndReplacesTheUser)
{
    EXPECT_TRUE(upload->emptyView->isHidden());
    EXPECT_EQ(upload->sendButton->text(), L("send_button_title"));
    upload->didSelect(photo(Qt::red), QUrl(), UploadImageType::front_identity);
    ASSERT_TRUE(waitFor([this] { return encoded(); }));
    ASSERT_TRUE(UserTaps::tap(upload->sendButton)); // the back photo is missing
    // Waiting until the server is idle gives a wrongly sent request time to arrive before the
    // count is read.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("uploadIdentityImage")), 0);

    upload->didSelect(photo(Qt::blue), QUrl(), UploadImageType::back_identity);
    ASSERT_TRUE(waitFor([this] { return encoded(); }));
    ASSERT_TRUE(UserTaps::tap(upload->sendButton));
    // A successful upload closes the screen, which is what marks the end of the request here.
    ASSERT_TRUE(waitFor([this] { return top<UploadIdentityVC>() == nullptr; }));
    EXPECT_EQ(nextBanner(), L("your_identity_upload_succesfully"));

    const DevRequest sent = lastRequest(QStringLiteral("uploadIdentityImage"));
    EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(sent.header("Authorization").startsWith("Bearer dev-"));
    // The front photo is file1 and the back one file2. indexOf gives -1 for a missing part, so
    // first is asserted before it serves as a starting offset.
    const qsizetype first = sent.body.indexOf("name=\"file1\"; filename=\"file1.png\"");
    const qsizetype second = sent.body.indexOf("name=\"file2\"; filename=\"file2.png\"");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GE(sent.body.indexOf("Content-Type: file", first), 0);
    // These bytes open the PNG signature. The hex escape ends at P, which is not a hex digit.
    EXPECT_GE(sent.body.indexOf("\x89PNG", first), 0);
    EXPECT_EQ(sent.body.count("filename="), 2); // no text fields
    EXPECT_EQ(AppUser::shared().userData()->isIdentityCardPhotoUploaded, true);
    EXPECT_TRUE(AppUser::shared().identityStatus());
    EXPECT_TRUE(AppUser::shared().isLogin()); // the record had no token: the stored one stays
}

// Only the newest choice of a box counts: an encoding that finishes after a newer
// photo or a delete changes nothing, and a deleted photo is not sent.
TEST_F(UploadTest, LateEncodingsNeverOverwriteANewerChoice)
{
    UploadImageIdentityPresenter* presenter = upload->presenter;
    // The second choice follows without a wait, so the red photo's encoding is overtaken by the
    // green one.
    upload->didSelect(photo(Qt::red), QUrl(), UploadImageType::front_identity);
    upload->didSelect(photo(Qt::green), QUrl(), UploadImageType::front_identity);
    EXPECT_FALSE(presenter->frontImageData); // nothing until the shown photo is encoded
    ASSERT_TRUE(waitFor([this] { return encoded(); }));
    ASSERT_TRUE(server.waitIdle());
    // Had the late red result been stored, the centre would be near 255, 0, 0 and not 0, 255, 0.
    EXPECT_TRUE(near(colourOf(presenter->frontImageData), QColor(Qt::green)));

    upload->didSelect(photo(Qt::blue), QUrl(), UploadImageType::back_identity);
    // Deleted while its encoding may still be running; the result must not bring the photo back.
    // Only the front remains, so the tap on send has nothing complete to upload.
    upload->backImageView->deletePhoto();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(presenter->backImageData);
    ASSERT_TRUE(UserTaps::tap(upload->sendButton));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("uploadIdentityImage")), 0);

    // Delete the front, choose a back: still only one photo, nothing is sent.
    upload->frontImageView->deletePhoto();
    upload->didSelect(photo(Qt::blue), QUrl(), UploadImageType::back_identity);
    ASSERT_TRUE(waitFor([this] { return encoded(); }));
    ASSERT_TRUE(UserTaps::tap(upload->sendButton));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("uploadIdentityImage")), 0);
}

TEST_F(UploadTest, AFailedUploadKeepsThePhotosAndTheLoaderStopsAfterTwentySeconds)
{
    upload->showLoader();
    // The clock is a test clock: advancing it passes no real time, and draining the events
    // afterwards lets due timers fire. Two steps of 10000 ms make the 20 seconds.
    drainEvents();
    EXPECT_TRUE(ActivityLoader::shared().isRunning());
    clock.advance(10000);
    drainEvents();
    EXPECT_TRUE(ActivityLoader::shared().isRunning()); // the common screens stop at 10 s
    clock.advance(10000);
    drainEvents();
    EXPECT_FALSE(ActivityLoader::shared().isRunning());

    upload->didSelect(photo(Qt::red), QUrl(), UploadImageType::front_identity);
    upload->didSelect(photo(Qt::blue), QUrl(), UploadImageType::back_identity);
    ASSERT_TRUE(waitFor([this] { return encoded(); }));
    // Error code 12 is shown as the invalidPhoto message.
    server.scriptNext(QStringLiteral("uploadIdentityImage"),
        DevServer::errorReply(400, 12, QStringLiteral("invalid photo")));
    ASSERT_TRUE(UserTaps::tap(upload->sendButton));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::invalidPhoto).message());
    EXPECT_EQ(top<UploadIdentityVC>(), upload);
    // Both encoded photos survive the failure, so the user can send again without choosing them
    // anew.
    EXPECT_TRUE(upload->presenter->frontImageData && upload->presenter->backImageData);
    EXPECT_FALSE(AppUser::shared().identityStatus());
}

TEST_F(AccountVerificationTest, StatusViewSaysReviewOrVerifiedAndContactsSupport)
{
    // Both cases have the photos uploaded. Verification changes the description only; title,
    // button text and hidden form stay the same.
    const struct {
        bool verified;
        QString description;
    } cases[] = { { false, L("upload_identity_in_review_desc") },
        { true, L("upload_identity_done_desc") } };
    for (const auto& c : cases) {
        signInWith(
            { { "IsIdentityCardPhotoUploaded", true }, { "IdentityNumberVerified", c.verified } });
        openLogin();
        auto* status = new UploadIdentityVC(QStringLiteral("identity"), AppColors::main());
        navigation()->pushViewController(status, false);
        status->view();
        EXPECT_FALSE(status->emptyView->isHidden());
        EXPECT_TRUE(status->uploadIdentityStackView->isHidden());
        EXPECT_EQ(status->emptyView->titleLabel->text(), L("upload_identity_done_title"));
        EXPECT_EQ(status->emptyView->descLabel->text(), c.description);
        EXPECT_EQ(status->sendButton->text(), L("call_us_button"));
        // The status view offers no photo choice, so no picker is created for it.
        EXPECT_FALSE(status->imagePicker);
    }

    // The call-us button opens the support chat, by digits only, once the metadata says
    // where; without a number it does nothing.
    QList<QUrl> opened;
    // The handler records addresses in place of opening them. It refers to the local list, so it
    // is taken off again before the test ends.
    UrlOpener::setHandler([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto* status = top<UploadIdentityVC>();
    // Tapped once before the metadata is set and once after. The single address expected at the
    // end shows that the first tap opened nothing.
    ASSERT_TRUE(UserTaps::tap(status->sendButton));
    // Plus sign and spaces are dropped from the number: +966 500 000 100 becomes 966500000100 in
    // the address.
    AppConstants::shared().appMetaData
        = MetaDataModel::fromJson(QJsonObject { { "WhatsappNumber", "+966 500 000 100" } });
    ASSERT_TRUE(AppConstants::shared().appMetaData);
    ASSERT_TRUE(UserTaps::tap(status->sendButton));
    UrlOpener::setHandler({});
    EXPECT_EQ(opened, (QList<QUrl> { QUrl(QStringLiteral("https://wa.me/966500000100")) }));
}
