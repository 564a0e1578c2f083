/*
 * Follows a photo from the action sheet to the owner's delegate call, and checks the box that
 * shows an upload. Calling present opens the sheet, an entry opens its source, and the result
 * arrives in didSelect with the type that present was given. Closing a source without a photo
 * reports a null image, whereas cancelling the sheet reports nothing. One fixture uses a fake
 * picker screen; the other runs the desktop screens with a fake camera and checks that they fit
 * the phone window.
 */
#include "ui/ImagePicker.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/CameraCaptureViewController.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/FakeImagePicker.h"
#include "tests/support/UserTaps.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/ImagePickerDelegate.h"
#include "ui/UploadImageView.h"
#include "ui/UploadedImageViewDelegate.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// Plays the screen that asked for the photo. It is a QObject as well as a delegate because the
// picker and the upload box take both: the object beside the interface lets them notice that the
// owner has been destroyed.
struct Owner : QObject, ImagePickerDelegate, UploadedImageViewDelegate {
    struct Selection {
        QImage image;
        QUrl url;
        UploadImageType type;
    };
    // Lists rather than flags, so a test can tell one report from two and check their order.
    QList<Selection> selections;
    QList<UploadImageView*> tapped;
    QList<UploadImageView*> deleted;
    void didSelect(const QImage& image, const QUrl& url, UploadImageType type) override
    {
        selections.append({ image, url, type });
    }
    void uploadViewTapped(UploadImageView* view) override { tapped.append(view); }
    void uploadViewImageDeleted(UploadImageView* view) override { deleted.append(view); }
};

// The fake is a member, so it exists before SetUp creates the picker and stays for the whole test.
struct ImagePickerTest : PopupTestFixture {
    FakeImagePicker fake;
    Owner owner;
    ImagePicker* picker = nullptr;
    void SetUp() override
    {
        // The base class goes first, since the picker is built on its screen.
        PopupTestFixture::SetUp();
        picker = new ImagePicker(screen, &owner, &owner);
    }
    AlertController* sheet() const
    {
        // Null when nothing is presented or when the presented screen is not a sheet, so tests
        // assert it before they use it.
        return qobject_cast<AlertController*>(screen->presentedViewController());
    }
    QStringList titles() const
    {
        QStringList list;
        // Needs an open sheet, since the pointer is not checked here.
        for (const AlertAction& action : sheet()->actions())
            list.append(action.title());
        return list;
    }
    QString photoFile()
    {
        const QString path
            = TestEnvironment::freshDir(QStringLiteral("photos")) + QStringLiteral("/card.png");
        // Sides of different length, so a swapped width and height would be noticed.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
        return path;
    }
};
} // namespace

TEST_F(ImagePickerTest, TheSheetOffersTheAvailableSourcesInOrder)
{
    picker->present(screen, UploadImageType::front_identity);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->preferredStyle(), AlertController::Style::ActionSheet);
    // The order matters beyond its looks: the tests trigger entries by position, here 0 for the
    // camera up to 3 for Cancel.
    EXPECT_EQ(titles(), QStringList({ "Take photo", "Camera roll", "Photo library", "Cancel" }));
    EXPECT_EQ(sheet()->actions().last().style(), AlertAction::Style::Cancel);
    // Cancelling the sheet reports nothing.
    sheet()->triggerAction(3);
    // The sheet closes with a delay, and it has to be gone before the picker presents the next
    // one.
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    EXPECT_TRUE(owner.selections.isEmpty());
    EXPECT_TRUE(fake.presentedSources.isEmpty());

    // Changed after the picker was made, so the sources must be looked up on each present. Without
    // the camera the later entries move up by one, and "Photo library" goes from 2 to 1.
    fake.available.remove(ImagePickerController::SourceType::camera);
    picker->present(screen, UploadImageType::profile);
    EXPECT_EQ(titles(), QStringList({ "Camera roll", "Photo library", "Cancel" }));
}

TEST_F(ImagePickerTest, AChosenPhotoComesBackWithTheRequestedType)
{
    const QString path = photoFile();
    picker->present(screen, UploadImageType::car_paper);
    // The type is remembered from present until the photo arrives, since neither the sheet nor the
    // photo source knows it.
    EXPECT_EQ(picker->type, UploadImageType::car_paper);
    sheet()->triggerAction(2); // "Photo library"
    // The source opens only after the sheet has closed, so it is awaited.
    ASSERT_TRUE(waitFor([&] { return fake.shown() != nullptr; }));
    EXPECT_EQ(fake.presentedSources, QList({ ImagePickerController::SourceType::photoLibrary }));
    EXPECT_FALSE(picker->pickerController()->allowsEditing);
    EXPECT_EQ(picker->pickerController()->mediaTypes, QStringList({ "public.image" }));
    fake.choose(path);
    // Checked without a wait: the choice reaches the owner within the call to choose.
    ASSERT_EQ(owner.selections.size(), 1);
    EXPECT_EQ(owner.selections[0].type, UploadImageType::car_paper);
    EXPECT_EQ(owner.selections[0].image.size(), QSize(40, 30));
    EXPECT_EQ(owner.selections[0].url, QUrl::fromLocalFile(path));
    EXPECT_EQ(fake.dismissCount, 1);
}

