// The add-car request, its presenter and the form, against the local server.
#include "app/Screens.h"
#include "app/core/AppConstants.h"
#include "app/core/LoaderErrorDelegate.h"
#include "auth/core/AppUser.h"
#include "cars/AddCarViewController.h"
#include "cars/CarsScreens.h"
#include "cars/CarsViewController.h"
#include "cars/core/AddCarPresenter.h"
#include "cars/core/AddCarRequestParams.h"
#include "cars/core/AddCarViewControllerDelegate.h"
#include "cars/core/CarFormPickerItem.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/BannerQueue.h"
#include "ui/CustomButton.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"
#include "ui/UploadImageView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using Error = AddCarRequestParams::ValidationError;

// Builds a set of parameters that passes validation, so a test can spoil one field and know that
// the error it sees comes from that field. The values are made up; only their presence and their
// place in the body matter to the validation test.
AddCarRequestParams complete()
{
    AddCarRequestParams p;
    p.carColorId = 2;
    p.seatCount = 4;
    p.carTypeId = 1;
    p.carModelId = 12;
    p.productionYear = QStringLiteral("2022");
    p.vehicleSequenceNumber = QStringLiteral("123456789");
    p.firstNumber = QStringLiteral("5");
    p.secondNumber = QStringLiteral("0");
    p.thirdNumber = QStringLiteral("1");
    p.fourthNumber = QStringLiteral("9");
    p.leftLetter = QStringLiteral("ر");
    p.middleLetter = QStringLiteral("س");
    p.rightLetter = QStringLiteral("ص");
    // The four photo ids are consecutive in the order the body lists them: licence 501, car photo
    // 502, insurance 503, paper 504. Swapping two here breaks the CarPhotoIds expectation below.
    p.carLicenselId = 501;
    p.carPhotolId = 502;
    p.carInsuranceId = 503;
    p.carPaperlId = 504;
    return p;
}

// Wraps an id in the type-erased item that the presenter's select methods take, as if a picker had
// returned it. The name may be left out where only the id decides the outcome.
AnyPickerItem pick(qint64 id, const QString& name = {})
{
    return AnyPickerItem(CarFormPickerItem(id, name));
}

// Stands in for the form and records what the presenter tells it. The loader calls are accepted
// but not counted, so these tests say nothing about loader balance.
struct FakeForm : QObject, LoaderErrorDelegate, AddCarPresenterDelegate {
    QStringList errors;
    // Holds the last text shown per field, since a later call overwrites the earlier one. Reading
    // a field that was never written gives an empty string, the same as a field that was cleared.
    QHash<int, QString> texts;
    int stored = 0;
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void showLoader() override { }
    void dismissLoader() override { }
    void showFieldText(Field field, const QString& text) override { texts[int(field)] = text; }
    void carStored() override { ++stored; }
};

// Stands in for the cars list as the form's delegate and counts how often it hears of a new car.
struct FakeList : QObject, AddCarViewControllerDelegate {
    int added = 0;
    void carAdded() override { ++added; }
};

// Captain Fahad (user 2), with the sample metadata's years.
struct AddCarTest : AppDelegateFixture {
    std::unique_ptr<Window> window;
    // The pointer does not own the controller and turns null by itself once the controller is
    // destroyed.
    QPointer<NavigationController> nav;

