// The shared UI layer's popups, pickers and paged views.
#include "tests/gallery/Gallery.h"

#include "app/core/ImageSliderPresenter.h"
#include "devserver/DevServer.h"
#include "platform/uikit/CameraCaptureViewController.h"
#include "platform/uikit/ViewController.h"
#include "tests/support/TestEnvironment.h"
#include "ui/AdvancedPageControlView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ChooseDatePopup.h"
#include "ui/ChooseTimePopup.h"
#include "ui/DonePopupVC.h"
#include "ui/ExtendedDotDrawer.h"
#include "ui/ImagePicker.h"
#include "ui/ImagePickerDelegate.h"
#include "ui/ImageSliderVC.h"
#include "ui/Localization.h"
#include "ui/MessagePopupManager.h"
#include "ui/PagerVC.h"
#include "ui/PdfVC.h"
#include "ui/ReadMoreLabel.h"
#include "ui/ReadMorePopupVC.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/SweetAlert.h"
#include "ui/TimerView.h"
#include "ui/UploadImageView.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A plain page that the popups are opened over.
class BlankScreen : public ViewController {
protected:
    // Puts a solid colour behind the popups. The gallery entries below return this screen from
    // their first function, and some then cast it back to ViewController to present on it.
    void viewDidLoad() override
    {
        // A child widget doesn't paint its own background by default, so without this flag the
        // Window colour set below might never be seen.
        view()->setAutoFillBackground(true);
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, AppColors::background());
        view()->setPalette(palette);
    }
};

// The language is looked up on each call, so the text follows the setting in force when an entry
// is made. The emoji lies outside the basic Unicode plane and takes more than one QChar, so code
// that shortens this text by index meets a character it must not split.
QString guideText()
{
    return L102Language::isArabic()
        ? QString::fromUtf8("مرشد سياحي معتمد في العلا منذ عشر سنوات، أرافق الزوار في جولات بين "
                            "الحِجر وجبل الفيل والبلدة القديمة، وأشرح تاريخ المنطقة وحضاراتها "
                            "القديمة بأسلوب ممتع، وأحرص على راحة الضيوف وسلامتهم طوال الرحلة "
                            "🏜️، "
                            "كما أنظم رحلات لمشاهدة النجوم في الصحراء.")
        : QStringLiteral("Licensed guide in Al-Ula for ten years. I take visitors through Hegra, "
                         "Elephant Rock and the old town, tell the story of the ancient kingdoms "
                         "along the way and make sure every guest is comfortable and safe 🏜️. "
                         "I also run stargazing evenings in the desert.");
}

// Builds three banners without asking the server for a list; the server supplies just the origin
// that the image addresses start with. The language follows the application's layout direction
// here, whereas guideText() asks L102Language.
QList<AdvertisementModel> sampleAdvertisements(DevServer& server)
{
    // Worded as the server's banners are, in the screen's language.
    const bool arabic = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Both wordings go through fromUtf8() because the Arabic literals are not ASCII. The flag is
    // captured by value, so one list never mixes languages.
    const auto words = [arabic](const char* english, const char* inArabic) {
        return arabic ? QString::fromUtf8(inArabic) : QString::fromUtf8(english);
    };
    // Each row is a title followed by its description; the loop below reads them as columns 0 and
    // 1.
    const QString texts[][2] = {
        { words("Ride across Riyadh", "تنقّل في الرياض"),
            words("Your captain is a tap away, day and night.",
                "كابتنك على بُعد لمسة، ليلاً ونهاراً.") },
        { words("Tourist trips", "رحلات سياحية"),
            words("Discover AlUla and Jeddah with local guides",
                "اكتشف العلا وجدة مع مرشدين محليين") },
        { words("Send a parcel", "أرسل طرداً"),
            words("From door to door, across the Kingdom.",
                "من الباب إلى الباب، في أنحاء المملكة.") },
    };
    QList<AdvertisementModel> list;
    // The bound must match the rows of texts, and SliderHost passes the same count to
    // setupPageControl(). A fourth banner means changing all three places.
    for (int i = 0; i < 3; ++i) {
        AdvertisementModel ad;
        ad.title = texts[i][0];
        ad.description_text = texts[i][1];
        // File names count from 1 while i counts from 0: the first banner uses /files/ad-1.png and
        // the last /files/ad-3.png.
        ad.image = server.origin() + QStringLiteral("/files/ad-%1.png").arg(i + 1);
        // The middle banner keeps its default url, so the list covers banners with and without a
        // link: offers/1, none, offers/3.
        if (i != 1)
            ad.url = QStringLiteral("https://tavro.example/offers/%1").arg(i + 1);
        list.append(ad);
    }
    return list;
}