TEST_F(ImagePickerTest, CancellingOrAnUnreadableFileReportsNoImage)
{
    picker->present(screen, UploadImageType::driving_license);
    sheet()->triggerAction(0); // "Take photo"
    ASSERT_TRUE(waitFor([&] { return fake.shown() != nullptr; }));
    EXPECT_EQ(fake.presentedSources, QList({ ImagePickerController::SourceType::camera }));
    // Unlike a cancelled sheet, a cancelled source does report: a null image and an empty address,
    // with the type still set so the owner knows which request ended.
    fake.cancel();
    ASSERT_EQ(owner.selections.size(), 1);
    EXPECT_TRUE(owner.selections[0].image.isNull());
    EXPECT_TRUE(owner.selections[0].url.isEmpty());
    EXPECT_EQ(owner.selections[0].type, UploadImageType::driving_license);

    picker->present(screen, UploadImageType::car_photo);
    sheet()->triggerAction(1);
    ASSERT_TRUE(waitFor([&] { return fake.shown() != nullptr; }));
    // The folder is fresh and nothing writes this file, so reading it fails. The owner sees the
    // same null image as for a cancel.
    fake.choose(
        TestEnvironment::freshDir(QStringLiteral("bad")) + QStringLiteral("/not-an-image.png"));
    ASSERT_EQ(owner.selections.size(), 2);
    EXPECT_TRUE(owner.selections[1].image.isNull());
    EXPECT_EQ(owner.selections[1].type, UploadImageType::car_photo);
}

TEST_F(ImagePickerTest, AnOwnerThatIsGoneHearsNothing)
{
    // On the heap, so that it can be destroyed while the photo source is still open.
    auto* gone = new Owner;
    auto* orphan = new ImagePicker(screen, gone, gone);
    orphan->present(screen, UploadImageType::profile);
    sheet()->triggerAction(2);
    ASSERT_TRUE(waitFor([&] { return fake.shown() != nullptr; }));
    delete gone;
    // The choice arrives after the owner is gone. Getting past this call is the whole check, since
    // a call through the dead delegate would be undefined behaviour.
    fake.chooseImage(QImage(4, 4, QImage::Format_RGB32));
    SUCCEED();
}

TEST_F(ImagePickerTest, UploadBoxTextsFollowItsType)
{
    // An empty type means that the box keeps its default, which reads like back_identity. The
    // profile type has no texts of its own, so both labels must be empty.
    const struct {
        std::optional<UploadImageType> type;
        const char* title;
        const char* description;
    } cases[] = {
        { std::nullopt, "Back of the ID card",
            "Attach a clear photo of the back of your ID card." },
        { UploadImageType::front_identity, "Front of the ID card",
            "Attach a clear photo of the front of your ID card." },
        { UploadImageType::back_identity, "Back of the ID card",
            "Attach a clear photo of the back of your ID card." },
        { UploadImageType::profile, "", "" },
        { UploadImageType::driving_license, "Driving licence",
            "Attach a photo of your driving licence." },
        { UploadImageType::car_insurance, "Car insurance", "Attach a photo of the car insurance." },
        { UploadImageType::car_paper, "Car registration",
            "Attach a photo of the car registration." },
        { UploadImageType::car_photo, "Car photo", "Attach a photo of the car." },
    };
    for (const auto& c : cases) {
        // A new box for each row, so no text can be left over from the row before.
        UploadImageView box;
        if (c.type)
            box.type = *c.type;
        box.configureTexts();
        EXPECT_EQ(box.titleLabel()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(box.descLabel()->text(), QString::fromUtf8(c.description));
        // This caption is the same for each type, including the one without a title.
        EXPECT_EQ(box.uploadImageLabel()->text(), QStringLiteral("Upload image"));
    }
    // The language is switched before the next box is made and filled, so its texts are looked up
    // in Arabic.
    setLanguage(QStringLiteral("ar"));
    UploadImageView arabic;
    arabic.type = UploadImageType::front_identity;
    arabic.configureTexts();
    EXPECT_EQ(arabic.titleLabel()->text(), QString::fromUtf8("الوجه الأمامي للهوية"));
}

TEST_F(ImagePickerTest, TheBoxReportsTapsAndDeletesBackToEmpty)
{
    auto* box = new UploadImageView(screen);
    box->setGeometry(20, 100, 350, 260);
    // Both are set to the same owner: one is used for the calls, the other to see that it still
    // exists.
    box->delegateObject = &owner;
    box->delegate = &owner;
    box->type = UploadImageType::front_identity;
    box->configureTexts();
    box->show();
    // Lets the box be laid out and shown, so that the tap lands where the button really is.
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->deleteButton()->isHidden());
    ASSERT_TRUE(UserTaps::tap(box->uploadImageStackView()));
    EXPECT_EQ(owner.tapped, QList<UploadImageView*>({ box }));

    // The owner fills it ...
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The test does the owner's part here: the box reported the tap, and filling it is left to
    // whoever listens.
    box->uploadedImageView()->setPixmap(QPixmap::fromImage(image));
    box->uploadImageStackView()->hide();
    box->deleteButton()->show();
    // ... and the delete button empties it.
    ASSERT_TRUE(UserTaps::tap(box->deleteButton()));
    EXPECT_TRUE(box->uploadedImageView()->pixmap().isNull());
    // isHidden asks for the widget's own state, so the answer does not depend on whether its
    // parents are visible.
    EXPECT_FALSE(box->uploadImageStackView()->isHidden());
    EXPECT_TRUE(box->deleteButton()->isHidden());
    EXPECT_EQ(owner.deleted, QList<UploadImageView*>({ box }));
}