    void SetUp() override
    {
        // The base fixture comes first because the session, the user and the metadata below are
        // all read from its server.
        AppDelegateFixture::SetUp();
        CarsScreens::install();
        // The banner queue is shared by the whole process, so a banner left by an earlier test
        // could otherwise be taken for one of this test's.
        BannerQueue::shared().clear();
        storeSession(2, UserType::captain);
        // The signed-in user is read from the server's own state, so the app and the server agree
        // on who user 2 is.
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
        const DevReply meta = server.fixtureReply(QStringLiteral("MetaData/GetAll"));
        // The fixture reply is a full envelope; just the object under "model" is the metadata
        // record.
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
        window = std::make_unique<Window>();
        // A plain root screen lies under the form, so popping the form has somewhere to return to.
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    // Undoes the setup in reverse: the window goes while the base fixture still stands, and the
    // base is torn down last.
    void TearDown() override
    {
        BannerQueue::shared().clear();
        window.reset();
        AppDelegateFixture::TearDown();
    }
    // Waits for the metadata a presenter requests when it is constructed; no test has to ask for
    // that first load. A non-empty brand list is the sign of arrival, so a failed or empty reply
    // does not satisfy it.
    bool metadataArrived(AddCarPresenter& presenter) const
    {
        return waitFor([&] { return !presenter.carBrands.isEmpty(); });
    }
    // Opens the form through the app's screen table and pushes it without animation. It returns
    // after the metadata wait, so a picker opened next has items to show. Without a delegate the
    // form acts as the one opened outside the cars list.
    AddCarViewController* openForm(QObject* delegate = nullptr)
    {
        auto* form = qobject_cast<AddCarViewController*>(
            Screens::cars.addCar(QStringLiteral("add_car_button_title"), Qt::white, delegate));
        nav->pushViewController(form, false);
        // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(metadataArrived(*form->presenter));
        return form;
    }
    // Gives the photo uploads the server has received since the test began. The count adds up over
    // the test, so a third upload is awaited as size 3.
    QList<DevRequest> uploads() const
    {
        return server.requestsTo(QStringLiteral("/api/AddCarPhoto"));
    }
    // Makes a single-coloured picture; the tests depend on its size, not on what it shows.
    static QImage photo(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
};

} // namespace

// Pins which missing field is named first, what counts as missing, and how the fields are folded
// into the request body.
TEST(AddCarRequestParamsTest, ChecksInTheFormsOrderAndBuildsTheBody)
{
    // Applies one change to a complete set and returns the resulting error, which is empty when
    // the set still passes.
    const auto without = [](auto change) {
        AddCarRequestParams p = complete();
        change(p);
        return p.validatedParameters().error;
    };
    // Each row pairs the expected error with a set of parameters. Rows that lack two fields pin
    // the order of the checks, because just the first failure is returned. The first row lacks
    // everything and still names the car photo, so that check precedes the others.
    const struct {
        std::optional<Error> error;
        AddCarRequestParams params;
    } cases[] = {
        { Error::attach_car_photo, AddCarRequestParams {} },
        { Error::vehicleSequenceNumberEmpty,
            [] {
                // Both the sequence number and the licence photo are missing, and the number is
                // named, so it is checked before the licence.
                auto p = complete();
                p.vehicleSequenceNumber.reset();
                p.carLicenselId.reset();
                return p;
            }() },
        { Error::attach_car_insurance,
            [] {
                // Insurance and paper are both missing; naming the insurance shows that it comes
                // before the paper.
                auto p = complete();
                p.carInsuranceId.reset();
                p.carPaperlId.reset();
                return p;
            }() },
        { Error::attach_car_paper,
            [] {
                auto p = complete();
                p.carPaperlId.reset();
                return p;
            }() },
        { Error::seatCountEmpty,
            [] {
                // Zero seats count as no choice, the same as an absent count in the next row. This
                // matters because clearing the seats picker stores 0 rather than nothing.
                auto p = complete();
                p.seatCount = 0;
                return p;
            }() },
        { Error::seatCountEmpty,
            [] {
                auto p = complete();
                p.seatCount.reset();
                return p;
            }() },
        { Error::plateNumberEmpty,
            [] {
                // One empty letter fails the whole plate although the other six parts are filled.
                auto p = complete();
                p.middleLetter = QString();
                return p;
            }() },
        { Error::productionYearEmpty,
            [] {
                // The year is present but empty, which is refused just like a value never chosen.
                auto p = complete();
                p.productionYear = QString();
                return p;
            }() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.params.validatedParameters().error, c.error);
    // The description is a localization key, not the text for the user; the presenter's message is
    // the translated form of such a key.
    EXPECT_EQ(AddCarRequestParams::errorDescription(Error::vehicleSequenceNumberEmpty),
        QStringLiteral("car_serial_number"));
    EXPECT_EQ(AddCarRequestParams::errorDescription(Error::seatCountEmpty),
        QStringLiteral("choose_car_seats"));
    // A single space passes, because the check does not trim the number.
    EXPECT_FALSE(
        without([](AddCarRequestParams& p) { p.vehicleSequenceNumber = QStringLiteral(" "); }));

    AddCarRequestParams blank = complete();
    blank.vehicleSequenceNumber = QStringLiteral(" ");
    const QJsonObject body = blank.validatedParameters().body;
    // Seventeen fields become nine keys: the seven plate parts turn into one text and the four
    // photo ids into one list, which leaves eight, and IsDefault is added.
    EXPECT_EQ(body.size(), 9);
    EXPECT_EQ(body.value("vehicleSequenceNumber"), QStringLiteral(" "));
    // The digits come first, from first to fourth, then the left, middle and right letters, joined
    // by commas without spaces.
    EXPECT_EQ(body.value("PlateNumber"), QStringLiteral("5,0,1,9,ر,س,ص"));
    EXPECT_EQ(body.value("IsDefault"), false);
    // The server gets the photo ids as a bare list with no slot names, so the position is all that
    // tells them apart in this body.
    EXPECT_EQ(body.value("CarPhotoIds"), (QJsonArray { 501, 502, 503, 504 }));
    EXPECT_EQ(body.value("SeatCount"), 4);

    // Its own form writes "IsDefault" and never reads it.
    const QJsonObject own = AddCarRequestParams {}.toJson();
    // Absent fields leave no key behind, so an empty set writes nothing but the flag.
    EXPECT_EQ(own, (QJsonObject { { "IsDefault", false } }));
    // A text in place of the flag does no harm since the key is not read, whereas a seat count
    // sent as text fails the whole decoding.
    EXPECT_TRUE(AddCarRequestParams::fromJson(QJsonObject { { "IsDefault", "no" } }));
    EXPECT_FALSE(AddCarRequestParams::fromJson(QJsonObject { { "SeatCount", "4" } }));
}

// Follows one presenter through its first load, changes of brand and a failed reload, then a
// second presenter through metadata it cannot decode.
TEST_F(AddCarTest, ThePresenterFollowsTheBrandAndReportsFailuresOnce)
{
    FakeForm form;
    // Constructing the presenter is enough to start the metadata request.
    AddCarPresenter presenter(&form);
    ASSERT_TRUE(metadataArrived(presenter));
    const QList<DevRequest> meta = server.requestsTo(QStringLiteral("/api/getCarMetaData"));
    // Exactly one request may come from the construction; the count of three further down builds
    // on this.
    ASSERT_EQ(meta.size(), 1);
    // The metadata is asked for without a bearer token even though a session is stored.
    EXPECT_TRUE(meta.first().header("Authorization").isEmpty());
    EXPECT_EQ(presenter.carBrands.size(), 3);
    EXPECT_EQ(presenter.carTypes.size(), 4);
    EXPECT_EQ(presenter.carColors.size(), 5);
    EXPECT_EQ(presenter.lettersArray.size(), 17);
    EXPECT_EQ(presenter.carSeats.size(), 12);
    EXPECT_TRUE(presenter.carModels.isEmpty());

    presenter.selectCarBrand(pick(3, QStringLiteral("Toyota")));
    // An ASSERT, because the next line reads the second model and would run past the end of a
    // shorter list.
    ASSERT_EQ(presenter.carModels.size(), 3);
    presenter.selectCarModel(presenter.carModels.at(1));
    // The second of the three models offered for brand 3 has the id 13.
    EXPECT_EQ(presenter.requestParams.carModelId, 13);
    presenter.selectCarBrand(pick(3, QStringLiteral("Toyota")));
    EXPECT_EQ(presenter.requestParams.carModelId, 13); // the same brand keeps the model
    // Another brand must drop the chosen model and its text. Otherwise the request could pair
    // model 13, offered for brand 3, with a form that shows brand 5.
    presenter.selectCarBrand(pick(5, QStringLiteral("Hyundai")));
    EXPECT_FALSE(presenter.requestParams.carModelId);
    EXPECT_EQ(form.texts.value(int(AddCarPresenterDelegate::Field::model)), QString());
    EXPECT_EQ(presenter.carModels.size(), 2);

    // A brand whose models are null keeps the items shown so far.
    CarBrands bare;
    // Just the id is set, so the brand's model list is absent rather than empty. It is appended
    // straight to the presenter's decoded metadata, since the sample data is not relied on for
    // such a brand.
    bare.id = 9;
    presenter.carMetaData->carBrands->append(bare);
    presenter.selectCarBrand(pick(9));
    // The two items left are those of brand 5, chosen just before.
    EXPECT_EQ(presenter.carModels.size(), 2);

    presenter.selectSeats(std::nullopt);
    // Clearing the choice writes 0, which validation reports as a missing seat count.
    EXPECT_EQ(presenter.requestParams.seatCount, 0);

    // A failure: one message, the lists stay.
    server.scriptNext(QStringLiteral("getCarMetaData"), DevServer::errorReply(500, 0, "down"));
    presenter.requestCarMetaData();
    ASSERT_TRUE(waitFor([&] { return !form.errors.isEmpty(); }));
    EXPECT_EQ(form.errors.size(), 1);
    EXPECT_EQ(presenter.carBrands.size(), 3);

    // Undecodable metadata opens no picker; it is a failure, told once like any other.
    server.scriptNext(QStringLiteral("getCarMetaData"),
        DevServer::modelReply(QJsonObject { { "carBrands", "none" } }));
    // A second form gets its own presenter, so its messages do not mix with the one already
    // recorded above.
    FakeForm other;
    AddCarPresenter fresh(&other);
    ASSERT_TRUE(waitFor(
        [&] { return server.requestsTo(QStringLiteral("/api/getCarMetaData")).size() == 3; }));
    ASSERT_TRUE(waitFor([&] { return !other.errors.isEmpty(); }));
    // Once the server is idle, a message reported twice has had its chance to show, so the count
    // of one below means something.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(fresh.carBrands.isEmpty());
    EXPECT_EQ(other.errors.size(), 1);
}

// Takes a presenter from an empty form through four uploads to a stored car, then submits the same
// car again.
TEST_F(AddCarTest, AValidFormPostsTheBodyAndAGapPostsNothing)
{
    FakeForm form;
    AddCarPresenter presenter(&form);
    ASSERT_TRUE(metadataArrived(presenter));
    // Nothing is filled in yet: the form hears about the first gap alone, and no request leaves.
    presenter.submitAddCar();
    EXPECT_EQ(form.errors, QStringList { L(QStringLiteral("attach_car_photo")) });
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/AddCar")).isEmpty());

    // Four photos of Fahad's, in the slots' order.
    const UploadImageType slots[] = { UploadImageType::driving_license,
        UploadImageType::car_insurance, UploadImageType::car_paper, UploadImageType::car_photo };
    // The same small encoded picture serves all four slots; what differs between the uploads is
    // the image type and the slot.
    const QString png = *AddCarViewController::encodedPhoto(photo(40, 30));
    // The uploads are started without waiting for one another. The slot passed along with each
    // tells the presenter which id the reply belongs to.
    for (UploadImageType slot : slots)
        presenter.uploadCarPhoto(
            { { "ImageType", AddCarPresenter::imageTypeNumber(slot) }, { "Image", png } }, slot);
    ASSERT_TRUE(waitFor([&] {
        return presenter.requestParams.carPaperlId.has_value()
            && presenter.requestParams.carPhotolId.has_value();
    }));
    AddCarRequestParams filled = complete();
    // The ids 501 to 504 were invented for the validation test, so the ones the server handed out
    // take their place before the car is posted.
    filled.carLicenselId = presenter.requestParams.carLicenselId;
    filled.carInsuranceId = presenter.requestParams.carInsuranceId;
    filled.carPaperlId = presenter.requestParams.carPaperlId;
    filled.carPhotolId = presenter.requestParams.carPhotolId;
    presenter.requestParams = filled;
    presenter.submitAddCar();
    ASSERT_TRUE(waitFor([&] { return form.stored == 1; }));
    const QList<DevRequest> posts = server.requestsTo(QStringLiteral("/api/AddCar"));
    // The count is one although four uploads went out before, as those went to a different route,
    // /api/AddCarPhoto.
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(
        QJsonDocument::fromJson(posts.first().body).object(), filled.validatedParameters().body);
    const QJsonArray cars = server.state().cars.of(2);
    // User 2 starts with two cars, so the new one is the third and last. It arrives unverified and
    // not as the default.
    ASSERT_EQ(cars.size(), 3);
    EXPECT_EQ(cars.last().toObject().value("Verified"), false);
    EXPECT_EQ(cars.last().toObject().value("IsDefault"), false);

    // The same plate again is refused.
    presenter.submitAddCar();
    // The second message joins the one from the empty submit at the start, hence two. The car
    // count must stay at three.
    ASSERT_TRUE(waitFor([&] { return form.errors.size() == 2; }));
    EXPECT_EQ(server.state().cars.of(2).size(), 3);
}

// Checks the method that decides, when a field is tapped, between typing into it and opening a
// picker. Returning false means the field takes no typing.
TEST_F(AddCarTest, TheFormRoutesItsFieldsToTheirPickers)
{
    AddCarViewController* form = openForm();
    EXPECT_FALSE(form->textFieldShouldBeginEditing(form->carModelTextField));
    EXPECT_FALSE(form->presentedViewController()); // no brand yet: nothing opens
    // The sequence number is the field typed by hand, so editing may begin and it keeps its
    // keyboard focus.
    EXPECT_TRUE(form->textFieldShouldBeginEditing(form->carSequenceNumTextField));
    EXPECT_EQ(form->carSequenceNumTextField->focusPolicy() == Qt::NoFocus, false);
    // The left letter and the fourth number each stand for their group; the other letter and digit
    // fields are not exercised here.
    const struct {
        QLineEdit* field;
        PickerType type;
    } routes[] = {
        { form->carBrandTextField, PickerType::brand },
        { form->carTypeTextField, PickerType::type },
        { form->carColorTextField, PickerType::color },
        { form->productionYearTextField, PickerType::productionYear },
        { form->carSeatsTextField, PickerType::seats },
        { form->leftLetterTextField, PickerType::letters },
        { form->fourthNumberTextField, PickerType::numbers },
    };
    for (const auto& route : routes) {
        EXPECT_FALSE(form->textFieldShouldBeginEditing(route.field));
        // A field served by a picker must not take focus, or it could be typed into beside the
        // picker.
        EXPECT_EQ(route.field->focusPolicy(), Qt::NoFocus);
        auto* picker = qobject_cast<ListPickerPopup*>(form->presentedViewController());
        // An ASSERT, since the picker is dereferenced right after; the number printed on failure
        // tells which row it was.
        ASSERT_TRUE(picker) << int(route.type);
        EXPECT_EQ(picker->config->type, route.type);
        if (route.type == PickerType::letters) {
            // Applying the fifth letter fills the field that was tapped, and applying an empty
            // selection clears it again.
            picker->onApplySelection({ form->presenter->lettersArray.at(4) });
            EXPECT_EQ(route.field->text(), QStringLiteral("ر"));
            picker->onApplySelection({});
            EXPECT_EQ(route.field->text(), QString());
        }
        form->dismiss(false);
        // The old picker has to be gone before the next row, which would otherwise find it still
        // presented and compare the wrong type.
        ASSERT_TRUE(waitFor([&] { return !form->presentedViewController(); }));
    }
    // With a brand chosen, the model field that opened nothing at the start now opens its picker.
    form->presenter->selectCarBrand(form->presenter->carBrands.first());
    EXPECT_FALSE(form->textFieldShouldBeginEditing(form->carModelTextField));
    EXPECT_TRUE(qobject_cast<ListPickerPopup*>(form->presentedViewController()));
}

// Follows photos from selection to upload body, then replaces one and deletes two, one of them
// while its upload is still running.
TEST_F(AddCarTest, PhotosUploadAsLinedPngAndADeletedPhotoCountsAsMissing)
{
    AddCarViewController* form = openForm();
    // The picture exceeds both limits checked below, 640 wide and 1136 high, so sending it
    // unscaled would fail. Halved to 640 by 800, for example, it would fit.
    form->didSelect(photo(1280, 1600), {}, UploadImageType::car_insurance);
    ASSERT_TRUE(waitFor([&] { return form->presenter->requestParams.carInsuranceId.has_value(); }));
    ASSERT_EQ(uploads().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(uploads().first().body).object();
    EXPECT_EQ(body.value("ImageType"), 2);
    const QString image = body.value("Image").toString();
    const QStringList lines = image.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 2);
    // The encoded text is broken into lines of 64 characters. The last line is left out of the
    // loop because it holds the remainder and may be shorter.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).size(), 64);
    EXPECT_LE(lines.last().size(), 64);
    QImage sent;
    // The line breaks are taken out and the text is decoded back into an image, so the limits are
    // checked on what was sent rather than on the picture selected.
    ASSERT_TRUE(sent.loadFromData(
        QByteArray::fromBase64(QString(image).remove(QStringLiteral("\r\n")).toLatin1()), "PNG"));
    EXPECT_LE(sent.width(), 640);
    EXPECT_LE(sent.height(), 1136);

    // A new photo replaces the slot's id once its upload is through.
    const qint64 first = *form->presenter->requestParams.carInsuranceId;
    form->didSelect(photo(200, 100), {}, UploadImageType::car_insurance);
    ASSERT_TRUE(waitFor([&] { return form->presenter->requestParams.carInsuranceId != first; }));

    // Deleting the photo forgets its id, also for an upload still under way.
    server.scriptNext(QStringLiteral("AddCarPhoto"),
        DevReply { .status = 200,
            .body = DevServer::modelReply(QJsonObject { { "Id", 999 } }).body,
            .delayMs = 200 });
    form->didSelect(photo(100, 100), {}, UploadImageType::car_paper);
    // Two insurance uploads came before, so the third request is the paper. Waiting for it makes
    // sure the upload is really under way when its photo is deleted.
    ASSERT_TRUE(waitFor([&] { return uploads().size() == 3; }));
    // The button is scrolled into view first, so the tap can reach it.
    ASSERT_TRUE(UserTaps::scrollTo(form->carPaperView->deleteButton()));
    ASSERT_TRUE(UserTaps::tap(form->carPaperView->deleteButton()));
    ASSERT_TRUE(UserTaps::tap(form->carInsuranceView->deleteButton()));
    // The delayed reply must be out before the checks; looking earlier would find no paper id
    // simply because none had come yet.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(form->presenter->requestParams.carPaperlId);
    EXPECT_FALSE(form->presenter->requestParams.carInsuranceId);
}

// Opens the form without terms and then with them, and tells apart the events that count as an
// appearance from those that do not.
TEST_F(AddCarTest, TheTermsNoticeShowsAtEachAppearanceOnlyWithTerms)
{
    AddCarViewController* form = openForm();
    // Waiting for an idle server gives a notice the time to appear, so that its absence can be
    // trusted.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(form->presentedViewController());
    nav->popViewController(false);

    TermAndConditions terms;
    terms.transportAuthorityTerms = QStringLiteral("Carry your licence.");
    // The terms are placed in the shared constants before the second form is opened, since the
    // notice is drawn from them as the form appears.
    AppConstants::shared().terms = QList<TermAndConditions> { terms };
    form = openForm();
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<AlertController*>(form->presentedViewController()); }));
    auto* alert = qobject_cast<AlertController*>(form->presentedViewController());
    EXPECT_EQ(alert->title(), L(QStringLiteral("important_note")));
    EXPECT_EQ(alert->message(), QStringLiteral("Carry your licence."));
    // The first action closes the notice, which clears the way for the picker that follows.
    alert->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return !form->presentedViewController(); }));
    // A picker closing is no appearance.
    form->textFieldShouldBeginEditing(form->carSeatsTextField);
    form->dismiss(false);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(form->presentedViewController());
    // Back from a pushed screen is one.
    nav->pushViewController(new ViewController, false);
    nav->popViewController(false);
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<AlertController*>(form->presentedViewController()); }));
}

// Calls the form's success callback directly, once with a list as delegate and once without, as no
// request is needed to see where each path leads.
TEST_F(AddCarTest, AStoredCarTellsTheListOrLeavesTheCarpoolForm)
{
    FakeList list;
    AddCarViewController* withList = openForm(&list);
    withList->carStored();
    EXPECT_EQ(list.added, 1);
    // With a delegate the form does not leave by itself; it tells the list and stays on top.
    EXPECT_EQ(nav->topViewController(), withList);

    // This form is pushed over the first one, so once it pops itself the first is on top again.
    AddCarViewController* alone = openForm();
    alone->carStored();
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == withList; }));
    ASSERT_TRUE(BannerQueue::shared().current());
    EXPECT_EQ(BannerQueue::shared().current()->body(), L(QStringLiteral("car_added_successfully")));
}