// The slider as the home's section header holds it, under a short heading.
class SliderHost : public ViewController {
public:
    // Keeps a reference and not a copy, because viewDidLoad() needs the server later. The server
    // must therefore outlive this host.
    explicit SliderHost(DevServer& server)
        : server(server)
    {
    }

protected:
    // The slider is placed first and filled afterwards. The trailing stretch takes the spare
    // height, which keeps the 240-pixel slider at the top of the page.
    void viewDidLoad() override
    {
        view()->setAutoFillBackground(true);
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, AppColors::background());
        view()->setPalette(palette);
        auto* layout = new QVBoxLayout(view());
        layout->setContentsMargins(16, 16, 16, 16);
        auto* slider = new ImageSliderVC;
        slider->setFixedHeight(240);
        addChild(slider);
        layout->addWidget(slider);
        layout->addStretch(1);
        // Calls the presenter's method directly with a ready list, so the banners' texts are there
        // without a request made by this host.
        slider->presenter()->didLoadAdvertisements(sampleAdvertisements(server));
        // Must equal the number of banners handed over on the line before.
        slider->setupPageControl(3);
    }

private:
    DevServer& server;
};

// A tabbed screen: the segmented control over the pager, coupled as the tab screens do.
class TabsHost : public ViewController,
                 public PagerVCDelegate,
                 public CustomSegmentedControlDelegate {
public:
    // Null until viewDidLoad() has run, as is pager. Public because the gallery entry reaches
    // through it to tap a button.
    RoundedSegmentedControl* control = nullptr;
    PagerVC* pager = nullptr;
    // Ordered like the control's sectionTypes, so a segment's index is also the index of its page.
    QList<ViewController*> pages;

    // Carries a change from the pager to the control; segmentDidChange() carries one the other
    // way.
    void pageDidChange(int index) override { control->setIndex(index); }
    // With two tabs the target alone settles the direction: index 0 can only be reached from the
    // right, so it moves in reverse, and index 1 moves forward. A third tab would need the
    // previous index as well.
    void segmentDidChange(int index) override
    {
        pager->setViewControllers({ pages.value(index) },
            index == 0 ? PagerVC::NavigationDirection::reverse
                       : PagerVC::NavigationDirection::forward,
            false);
    }

protected:
    // Builds the control, then the pager, then the pages, and couples them along the way. The
    // order matters because each delegate method uses objects that must exist before it can be
    // called.
    void viewDidLoad() override
    {
        view()->setAutoFillBackground(true);
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, AppColors::background());
        view()->setPalette(palette);
        auto* layout = new QVBoxLayout(view());
        layout->setContentsMargins(16, 16, 16, 0);
        control = new RoundedSegmentedControl;
        control->setFixedHeight(60);
        layout->addWidget(control);
        // The wrapper adds a 12-pixel gap under the control, and its stretch of 1 gives the pager
        // all the height the control leaves.
        auto* container = new QWidget;
        auto* containerLayout = new QVBoxLayout(container);
        containerLayout->setContentsMargins(0, 12, 0, 0);
        layout->addWidget(container, 1);
        // The order here fixes the meaning of the indexes: 0 is current trips and 1 is previous
        // trips, matching the pages appended below. The list is filled before updateView() so that
        // the control has its sections when it updates.
        control->sectionTypes
            = { SectionType::current_driver_trips, SectionType::previous_driver_trips };
        control->updateView();
        pager = new PagerVC;
        addChild(pager);
        containerLayout->addWidget(pager);
        // Can be set this early because pageDidChange() touches only the control, which already
        // exists.
        pager->pagerDelegate = this;
        // Each key is looked up through L(), so the page labels are in the screen's language. The
        // keys must stay in the order of sectionTypes.
        for (const char* key : { "current_trips", "previous_trips" }) {
            auto* page = new ViewController;
            auto* label = new QLabel(L(QString::fromLatin1(key)), page);
            label->setAlignment(Qt::AlignCenter);
            label->setFont(AppFont::font(AppFont::Weight::medium, 20));
            label->setStyleSheet(
                QStringLiteral("background: white; border-radius: 12px; color: %1;")
                    .arg(AppColors::navy().name()));
            (new QVBoxLayout(page))->addWidget(label);
            pages.append(page);
        }
        // The pager first receives the whole ordered set, then the one page to show at the start.
        pager->setSubViewControllers(pages);
        pager->setViewControllers({ pages[0] }, PagerVC::NavigationDirection::forward, false);
        // Set last, because segmentDidChange() needs both the pager and a filled list of pages.
        control->delegate = this;
    }
};

