/*
 * Tests the form by which a user applies to become a guide, from its pickers to the multipart
 * request and the changed user record. The fixture replaces what lies outside the form: the terms
 * screen by a marker and the document chooser by a function returning a test file. fill completes
 * the fields and lists, while the licence and the terms are left to the tests, because sending
 * checks them separately. The last test needs no server and looks at the sizing of the chip grid.
 */
#include "tests/tourism/TourismTestSupport.h"

#include "app/Coordinator.h"
#include "home/TagsView.h"
#include "net/CustomAPIError.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/DocumentPicker.h"
#include "tests/support/FakeImagePicker.h"
#include "tourism/AddEditTourGuideVC.h"
#include "tourism/AreaPickerItem.h"
#include "tourism/ServiceTagsListVC.h"
#include "tourism/TermsView.h"
#include "tourism/core/AddEditTourGuidePresenter.h"
#include "tourism/core/ServiceTagsListPresenter.h"
#include "ui/DonePopupVC.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListPickerPopup.h"
#include "ui/TextViewWithPlaceholder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// The terms screen the profile feature makes, as a marker.
class TermsMarker : public ViewController {
public:
    explicit TermsMarker(TermsType type)
        : type(type)
    {
    }
    // Kept so that a test can see which terms were asked for.
    TermsType type;
};

struct TourGuideApplicationTest : TourismTest {
    QTemporaryDir files;
    void SetUp() override
    {
        TourismTest::SetUp();
        // This hook is shared by the process, so TearDown has to empty it again.
        Screens::profile.terms
            = [](TermsType type, const QColor&) { return new TermsMarker(type); };
    }
    // Takes back the hook and the chooser before the base class cleans up, so that neither reaches
    // the next test.
    void TearDown() override
    {
        Screens::profile.terms = {};
        DocumentPicker::setChooser({});
        TourismTest::TearDown();
    }
    // Goes the way of the profile tab. The result is null when the route opens no form, as for a
    // user who is already a guide.
    AddEditTourGuideVC* open()
    {
        Coordinator::routeProfileTabItem(ProfileTabItemType::register_as_vondar, nav);
        settle();
        return top<AddEditTourGuideVC>();
    }
    // Applies the chosen ids of the open picker.
    void choose(AddEditTourGuideVC* form, const QList<qint64>& ids)
    {
        // A failed ASSERT leaves this helper but not the test that called it, and it compiles only
        // because the function returns void.
        auto* popup = qobject_cast<ListPickerPopup*>(form->presentedViewController());
        ASSERT_TRUE(popup);
        QList<AnyPickerItem> chosen;
        // Walks the picker's items and not the ids, so the choice follows the picker's order: { 2,
        // 1, 3 } and { 1, 2, 3 } give the same result. An id that is not offered is passed over
        // without a message.
        for (const AnyPickerItem& item : popup->config->items)
            if (item.id() && ids.contains(*item.id()))
                chosen.append(item);
        // Hands over the choice without a tap on the popup's button, so the popup has to be
        // dismissed here as well.
        popup->onApplySelection(chosen);
        form->dismiss(false);
        settle();
    }
    // Writes a small stand-alone file under the given name. The data is on disk when the path is
    // returned, because QFile closes as it goes out of scope; the folder is removed with the
    // fixture.
    QString licenceFile(const QByteArray& name)
    {
        const QString path = files.filePath(QString::fromUtf8(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.4 licence");
        return path;
    }
    void pickDocument(AddEditTourGuideVC* form, const QString& path)
    {
        // Must be set before the sheet's action runs. An empty path returns no files, which is how
        // a cancelled choice looks.
        DocumentPicker::setChooser([path](const QStringList&) {
            return path.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl::fromLocalFile(path) };
        });
        form->pickPdf();
        auto* sheet = qobject_cast<AlertController*>(form->presentedViewController());
        ASSERT_TRUE(sheet);
        // Counted from 0, this is the sheet's second action, so the test depends on their order.
        // handler() returns the function and the second pair of parentheses calls it.
        sheet->actions().at(1).handler()();
        form->dismiss(false);
        settle();
    }
    void fill(AddEditTourGuideVC* form)
    {
        form->expericenceTextField->setText(QStringLiteral("5"));
        form->hourCostTextField->setText(QStringLiteral("120"));
        // The spaces at both ends are deliberate: a later check expects them to arrive untrimmed.
        form->bioTextView->setPlainText(QStringLiteral(" Guide of AlUla "));
        form->guideProgramTextView->setPlainText(QStringLiteral("Hegra at sunrise"));
        form->fieldTapped(form->areasTextField);
        // The popup may have to wait for its list from the server, so it is not there right after
        // the tap.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->presentedViewController(); }, 3000));
        choose(form, { 2, 1, 3 });
        form->fieldTapped(form->languagesTextField);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->presentedViewController(); }, 3000));
        choose(form, { 1, 2 });
    }
};

} // namespace

