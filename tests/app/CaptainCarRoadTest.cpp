#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tests/support/shell/TestSession.h"

#include "cars/AddCarViewController.h"
#include "cars/CarCategoryCollectionViewCell.h"
#include "cars/CarsTableViewCell.h"
#include "cars/CarsViewController.h"
#include "cars/EditCarCategoryVC.h"
#include "cars/core/AddCarPresenter.h"
#include "cars/core/CarsPresenter.h"
#include "cars/core/EditCarCategoryPresenter.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "tests/support/FakeImagePicker.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/UserTaps.h"
#include "ui/CustomButton.h"
#include "ui/ImageView.h"
#include "ui/KVXCheckBox.h"
#include "ui/UploadImageView.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextLayout>

// The captain's cars as he walks them: from the profile tab to his car list, a category
// change with its pictures, a new car with its four photos, and its plate read back from
// the list, in English and, after a relaunch, in Arabic.
namespace {

const QString plate = QStringLiteral("5,2,3,4,ب,ا,د");

struct CaptainCarRoadTest : RoadKit<AppDelegateFixture> {
    FakeImagePicker picker;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        ASSERT_TRUE(useRealKeychain());
        defaults->set(QStringLiteral("sliderKey"), true);
        useMapServices();
        // As in the app, screens and sheets slide in: what they lay out while they move
        // is what the finger finds.
        Animations::setInstant(false);
    }

    void launchSignedIn() { ASSERT_TRUE(launchOntoTabs()); }

    void relaunch()
    {
        restartApp();
        launchSignedIn();
    }

    // The car list, from the profile tab's car row.
    CarsViewController* openCarList()
    {
        if (!UserTaps::tapText(tabs()->tabBar(), L("profile_tab")))
            return nullptr;
        if (!waitFor([&] { return UserTaps::findByText(top(), L("car_management")); }))
            return nullptr;
        if (!UserTaps::tapRowIn(top(), L("car_management")))
            return nullptr;
        if (!waitFor([&] {
                CarsViewController* list = shown<CarsViewController>();
                return list && list->tableView->count() > 0 && list->isVisible();
            }))
            return nullptr;
        return shown<CarsViewController>();
    }

    // Opens a picker field of the form and chooses the row that shows text.
    void choose(AddCarViewController* form, const QString& placeholder, const QString& text)
    {
        SCOPED_TRACE(placeholder.toStdString() + " -> " + text.toStdString());
        QWidget* field = UserTaps::findByText(form, placeholder);
        ASSERT_TRUE(field);
        scrollIntoSight(field, 60);
        ASSERT_TRUE(UserTaps::tap(field));
        ASSERT_TRUE(waitFor([&] { return form->presentedViewController(); }));
        ViewController* popup = form->presentedViewController();
        ASSERT_TRUE(waitFor([&] { return UserTaps::findByText(popup, text); }));
        ASSERT_TRUE(UserTaps::tapRowIn(popup, text));
        ASSERT_TRUE(UserTaps::tapText(popup, L("ok")));
        ASSERT_TRUE(waitFor([&] { return !form->presentedViewController(); }));
    }
};