// Both a QObject and a delegate, so one object can fill both of ImagePicker's owner arguments. A
// picked image is dropped.
struct NoPick : QObject, ImagePickerDelegate {
    void didSelect(const QImage&, const QUrl&, UploadImageType) override { }
};

QImage sampleCard()
{
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    // Runs from the top left corner to the bottom right one, so the colour changes along both axes
    // and a flipped or cropped picture is easy to notice.
    QLinearGradient fill(0, 0, 320, 200);
    fill.setColorAt(0, QColor(0x3D, 0xA0, 0xD8));
    fill.setColorAt(1, QColor(0x22, 0x2D, 0x61));
    painter.fillRect(image.rect(), fill);
    painter.setPen(Qt::white);
    painter.drawRect(20, 40, 90, 110);
    // The three bars share a left edge at 140 and get shorter downwards; the longest ends at 290,
    // inside the 320-pixel width.
    painter.fillRect(140, 60, 150, 12, Qt::white);
    painter.fillRect(140, 90, 120, 12, Qt::white);
    painter.fillRect(140, 120, 100, 12, Qt::white);
    return image;
}

// The type is assigned before configureTexts() so that the texts are set up with it in place. The
// box is returned without a parent.
UploadImageView* uploadBox(UploadImageType type)
{
    auto* box = new UploadImageView;
    box->type = type;
    box->configureTexts();
    box->setFixedHeight(250);
    return box;
}

} // namespace

// An entry gives a name, a function that makes the widget and, where needed, a second function
// that acts on it. The alert is not handed the screen: the second function ignores its widget
// argument.
TAVRO_GALLERY({ "SweetAlert_success", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget*, GalleryContext&) {
        (new SweetAlert)
            ->showAlert(L(QStringLiteral("send_successfully")),
                L(QStringLiteral("register_as_tour_guide_success")), AlertStyle::success(),
                L(QStringLiteral("Back")), {});
    } });
// Uses the form of showAlert() with a second button; the colour stands between the two button
// titles.
TAVRO_GALLERY({ "SweetAlert_warning_two_buttons", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget*, GalleryContext&) {
        (new SweetAlert)
            ->showAlert(L(QStringLiteral("promo_code_error_message_title")),
                L(QStringLiteral("promo_code_error_message_desc")), AlertStyle::warning(),
                L(QStringLiteral("promo_code_error_button_title")), QColor(174, 222, 244),
                L(QStringLiteral("Cancel")), {});
    } });
// The second text is left empty, which shows how the alert lays out a title with no message under
// it.
TAVRO_GALLERY({ "SweetAlert_error", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget*, GalleryContext&) {
        (new SweetAlert)
            ->showAlert(L(QStringLiteral("Unable to load PDF.")), QString(), AlertStyle::error(),
                L(QStringLiteral("Back")), {});
    } });

TAVRO_GALLERY(
    { "DonePopupVC_tour_guide_trip_created_done", [](GalleryContext&) { return new BlankScreen; },
        [](QWidget* made, GalleryContext&) {
            // The cast is unchecked. It holds because the first function of this entry returns a
            // BlankScreen, so the two functions must be changed together.
            static_cast<ViewController*>(made)->present(
                new DonePopupVC(DoneTypes::tour_guide_trip_created_done), false);
        } });
TAVRO_GALLERY({ "DonePopupVC_promo_code_error", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget* made, GalleryContext&) {
        static_cast<ViewController*>(made)->present(
            new DonePopupVC(DoneTypes::promo_code_error), false);
    } });
TAVRO_GALLERY(
    { "DonePopupVC_tour_guide_Register_done", [](GalleryContext&) { return new BlankScreen; },
        [](QWidget* made, GalleryContext&) {
            static_cast<ViewController*>(made)->present(
                new DonePopupVC(DoneTypes::tour_guide_Register_done), false);
        } });
TAVRO_GALLERY({ "MessagePopupManager_banner", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget*, GalleryContext&) {
        auto* banner = new QLabel(L(QStringLiteral("carpooling_trip_alert_message_desc")));
        // Without wrapping, a QLabel keeps plain text on one line and would ask for the width of
        // the whole sentence.
        banner->setWordWrap(true);
        banner->setMargin(16);
        banner->setFont(AppFont::font(AppFont::Weight::medium, 15));
        banner->setStyleSheet(QStringLiteral("background: white; border-radius: 14px; color: %1;")
                                  .arg(AppColors::navy().name()));
        MessagePopupManager::shared().showPopup(banner, [] { return true; });
    } });