namespace {
// The desktop picker itself, with a stand-in camera.
struct DesktopPickerTest : PopupTestFixture {
    Owner owner;
    ImagePicker* picker = nullptr;
    void SetUp() override
    {
        PopupTestFixture::SetUp();
        picker = new ImagePicker(screen, &owner, &owner);
    }
    AlertController* sheet() const
    {
        return qobject_cast<AlertController*>(screen->presentedViewController());
    }
    // Picks the sheet's entry with this title.
    bool choose(const QString& title)
    {
        picker->present(screen, UploadImageType::car_photo);
        if (!sheet())
            return false;
        // Kept as a list of its own, because triggering an entry closes the sheet it came from.
        const QList<AlertAction> actions = sheet()->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions[i].title() == title) {
                sheet()->triggerAction(i);
                // Returns once the sheet is no longer the presented screen. What follows it may
                // still be on its way, so callers wait for that themselves.
                return waitFor([&] {
                    return !qobject_cast<AlertController*>(screen->presentedViewController());
                });
            }
        }
        // No entry has this title, for example "Take photo" without a camera. The sheet then stays
        // open.
        return false;
    }
    QRect inWindow(QWidget* widget) const
    {
        // Gives the widget's rectangle in window coordinates, so it can be compared with
        // window.rect(). The widget must be a descendant of the window, as mapTo requires.
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }
};
} // namespace

TEST_F(DesktopPickerTest, TakePhotoShowsOnlyWithAVideoInput)
{
    for (const bool input : { false, true }) {
        // A new fake camera in each pass, gone at its end, so the second pass starts without the
        // first one's setting.
        FakeCamera camera(input);
        picker->present(screen, UploadImageType::profile);
        ASSERT_TRUE(sheet());
        QStringList titles;
        for (const AlertAction& action : sheet()->actions())
            titles << action.title();
        EXPECT_EQ(titles.contains(QStringLiteral("Take photo")), input);
        // The sheet must be closed before the next pass presents another.
        screen->dismiss(false);
        ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    }
}