// The plate inside the row's title is drawn whole within the row, on the line where the
// title wraps, its characters in their stored order from left to right, whatever the
// direction of the text around it.
void expectPlateDrawnInOrder(CarsTableViewCell* cell, const QString& shownPlate)
{
    const QLabel* label = cell->carModelWithPlateNumberLabel;
    const QString text = label->text();
    const qsizetype start = text.indexOf(shownPlate);
    ASSERT_GE(start, 0) << qPrintable(text);
    // The title's wrapped height fits the label, the label the row, the row its place.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << qPrintable(text);
    EXPECT_TRUE(cell->rect().contains(QRect(label->mapTo(cell, QPoint()), label->size())));
    const auto* list = qobject_cast<const QListWidget*>(cell->parentWidget()->parentWidget());
    ASSERT_TRUE(list);
    bool placed = false;
    for (int row = 0; row < list->count(); ++row) {
        if (list->itemWidget(list->item(row)) == cell)
            placed = list->visualItemRect(list->item(row)).contains(cell->geometry());
    }
    EXPECT_TRUE(placed) << "the row overflows its place in the list";

    // The title as the label lays it out at its width.
    const QRect box = label->contentsRect();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(int(start + 1));
    ASSERT_TRUE(line.isValid());
    EXPECT_EQ(line.lineNumber(),
        layout.lineForTextPosition(int(start + shownPlate.size() - 1)).lineNumber())
        << "the plate is split across lines";
    // The cursor between two characters of the plate moves right from each to the next
    // (the plate's two outer edges meet other runs, where a cursor has two places).
    qreal last = -1, left = 1e9, right = -1e9;
    for (qsizetype i = start + 1; i < start + shownPlate.size(); ++i) {
        const qreal x = line.cursorToX(int(i));
        EXPECT_GT(x, last) << "after character " << (i - start) << " of the plate in "
                           << qPrintable(text);
        last = x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // Ink where the plate's line falls in the drawn row: the label centres its lines.
    const QImage drawn = cell->grab().toImage();
    const QPoint origin = label->mapTo(cell, box.topLeft());
    const qreal top = origin.y() + (box.height() - height) / 2 + line.y();
    const QRect plateBox
        = QRectF(origin.x() + left, top, right - left, line.height()).toAlignedRect();
    EXPECT_TRUE(QRect(label->mapTo(cell, QPoint()), label->size()).contains(plateBox))
        << "the plate's line is cut off in " << qPrintable(text);
    int ink = 0;
    const qreal scale = drawn.devicePixelRatio();
    for (int y = plateBox.top(); y <= plateBox.bottom(); ++y) {
        for (int x = plateBox.left(); x <= plateBox.right(); ++x) {
            const QPoint p(int(x * scale), int(y * scale));
            if (drawn.rect().contains(p) && qGray(drawn.pixel(p)) < 128)
                ++ink;
        }
    }
    EXPECT_GT(ink, 20) << "no plate drawn where its line falls in " << qPrintable(text);
}

TEST_F(CaptainCarRoadTest, AddsACarWithItsPhotosAndReadsItsPlateBackInBothLanguages)
{
    TestSession::storeSession(server, 2, UserType::captain);
    countPushClients();
    launchSignedIn();
    EXPECT_TRUE(waitFor([&] { return pushClients >= 1; }));

    CarsViewController* list = openCarList();
    ASSERT_TRUE(list);
    const int carsBefore = list->tableView->count();

    // Each car row tells a screen reader its car, plate and category; its buttons name
    // themselves.
    for (int row = 0; row < carsBefore; ++row) {
        SCOPED_TRACE(row);
        CarsTableViewCell* cell = list->cellAt(row);
        ASSERT_TRUE(cell);
        const CarsModel& car = list->presenter->listItems.at(row);
        const QString described
            = list->tableView->item(row)->data(Qt::AccessibleTextRole).toString();
        EXPECT_EQ(cell->accessibleName(), described);
        EXPECT_TRUE(described.contains(car.pickerName())) << qPrintable(described);
        EXPECT_TRUE(described.contains(*car.plateNumber)) << qPrintable(described);
        EXPECT_TRUE(described.contains(car.carCategory->displayName())) << qPrintable(described);
        EXPECT_EQ(cell->deleteButton->text(), L("delete_car_button_title"));
        EXPECT_EQ(cell->editCategoryButton->text(), L("edit_car_category"));
        EXPECT_EQ(cell->radioCheckBox->accessibleName(), L("default_car"));
    }

    // The category change shows each category with its picture.
    ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->editCategoryButton));
    ASSERT_TRUE(waitFor([&] { return shown<EditCarCategoryVC>(); }));
    EditCarCategoryVC* categories = shown<EditCarCategoryVC>();
    // Each picture is downloaded from the category's address and drawn in its item, in
    // place of the placeholder.
    for (int id = 1; id <= 3; ++id) {
        EXPECT_TRUE(waitFor([&] {
            return !server.requestsTo(QStringLiteral("/files/categories/%1.png").arg(id)).isEmpty();
        })) << "category "
            << id;
    }
    ASSERT_TRUE(waitFor([&] {
        const auto cells = categories->findChildren<CarCategoryCollectionViewCell*>();
        if (cells.size() != 3)
            return false;
        for (CarCategoryCollectionViewCell* cell : cells) {
            if (cell->carCategoryImageView->image().size() != QSize(240, 160))
                return false;
        }
        return true;
    }));
    ASSERT_TRUE(UserTaps::tapText(categories, QStringLiteral("Luxury")));
    ASSERT_TRUE(UserTaps::tapText(categories, L("save_button")));
    ASSERT_TRUE(waitFor([&] { return UserTaps::findByText(top(), L("ok")); }));
    ASSERT_TRUE(UserTaps::tapText(top(), L("ok")));
    ASSERT_TRUE(waitFor([&] { return shown<CarsViewController>() == list; }));
    ASSERT_TRUE(waitFor([&] { return list->cellAt(0)->carCategoryLabel->text() == "Luxury"; }));

    // The new car: every choice through its picker, the plate box by box, four photos.
    ASSERT_TRUE(UserTaps::tapText(list, L("add_car_button_title")));
    ASSERT_TRUE(waitFor([&] { return shown<AddCarViewController>() || top() != list; }));
    if (!shown<AddCarViewController>() && UserTaps::findByText(top(), L("ok"))) {
        ASSERT_TRUE(UserTaps::tapText(top(), L("ok"))); // the transport terms notice
    }
    ASSERT_TRUE(waitFor([&] { return shown<AddCarViewController>(); }));
    AddCarViewController* form = shown<AddCarViewController>();
    ASSERT_TRUE(waitFor([&] { return !form->presenter->carBrands.isEmpty(); }));
    // A long model name: its title wraps before the plate.
    choose(form, L("choose_car_brand"), QStringLiteral("Kia"));
    choose(form, L("choose_car_model"), QStringLiteral("Carnival"));
    choose(form, L("choose_car_type"), form->presenter->carTypes.first().name());
    choose(form, L("choose_car_color"), QStringLiteral("White"));
    choose(form, L("choose_manufacture_year"), form->presenter->carProductionYears.first().name());
    choose(form, L("choose_car_seats"), QStringLiteral("4"));
    // Each box says whether it takes a digit or a letter; they fill in plate order.
    EXPECT_EQ(form->firstNumberTextField->placeholderText(), L("plate_digit_hint"));
    EXPECT_EQ(form->rightLetterTextField->placeholderText(), L("plate_letter_hint"));
    EXPECT_EQ(form->plateDigitsLabel->text(), L("plate_digits"));
    EXPECT_EQ(form->plateLettersLabel->text(), L("plate_letters"));
    for (const char* digit : { "5", "2", "3", "4" })
        choose(form, L("plate_digit_hint"), QString::fromLatin1(digit));
    for (const QString& letter : { QStringLiteral("ب"), QStringLiteral("ا"), QStringLiteral("د") })
        choose(form, L("plate_letter_hint"), letter);
    EXPECT_EQ(form->leftLetterTextField->text(), QStringLiteral("ب"));
    EXPECT_EQ(form->fourthNumberTextField->text(), QStringLiteral("4"));
    // The left letter is the leftmost box, in either language.
    EXPECT_LT(form->leftLetterTextField->mapTo(form, QPoint()).x(),
        form->rightLetterTextField->mapTo(form, QPoint()).x());
    scrollIntoSight(form->carSequenceNumTextField, 60);
    ASSERT_TRUE(type(form->carSequenceNumTextField, QStringLiteral("123456789")));

    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        QWidget* upload = UserTaps::findByText(form, L("upload_image"));
        ASSERT_TRUE(upload);
        scrollIntoSight(upload, 60);
        ASSERT_TRUE(UserTaps::tap(upload));
        ASSERT_TRUE(waitFor([&] { return UserTaps::findByText(top(), L("Photo library")); }));
        ASSERT_TRUE(UserTaps::tapText(top(), L("Photo library")));
        ASSERT_TRUE(waitFor([&] { return picker.shown(); }));
        picker.chooseImage(photo);
        ASSERT_TRUE(waitFor([&] {
            return server.requestsTo(QStringLiteral("/api/AddCarPhoto")).size() == slot + 1;
        }));
    }
    const AddCarRequestParams& sent = form->presenter->requestParams;
    ASSERT_TRUE(waitFor([&] {
        return sent.carLicenselId && sent.carInsuranceId && sent.carPaperlId && sent.carPhotolId;
    }));
    scrollIntoSight(form->addButton, 60);
    ASSERT_TRUE(UserTaps::tapText(form, L("add_car_button")));
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsTo(QStringLiteral("/api/AddCar")).isEmpty(); }));
    EXPECT_EQ(QJsonDocument::fromJson(server.requestsTo(QStringLiteral("/api/AddCar")).last().body)
                  .object()
                  .value("PlateNumber"),
        plate);

    // Back on the list, the new car reads its plate as it was built, left to right.
    ASSERT_TRUE(waitFor([&] { return shown<CarsViewController>() == list; }));
    ASSERT_TRUE(waitFor([&] { return list->tableView->count() == carsBefore + 1; }));
    const auto newRow = [&](CarsViewController* cars) -> CarsTableViewCell* {
        for (int row = 0; row < cars->tableView->count(); ++row) {
            if (cars->presenter->listItems.at(row).plateNumber == plate)
                return cars->cellAt(row);
        }
        return nullptr;
    };
    // Shown once the list has given the row its place.
    const auto shownRow = [&](CarsViewController* cars) {
        CarsTableViewCell* cell = newRow(cars);
        return cell && cell->isVisible() && cell->width() == cars->tableView->viewport()->width();
    };
    ASSERT_TRUE(waitFor([&] { return shownRow(list); }));
    expectPlateDrawnInOrder(newRow(list), plate);
    EXPECT_TRUE(newRow(list)->accessibleName().contains(plate));

    // After a relaunch in Arabic the list reads the same plate the same way.
    L102Language::setAppleLanguage(QStringLiteral("ar"));
    relaunch();
    CarsViewController* arabic = openCarList();
    ASSERT_TRUE(arabic);
    EXPECT_EQ(arabic->layoutDirection(), Qt::RightToLeft);
    ASSERT_TRUE(waitFor([&] { return shownRow(arabic); }));
    expectPlateDrawnInOrder(newRow(arabic), plate);
    EXPECT_TRUE(newRow(arabic)->accessibleName().contains(plate));
}

} // namespace