TAVRO_GALLERY({ "ChooseDatePopup", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget* made, GalleryContext&) {
        static_cast<ViewController*>(made)->present(new ChooseDatePopup, false);
    } });
TAVRO_GALLERY({ "ChooseTimePopup", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget* made, GalleryContext&) {
        static_cast<ViewController*>(made)->present(new ChooseTimePopup, false);
    } });

// Font, width and text are all set before updateText(), since where the lines break depends on all
// three.
TAVRO_GALLERY({ "ReadMoreLabel_collapsed", [](GalleryContext&) {
                   auto* label = new ReadMoreLabel;
                   label->setFont(AppFont::font(AppFont::Weight::regular, 17));
                   label->setFixedWidth(358);
                   label->originalText = guideText();
                   label->updateText();
                   return label;
               } });
TAVRO_GALLERY({ "ReadMoreLabel_expanded", [](GalleryContext&) {
                   auto* label = new ReadMoreLabel;
                   label->setFont(AppFont::font(AppFont::Weight::regular, 17));
                   label->setFixedWidth(358);
                   label->originalText = guideText();
                   // Reaches the expanded state through the label's own tap handler, called once,
                   // instead of setting the state from outside.
                   label->didTapLabel();
                   return label;
               } });
TAVRO_GALLERY({ "ReadMorePopupVC", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget* made, GalleryContext&) {
        auto* popup = new ReadMorePopupVC;
        // Assigned before present(), so the popup has its text by the time it is shown.
        popup->text = guideText();
        static_cast<ViewController*>(made)->present(popup, false);
    } });

TAVRO_GALLERY({ "TimerView", [](GalleryContext&) {
                   auto* timer = new TimerView;
                   timer->descLabel()->setText(L(QStringLiteral("time")));
                   // The start is set 35 seconds before the current time, so the timer is already
                   // under way when first drawn, whatever the hour of the run.
                   timer->start(QDateTime::currentDateTime().addSecs(-35), 5, {});
                   return timer;
               } });

TAVRO_GALLERY({ "PdfVC",
    [](GalleryContext& gallery) {
        return new PdfVC(QUrl(gallery.server().origin() + QStringLiteral("/files/obligations.pdf")),
            QStringLiteral("obligations"));
    },
    [](QWidget* made, GalleryContext&) {
        // The pages are drawn off the main thread after the document arrives: the picture
        // waits until the first page shows ink, as a reader would.
        auto* pages = made->findChild<QAbstractScrollArea*>();
        // findChild() returns null if there is no scroll area; the step then ends without waiting.
        if (!pages)
            return;
        // Looks for one dark pixel in a fresh grab of the viewport. A grey level under 100 counts
        // as ink: white gives 255 and does not, while the dark blue of sampleCard(), 0x222D61,
        // gives 49 and would.
        const auto inked = [pages] {
            const QImage shot = pages->viewport()->grab().toImage();
            // Stepping by two in both directions reads about a quarter of the pixels, which keeps
            // a check that may run many times cheap.
            for (int y = 0; y < shot.height(); y += 2) {
                for (int x = 0; x < shot.width(); x += 2) {
                    if (qGray(shot.pixel(x, y)) < 100)
                        return true;
                }
            }
            return false;
        };
        // EXPECT and not ASSERT: a page that never appears is recorded as a failure, but the
        // function carries on to its end.
        EXPECT_TRUE(waitFor(inked, 5000)) << "no page drawn";
    } });
// Differs from the entry above in the file it asks for, and has no second function, as there is no
// ink to wait for.
TAVRO_GALLERY({ "PdfVC_failure", [](GalleryContext& gallery) {
                   return new PdfVC(
                       QUrl(gallery.server().origin() + QStringLiteral("/files/missing.pdf")),
                       QStringLiteral("obligations"));
               } });

TAVRO_GALLERY(
    { "AdvancedPageControlView", [](GalleryContext&) {
         auto* control = new AdvancedPageControlView;
         // The control takes ownership of the drawer, which is in place before the offset is set.
         control->setDrawer(std::make_unique<ExtendedDotDrawer>(4, 7, 0, 10, 7.5, 3.5,
             AppColors::lightGray(), false, Qt::white, 0, Qt::transparent, 0, AppColors::main()));
         // A fractional offset catches the dots between two pages, 40 percent of the way from page
         // 1 to page 2.
         control->setPageOffset(1.4);
         control->setFixedHeight(30);
         return control;
     } });