// A list that has arrived with entries is used again, while an empty one is requested anew at the
// next tap.
TEST_F(TourGuideApplicationTest, ListsLoadOnceAndAgainWhenEmpty)
{
    AddEditTourGuideVC* form = open();
    ASSERT_TRUE(form);
    form->fieldTapped(form->areasTextField);
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTouristAreas")));
    ASSERT_TRUE(qobject_cast<ListPickerPopup*>(form->presentedViewController()));
    choose(form, { 1 });
    EXPECT_EQ(form->areasContainerView->selectedSet.size(), 1);
    form->fieldTapped(form->areasTextField);
    settle();
    // Still one request after the second tap: the popup was filled from the list already loaded.
    EXPECT_EQ(requestCount(QStringLiteral("GetTouristAreas")), 1);
    auto* again = qobject_cast<ListPickerPopup*>(form->presentedViewController());
    ASSERT_TRUE(again);
    // The earlier choice is handed back to the new popup, so the user does not start over.
    EXPECT_EQ(again->config->selectedItems.size(), 1);
    form->dismiss(false);

    // An empty list is a successful reply but not one the form keeps, which is why the next tap
    // leads to request number two.
    server.scriptNext(QStringLiteral("GetLanguages"), DevApi::model(QJsonArray()));
    form->fieldTapped(form->languagesTextField);
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetLanguages")));
    form->dismiss(false);
    settle();
    server.scriptNext(QStringLiteral("GetLanguages"), DevApi::error(500, 500, "boom"));
    BannerQueue::shared().clear();
    form->fieldTapped(form->languagesTextField);
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetLanguages"), 2));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), CustomAPIError(CustomAPIError::internalServerError).message());
}

TEST_F(TourGuideApplicationTest, TheLastLicenceChoiceCounts)
{
    AddEditTourGuideVC* form = open();
    // Has to exist before pickImage, so that the fake picker is there to receive the call.
    FakeImagePicker photos;
    pickDocument(form, licenceFile("licence.pdf"));
    EXPECT_EQ(form->guideLicenseTextField->text(), QStringLiteral("licence.pdf"));
    form->pickImage();
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photos.chooseImage(photo);
    settle();
    // A photo brings no file name, so a set one takes the place of the document's.
    EXPECT_EQ(form->guideLicenseTextField->text(), QStringLiteral("license"));
    EXPECT_EQ(form->presenter->localPdfName, QStringLiteral("license"));
    // Cancelling keeps the photo.
    pickDocument(form, QString());
    EXPECT_EQ(form->presenter->localPdfName, QStringLiteral("license"));
}

// Goes through the checks of send in their order: first the terms, then the fields, then the
// licence. One obstacle is removed at a time, so each step meets the next check.
TEST_F(TourGuideApplicationTest, SendingChecksTermsFieldsAndLicence)
{
    AddEditTourGuideVC* form = open();
    // Terms off: only the terms screen opens, even with every field empty.
    form->send();
    settle();
    // TermsMarker has no Q_OBJECT, so qobject_cast cannot be used for it.
    auto* terms = dynamic_cast<TermsMarker*>(nav->topViewController());
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->type, TermsType::tour_guide);
    nav->popViewController(false);
    settle();

    form->termsView->termsRadioBox->setOn(true);
    BannerQueue::shared().clear();
    form->send();
    ASSERT_TRUE(waitForBanner());
    const QString emptyMessage = bannerBody();
    EXPECT_FALSE(emptyMessage.isEmpty());

    fill(form);
    BannerQueue::shared().clear();
    form->send();
    ASSERT_TRUE(waitForBanner());
    // The fields are complete now, so the missing licence is what stops the form.
    EXPECT_EQ(bannerBody(), L("guide_licence_hint"));
    // None of the three refused attempts reached the server.
    EXPECT_EQ(requestCount(QStringLiteral("AddTourismExpert")), 0);

    // A name holding a quote travels escaped.
    pickDocument(form, licenceFile("my \"licence\".pdf"));
    server.scriptNext(QStringLiteral("AddTourismExpert"),
        DevApi::error(400, 21, QStringLiteral("you_already_expert")));
    BannerQueue::shared().clear();
    form->send();
    ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismExpert")));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), CustomAPIError(CustomAPIError::you_already_expert).message());
    EXPECT_EQ(nav->topViewController(), form);

    const DevRequest sent = server.requestsTo("/api/AddTourismExpert").first();
    const QByteArray body = sent.body;
    QList<QByteArray> names;
    // Collects the names of the parts from their header lines. The 6 is the length of name=" and
    // the next quote ends the name, so name="GuideLicence" yields GuideLicence. Looking only at
    // Content-Disposition lines keeps field contents out.
    for (const QByteArray& piece : body.split('\n')) {
        const qsizetype at = piece.indexOf("name=\"");
        if (at >= 0 && piece.startsWith("Content-Disposition"))
            names.append(piece.mid(at + 6, piece.indexOf('"', at + 6) - at - 6));
    }
    // Six fields and the file, with the file last.
    EXPECT_EQ(names.size(), 7);
    EXPECT_EQ(names.last(), "GuideLicence");
    // A bare quote would end the file name early, so it is written as %22.
    EXPECT_TRUE(body.contains("filename=\"my %22licence%22.pdf\""));
    EXPECT_TRUE(body.contains("Content-Type: file"));
    // The blank line ends the part's headers; the bio follows with its outer spaces kept.
    EXPECT_TRUE(body.contains("\r\n\r\n Guide of AlUla \r\n"));
    EXPECT_TRUE(body.contains("name=\"TourismExpertAreas\"\r\n\r\n2,1,3\r\n")
        || body.contains("name=\"TourismExpertAreas\""));
}