TEST_F(DesktopPickerTest, ThePhotoTakenComesBackFromACaptureScreenThatFits)
{
    FakeCamera camera(true);
    // The photo is 64x48 and the preview frame below 1920x1080, so the size of the result shows
    // which of the two was delivered.
    camera.photo = QImage(64, 48, QImage::Format_RGB32);
    camera.photo.fill(Qt::darkGreen);
    ASSERT_TRUE(choose(QStringLiteral("Take photo")));
    auto* capture = qobject_cast<CameraCaptureViewController*>(screen->presentedViewController());
    ASSERT_TRUE(capture);
    // The button is checked for null as well as the screen for being visible, since the lines
    // below use both.
    ASSERT_TRUE(waitFor([&] { return capture->isVisible() && capture->captureButton; }));
    ASSERT_TRUE(camera.session());
    EXPECT_TRUE(camera.session()->started);
    // It fits the phone window, its buttons too.
    EXPECT_TRUE(window.rect().contains(inWindow(capture)));
    EXPECT_TRUE(window.rect().contains(inWindow(capture->captureButton)));
    EXPECT_TRUE(window.rect().contains(inWindow(capture->cancelButton)));
    // A large preview frame scales into it.
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    camera.session()->sendFrame(frame);
    // An unscaled frame of 1920 pixels would push the label, and the screen with it, beyond the
    // phone window.
    EXPECT_LE(capture->previewLabel->pixmap().width(), window.width());
    EXPECT_TRUE(window.rect().contains(inWindow(capture)));

    ASSERT_TRUE(UserTaps::tap(capture->captureButton));
    ASSERT_EQ(owner.selections.size(), 1);
    EXPECT_EQ(owner.selections[0].image.size(), QSize(64, 48));
    EXPECT_EQ(owner.selections[0].type, UploadImageType::car_photo);
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    // The camera stops with its screen.
    EXPECT_TRUE(waitFor([&] {
        // Objects marked with deleteLater are destroyed when their deferred delete event is
        // handled, and processEvents alone does not do that. Sending the events here lets the
        // capture screen and its camera session go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !camera.session();
    }));

    // Cancelling reports no image.
    ASSERT_TRUE(choose(QStringLiteral("Take photo")));
    // Looked up anew: the first capture screen has been closed, and the old pointer must not be
    // used again.
    capture = qobject_cast<CameraCaptureViewController*>(screen->presentedViewController());
    ASSERT_TRUE(capture && capture->cancelButton);
    ASSERT_TRUE(UserTaps::tap(capture->cancelButton));
    // The count goes from 1 to 2, so the cancel reported once and the earlier photo was not sent
    // again.
    ASSERT_EQ(owner.selections.size(), 2);
    EXPECT_TRUE(owner.selections[1].image.isNull());
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
}

TEST_F(DesktopPickerTest, ACameraThatFailsSaysSoAndLeavesOnlyTheWayBack)
{
    FakeCamera camera(true);
    ASSERT_TRUE(choose(QStringLiteral("Take photo")));
    auto* capture = qobject_cast<CameraCaptureViewController*>(screen->presentedViewController());
    ASSERT_TRUE(capture);
    ASSERT_TRUE(waitFor([&] { return capture->isVisible() && camera.session(); }));
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    // One frame arrives before the failure, so the preview has been in use and hiding it is a real
    // change.
    camera.session()->sendFrame(frame);
    camera.session()->failCamera();
    // A frame still on its way does not bring the blank preview back.
    camera.session()->sendFrame(frame);
    ASSERT_TRUE(capture->failureLabel);
    EXPECT_TRUE(capture->failureLabel->isVisible());
    EXPECT_EQ(capture->failureLabel->text(), L(QStringLiteral("camera_stopped_working")));
    EXPECT_TRUE(window.rect().contains(inWindow(capture->failureLabel)));
    EXPECT_FALSE(capture->previewLabel->isVisible());
    // With no camera there is nothing to take, so the button is disabled and Cancel is the way
    // out. It reports a null image like a normal cancel.
    EXPECT_FALSE(capture->captureButton->isEnabled());
    ASSERT_TRUE(UserTaps::tap(capture->cancelButton));
    ASSERT_EQ(owner.selections.size(), 1);
    EXPECT_TRUE(owner.selections[0].image.isNull());
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
}

TEST_F(DesktopPickerTest, ThePhotoLibraryFitsTheWindow)
{
    // No camera means no "Take photo" entry, which puts "Photo library" at position 1.
    FakeCamera camera(false);
    picker->present(screen, UploadImageType::car_photo);
    ASSERT_TRUE(sheet());
    sheet()->triggerAction(1); // "Photo library"
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Found by object name among the window's children. It may not exist yet, so the lookup is
        // repeated on each poll.
        dialog = window.findChild<QFileDialog*>(QStringLiteral("imagePickerDialog"));
        return dialog && dialog->isVisible();
    }));
    // The dialog is a window of its own, so the two are compared in screen coordinates and not
    // through inWindow.
    const QRect phone(window.mapToGlobal(QPoint(0, 0)), window.size());
    // Its own window lies over the phone's (window frames aside).
    EXPECT_TRUE(phone.contains(dialog->geometry()));
    EXPECT_LE(dialog->width(), 390);
    // Its Open and Cancel buttons are inside it.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // Hidden buttons have no meaningful place on the screen and would fail the check for no
        // reason.
        if (!button->isVisible())
            continue;
        const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(phone.contains(at)) << button->text().toStdString();
    }
    // Closing the file dialog counts as a cancel, and the report has arrived by the time reject
    // returns.
    dialog->reject();
    ASSERT_EQ(owner.selections.size(), 1);
    EXPECT_TRUE(owner.selections[0].image.isNull());
}