TAVRO_GALLERY(
    { "ImageSliderVC", [](GalleryContext& gallery) { return new SliderHost(gallery.server()); } });
TAVRO_GALLERY({ "PagerVC_RoundedSegmentedControl", [](GalleryContext&) { return new TabsHost; },
    [](QWidget* made, GalleryContext&) {
        auto* host = static_cast<TabsHost*>(made);
        // Taps the second button instead of calling the pager, so the change travels through the
        // control and its delegate to the previous trips page. It needs viewDidLoad() to have run,
        // since control is null before that.
        host->control->buttonTapped(host->control->buttons().value(1));
    } });

TAVRO_GALLERY({ "ImagePicker_sheet", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget* made, GalleryContext&) {
        // Static, so the pointers given to the picker stay valid after this function returns,
        // while the sheet is still open.
        static NoPick owner;
        auto* screen = static_cast<ViewController*>(made);
        auto* picker = new ImagePicker(screen, &owner, &owner);
        picker->present(screen, UploadImageType::front_identity);
    } });
namespace {
// A camera that shows one still frame as its preview, or fails as it starts.
class StillCamera : public CameraCapture {
public:
    explicit StillCamera(bool fails = false)
        : fails(fails)
    {
    }
    // Reports back before it returns, by either a failure or a single frame, so the callbacks must
    // be set before the camera is started.
    void start() override
    {
        if (fails) {
            onCameraFailed(QStringLiteral("gone"));
            return;
        }
        QImage frame(1280, 960, QImage::Format_RGB32);
        frame.fill(QColor(QStringLiteral("#44505C")));
        QPainter painter(&frame);
        // Centres the card with 240 pixels free on each side: 240 + 800 + 240 is 1280 and 240 +
        // 480 + 240 is 960. The 320 by 200 card grows 2.5 times in width and 2.4 times in height,
        // a slight stretch.
        painter.drawImage(QRect(240, 240, 800, 480), sampleCard());
        // The frame is dropped if nobody has set a callback to receive it.
        if (onFrame)
            onFrame(frame);
    }
    // Does nothing, so pressing the shutter delivers no picture and the screen stays on its
    // preview.
    void capture() override { }

private:
    bool fails;
};
} // namespace

TAVRO_GALLERY({ "CameraCaptureViewController", [](GalleryContext&) { return new BlankScreen; },
    [](QWidget* made, GalleryContext&) {
        auto* screen = static_cast<ViewController*>(made);
        // The controller takes ownership of the camera. The titles are filled in afterwards but
        // before present(), so the screen opens with them.
        auto* capture = new CameraCaptureViewController(std::make_unique<StillCamera>());
        capture->cancelTitle = L(QStringLiteral("Cancel"));
        capture->captureTitle = L(QStringLiteral("Take photo"));
        screen->present(capture, false);
    } });
TAVRO_GALLERY(
    { "CameraCaptureViewController_failed", [](GalleryContext&) { return new BlankScreen; },
        [](QWidget* made, GalleryContext&) {
            auto* screen = static_cast<ViewController*>(made);
            // The true argument makes start() report a failure and send no frame.
            auto* capture = new CameraCaptureViewController(std::make_unique<StillCamera>(true));
            capture->cancelTitle = L(QStringLiteral("Cancel"));
            capture->captureTitle = L(QStringLiteral("Take photo"));
            // Must be set before the camera starts, because StillCamera reports its failure from
            // within start().
            capture->failureText = L(QStringLiteral("camera_stopped_working"));
            screen->present(capture, false);
        } });
TAVRO_GALLERY({ "UploadImageView_empty",
    [](GalleryContext&) { return uploadBox(UploadImageType::front_identity); } });
TAVRO_GALLERY({ "UploadImageView_filled", [](GalleryContext&) {
                   // Sets the filled look by hand, without a picker: the picture goes in, the
                   // upload prompt is hidden and the delete button is shown. All three steps are
                   // needed to differ fully from the empty box above.
                   UploadImageView* box = uploadBox(UploadImageType::back_identity);
                   box->uploadedImageView()->setPixmap(QPixmap::fromImage(sampleCard()));
                   box->uploadImageStackView()->hide();
                   box->deleteButton()->show();
                   return box;
               } });