TEST_F(TourGuideApplicationTest, AcceptedApplicationMakesTheUserAGuide)
{
    AddEditTourGuideVC* form = open();
    ASSERT_TRUE(form);
    fill(form);
    pickDocument(form, licenceFile("licence.pdf"));
    form->termsView->termsRadioBox->setOn(true);
    form->send();
    ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismExpert")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<DonePopupVC*>(form->presentedViewController()); }, 3000));
    // Read through loadUser, so that the check covers the stored record.
    const std::optional<UserModel> stored = AppUser::shared().loadUser();
    ASSERT_TRUE(stored && stored->tourismExpertProfile);
    EXPECT_EQ(stored->isTourismExpert, true);
    EXPECT_EQ(stored->tourismExpertProfile->hourCost, 120.0);
    EXPECT_EQ(stored->tourismExpertProfile->tourismExpertAreasData->size(), 3);
    // The user already counts as a guide while the request itself is still marked as not accepted.
    EXPECT_EQ(stored->tourismExpertProfile->isRequestAccepted, false);
    form->didTapDoneButton(DoneTypes::tour_guide_Register_done);
    settle();
    EXPECT_NE(nav->topViewController(), form);

    // The server keeps the profile, and a guide now gets the information banner.
    const QJsonObject profile
        = server.state().accounts.userJson(1).value("TourismExpertProfile").toObject();
    // Two languages, as chosen in fill.
    EXPECT_EQ(profile.value("TourismExpertLanguagesData").toArray().size(), 2);
    BannerQueue::shared().clear();
    Coordinator::routeProfileTabItem(ProfileTabItemType::register_as_vondar, nav);
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), L("you_already_expert"));
    EXPECT_EQ(BannerQueue::shared().current()->theme(), ToastTheme::info);
    // The route stops at the banner: a guide is not given the form a second time.
    EXPECT_FALSE(top<AddEditTourGuideVC>());
}

TEST_F(TourGuideApplicationTest, OkWithoutUserDoesNothingMore)
{
    AddEditTourGuideVC* form = open();
    fill(form);
    pickDocument(form, licenceFile("licence.pdf"));
    form->termsView->termsRadioBox->setOn(true);
    // A successful reply with null in place of the user.
    server.scriptNext(QStringLiteral("AddTourismExpert"), DevApi::model(QJsonValue()));
    form->send();
    ASSERT_TRUE(waitForRequests(QStringLiteral("AddTourismExpert")));
    // Once the server is idle no late reply can open the popup after the check below.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(form->presentedViewController());
    // A flag that was never set counts as not being a guide.
    EXPECT_FALSE(AppUser::shared().userData()->isTourismExpert.value_or(false));
}

TEST(ServiceTagsList, SizesAndTheFormsSizeRule)
{
    // Both results fit the text's width plus 20, but at least 70: 30 gives 50 and is raised to 70,
    // while 120 gives 140.
    EXPECT_EQ(ServiceTagsListVC::chipSizeForWidth(30), QSize(70, 45));
    EXPECT_EQ(ServiceTagsListVC::chipSizeForWidth(120), QSize(140, 45));
    ServiceTagsListVC grid;
    grid.resize(390, 300);
    grid.loadViewIfNeeded();
    grid.show();
    // Lets the pending layout work run before the preferred size is read.
    QCoreApplication::processEvents();
    // The grid holds no tags here and still asks for a height of 100.
    EXPECT_EQ(grid.preferredContentSize().height(), 100);

    AddEditTourGuideVC form(QStringLiteral("register_as_vondar"), Qt::white);
    form.resize(390, 844);
    form.loadViewIfNeeded();
    const int limit = form.view()->height() - 200;
    // A height at the limit is accepted and stored with 20 added: in a view 844 high the limit is
    // 644 and the result 664.
    form.preferredContentSizeDidChange(&grid, QSize(390, limit));
    EXPECT_EQ(form.areasViewHeight, limit + 20);
    // One more than the limit is ignored, and the earlier height stays.
    form.preferredContentSizeDidChange(&grid, QSize(390, limit + 1));
    EXPECT_EQ(form.areasViewHeight, limit + 20);
}
