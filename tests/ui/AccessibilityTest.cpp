/*
 * Drives widgets through QAccessible as a screen reader would: the tests read role, name and
 * state, call the offered actions and check that the effect is that of a tap. Real widgets are
 * built and shown, then Qt is asked for their interfaces; the row-naming test instead reads the
 * text that nameRows leaves in the model. Where Accessibility::install is called it comes before
 * the first query, because Qt keeps the interface it makes for an object and hands out the same
 * one later. Local counters and string lists record what an action set off.
 */
#include "ui/Accessibility.h"

#include "platform/mapview/MapView.h"
#include "platform/mapview/MapViewDelegate.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEnvironment.h"
#include "ui/CheckBox.h"
#include "ui/GenderView.h"
#include "ui/GestureHandler.h"
#include "ui/KVXCheckBox.h"
#include "ui/KVXCheckBoxGroup.h"
#include "ui/Localization.h"
#include "ui/OptionCellView.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/SectionType.h"
#include "ui/SwitchView.h"
#include "ui/TapAction.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A row as the screens build it: a picture-less card of labels and a button.
QWidget* row(const QString& title, const QString& detail)
{
    // Made without a parent; the list or table it is set into takes ownership. The title sits
    // above the line with the detail and the button, so the reading order is title, detail,
    // "Edit".
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->addWidget(new QLabel(title));
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(detail));
    line->addWidget(new QPushButton(QStringLiteral("Edit")));
    column->addLayout(line);
    return cell;
}
} // namespace

TEST(AccessibilityTest, AViewWithATapActionIsAButtonNamedByWhatItShows)
{
    Accessibility::install();
    QWidget card;
    auto* column = new QVBoxLayout(&card);
    column->addWidget(new QLabel(QStringLiteral("Camry")));
    // The name must carry the text without its tags: "<b>ABC</b> 1234" is read as "ABC 1234",
    // joined to the label before it with a comma.
    column->addWidget(new QLabel(QStringLiteral("<b>ABC</b> 1234")));
    auto* hidden = new QLabel(QStringLiteral("never shown"));
    column->addWidget(hidden);
    // Hidden explicitly, so showing the card later does not bring it back and its text must stay
    // out of the name.
    hidden->hide();
    int taps = 0;
    // A bare QWidget has no button role of its own; the tap action is what earns it one.
    addTapAction(&card, [&taps] { ++taps; });
    card.resize(300, 200);
    card.show();

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&card);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Camry, ABC 1234"));
    ASSERT_NE(face->actionInterface(), nullptr);
    // This is the call a screen reader makes. It has to end in the same closure that a finger's
    // tap runs, and exactly once.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, 1);

    // A gesture recogniser's view is pressed as a finger presses it.
    QWidget knob;
    (new QHBoxLayout(&knob))->addWidget(new QLabel(QStringLiteral("Available")));
    int gestures = 0;
    auto* gesture = new GestureHandler([&gestures] { ++gestures; });
    gesture->addTo(&knob);
    knob.resize(120, 44);
    knob.show();
    QAccessibleInterface* knobFace = QAccessible::queryAccessibleInterface(&knob);
    ASSERT_NE(knobFace, nullptr);
    EXPECT_EQ(knobFace->role(), QAccessible::Button);
    EXPECT_EQ(knobFace->text(QAccessible::Name), QStringLiteral("Available"));
    // The gesture must be counted once for the whole press, not once for going down and again for
    // coming up.
    knobFace->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(gestures, 1);

    // A plain label stays what Qt makes of it.
    QLabel plain(QStringLiteral("Title"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::StaticText);
}

TEST(AccessibilityTest, RowsDrawnByWidgetsAreNamedByTheirTextsInReadingOrder)
{
    QListWidget list;
    list.resize(390, 400);
    for (const auto& [title, detail] :
        { std::pair { QStringLiteral("Home"), QStringLiteral("Olaya, Riyadh") },
            std::pair { QStringLiteral("Work"), QStringLiteral("King Fahd Road") } }) {
        auto* item = new QListWidgetItem(&list);
        QWidget* cell = row(title, detail);
        // The item has no text to take a height from, so the hint gives the row the room its
        // widget is fitted into.
        item->setSizeHint(QSize(390, 80));
        list.setItemWidget(item, cell);
    }
    QTableWidget table(1, 1);
    table.resize(390, 200);
    table.setCellWidget(0, 0, row(QStringLiteral("Sara"), QStringLiteral("2 seats")));
    // Shown before being named, because reading order is a matter of where the labels stand, and a
    // layout places them when its widget is shown.
    list.show();
    table.show();

    // The names land under Qt::AccessibleTextRole, the role Qt itself consults when it names an
    // item. The comma inside "Olaya, Riyadh" is part of one label and is kept as it is.
    Accessibility::nameRows(&list);
    Accessibility::nameRows(&table);
    EXPECT_EQ(list.item(0)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Home, Olaya, Riyadh, Edit"));
    EXPECT_EQ(list.item(1)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Work, King Fahd Road, Edit"));
    EXPECT_EQ(table.model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Sara, 2 seats, Edit"));

    // Right to left the row is mirrored and a line reads from its right end: the
    // same order.
    list.setLayoutDirection(Qt::RightToLeft);
    QWidget* first = list.itemWidget(list.item(0));
    // Activating the layouts by hand, the outer one and then the nested line, moves the children
    // now instead of when the event loop next runs.
    first->layout()->activate();
    first->findChildren<QHBoxLayout*>().first()->activate();
    // Makes sure that the mirroring has really happened, with the button now left of the detail
    // label. Otherwise the unchanged name below would prove nothing about right-to-left rows.
    // Label 0 is the title and label 1 the detail.
    ASSERT_LT(first->findChild<QPushButton*>()->x(), first->findChildren<QLabel*>().at(1)->x());
    Accessibility::nameRows(&list);
    EXPECT_EQ(list.item(0)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Home, Olaya, Riyadh, Edit"));
}

TEST(AccessibilityTest, ListsWhoseRowsHoldControlsLetAScreenReaderReachThem)
{
    Accessibility::install();
    // Widgets laid out in a list's viewport, no rows.
    QListView home;
    // Called while the viewport is still empty, so a widget added afterwards has to be found as
    // well.
    Accessibility::exposeViewportWidgets(&home);
    auto* header = new QLabel(QStringLiteral("Where to, Sara?"), home.viewport());
    // An offer list: each row a card with its own Accept button.
    QListWidget offers;
    // Set up before there are rows, as above; the cards added below must still be reachable.
    Accessibility::exposeRowControls(&offers);
    offers.resize(390, 400);
    for (const QString& name : { QStringLiteral("Khalid"), QStringLiteral("Omar") }) {
        auto* item = new QListWidgetItem(&offers);
        item->setSizeHint(QSize(390, 80));
        offers.setItemWidget(item, row(name, QStringLiteral("345.00 SAR")));
    }
    home.show();
    offers.show();
    // The label belongs to the viewport and is looked for by its text in the tree, not through
    // this pointer.
    Q_UNUSED(header)

    struct Node {
        QAccessible::Role role;
        QString name;
        // Borrowed from Qt, which owns the interface; usable while the widget behind it lives.
        QAccessibleInterface* face;
    };
    // Flattens the accessible tree under a widget into a list, a parent ahead of its children. The
    // first node is therefore the widget itself, which the role check on the offer list relies on.
    const auto tree = [](QWidget* top) {
        QList<Node> nodes;
        // A std::function, because a lambda held in an auto variable cannot call itself by name.
        const std::function<void(QAccessibleInterface*, int)> walk
            = [&](QAccessibleInterface* face, int depth) {
                  // Skips null children and stops below depth 8, so that a tree that loops back on
                  // itself cannot recurse without end.
                  if (!face || depth > 8)
                      return;
                  nodes.append({ face->role(), face->text(QAccessible::Name), face });
                  for (int i = 0; i < face->childCount(); ++i)
                      walk(face->child(i), depth + 1);
              };
        walk(QAccessible::queryAccessibleInterface(top), 0);
        return nodes;
    };
    const QList<Node> homeNodes = tree(&home);
    // Where the header hangs in the tree is left open; it is enough that a reader can get to it.
    EXPECT_TRUE(std::any_of(homeNodes.begin(), homeNodes.end(),
        [](const Node& node) { return node.name == QStringLiteral("Where to, Sara?"); }));

    const QList<Node> offerNodes = tree(&offers);
    ASSERT_FALSE(offerNodes.isEmpty());
    EXPECT_EQ(offerNodes.first().role, QAccessible::List);
    QStringList rows;
    int buttons = 0;
    for (const Node& node : offerNodes) {
        if (node.role == QAccessible::ListItem)
            rows << node.name;
        // Matching the name as well as the role keeps other buttons, such as those of a scroll
        // bar, out of the count.
        if (node.role == QAccessible::Button && node.name == QStringLiteral("Edit")) {
            ++buttons;
            // A real button: pressing it through the screen reader clicks it.
            EXPECT_TRUE(node.face->actionInterface()
                && node.face->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
        }
    }
    // The row's own name still includes the button's caption, even though the button can also be
    // reached separately.
    EXPECT_EQ(rows,
        QStringList({ QStringLiteral("Khalid, 345.00 SAR, Edit"),
            QStringLiteral("Omar, 345.00 SAR, Edit") }));
    EXPECT_EQ(buttons, 2);
}

namespace {
// A list tile that takes its own tap, as the app's tiles do.
class TappedTile : public QWidget {
public:
    int taps = 0;

protected:
    // Accepting the press makes the tile the one that receives the release, and keeps the press
    // from travelling on to the list behind it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release comes to the tile even when the pointer has left it, and then it is no tap.
        if (rect().contains(event->position().toPoint()))
            ++taps;
    }
};
} // namespace

TEST(AccessibilityTest, AListsRowsArePressedAsTappedAndGoWithTheirRows)
{
    Accessibility::install();
    AccessibleTree::startReader();
    // Held by pointer so that the test can destroy the list before it ends and see what becomes of
    // the row elements.
    auto list = std::make_unique<QListWidget>();
    list->addItems({ QStringLiteral("Wallet"), QStringLiteral("Settings") });
    list->resize(300, 200);
    list->show();
    QStringList opened;
    // clicked comes from a click on a row, so a press through the reader has to arrive at the list
    // as one.
    QObject::connect(list.get(), &QListWidget::clicked,
        [&opened](const QModelIndex& index) { opened << index.data().toString(); });

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    ASSERT_EQ(face->childCount(), 2);
    QAccessibleInterface* row = face->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Settings"));
    // child and indexOfChild must agree, or a reader could not tell which row it is on.
    EXPECT_EQ(face->indexOfChild(row), 1);
    ASSERT_NE(row->actionInterface(), nullptr);
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, QStringList { QStringLiteral("Settings") });

    // A row whose own widget takes the tap (as a tile emits its own tapped) and holds a
    // control at its centre: the press is the tile's tap, not the control's.
    auto* tile = new TappedTile;
    auto* tileLayout = new QHBoxLayout(tile);
    // The two labels stretch equally on either side and push the button towards the middle, where
    // a press aimed at the centre of the row would land.
    tileLayout->addWidget(new QLabel(QStringLiteral("AlUla")), 1);
    auto* share = new QPushButton(QStringLiteral("Share"));
    int shares = 0;
    QObject::connect(share, &QPushButton::clicked, [&shares] { ++shares; });
    tileLayout->addWidget(share);
    tileLayout->addWidget(new QLabel(QStringLiteral("Historic site")), 1);
    auto* item = new QListWidgetItem(list.get());
    item->setSizeHint(QSize(280, 50));
    list->setItemWidget(item, tile);
    // (Until the list places it, the tile is not yet over its row.)
    ASSERT_TRUE(waitFor([&] { return tile->isVisible() && face->childCount() == 3; }));
    // Index 2, since the tile was added after "Wallet" and "Settings".
    face->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tile->taps, 1);
    EXPECT_EQ(shares, 0);

    // A row that stands for another (the list refilled) is a new element; the old one
    // is gone from the cache, and every row goes with the list.
    const QAccessible::Id before = QAccessible::uniqueId(row);
    // Clearing ends the old rows, so the row pointer must not be used from here on. The id taken
    // just before is a plain number and can still be looked up.
    list->clear();
    list->addItems({ QStringLiteral("Trips"), QStringLiteral("Help") });
    // The same position as "Settings" had, but it must answer for the new row and not from a
    // remembered element.
    QAccessibleInterface* refilled = face->child(1);
    ASSERT_NE(refilled, nullptr);
    EXPECT_EQ(refilled->text(QAccessible::Name), QStringLiteral("Help"));
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
    const QAccessible::Id after = QAccessible::uniqueId(refilled);
    (void)AccessibleTree::walk(list.get());
    // From here the interface pointers for the list and its rows are dead as well, which is why
    // the last check goes by id.
    list.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(after), nullptr);
}

TEST(AccessibilityTest, DrawnControlsAreNamedAndWorkAsTheirTap)
{
    Accessibility::install();
    AccessibleTree::startReader();
    QWidget form;
    form.resize(390, 200);
    auto* column = new QVBoxLayout(&form);
    // A drawn check box beside its caption; two boxes of a group are radio buttons.
    auto* terms = new KVXCheckBox;
    auto* line = new QHBoxLayout;
    // Nothing ties the box to its caption except that they share a line; the name has to come from
    // that neighbour.
    line->addWidget(terms);
    line->addWidget(new QLabel(QStringLiteral("I accept the terms")));
    column->addLayout(line);
    auto* arabic = new KVXCheckBox;
    auto* english = new KVXCheckBox;
    auto* languages = new QHBoxLayout;
    // The English box stands between two captions, "Arabic" before it and "English" after it, and
    // must take the one that follows.
    languages->addWidget(arabic);
    languages->addWidget(new QLabel(QStringLiteral("Arabic")));
    languages->addWidget(english);
    languages->addWidget(new QLabel(QStringLiteral("English")));
    column->addLayout(languages);
    // Belonging to a group is what turns the role from check box to radio button. The group is
    // kept in a local until the test ends, so it is there when the role is read.
    const auto group = KVXCheckBoxGroup::create({ arabic, english });
    // A button whose caption is a label of its own, and one that shows only a picture.
    auto* tour = new QPushButton;
    (new QHBoxLayout(tour))->addWidget(new QLabel(QStringLiteral("New tour")));
    column->addWidget(tour);
    int tours = 0;
    QObject::connect(tour, &QPushButton::clicked, [&tours] { ++tours; });
    auto* icon = new QPushButton;
    icon->setIcon(QIcon(QPixmap(24, 24)));
    // A picture has no text to read, so the button carries a localization key. The name expected
    // below is its translation, not the key as such.
    icon->setProperty("accessibleNameKey", QStringLiteral("Back"));
    column->addWidget(icon);
    form.show();
    ASSERT_TRUE(waitFor([&] { return terms->isVisible() && terms->width() > 0; }));

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(terms);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("I accept the terms"));
    EXPECT_FALSE(box->state().checked);
    // A check box is toggled, not pressed. The interface fetched earlier must then report the new
    // state, so the state has to be read from the widget each time.
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(terms->on());
    EXPECT_TRUE(box->state().checked);

    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(english);
    EXPECT_EQ(radio->role(), QAccessible::RadioButton);
    EXPECT_EQ(radio->text(QAccessible::Name), QStringLiteral("English"));

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(tour);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("New tour"));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tours, 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name), L("Back"));
    // Sweeps the whole form, so a control that was not checked by hand above is caught too. The
    // offenders are printed if there are any.
    EXPECT_TRUE(AccessibleTree::unusable(&form).isEmpty())
        << AccessibleTree::unusable(&form).join(QLatin1Char('\n')).toStdString();
}

namespace {
// Counts the releases on what it watches, as a screen's chooser field does.
class ReleaseCounter : public QObject {
public:
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        // Counts without consuming, so the field still handles the event itself.
        return false;
    }
};

// Counts the map's current-location taps it is handed.
class LocationTaps : public MapViewDelegate {
public:
    int taps = 0;
    bool mapViewDidTapMyLocationButton(MapView*) override
    {
        ++taps;
        return true;
    }
};
} // namespace

// A chosen segment, a switch and a picture radio are read as their value and changed as a
// tap changes them; a field's decorative picture is no button; the map's drawn
// current-location button is a named button that does what its tap does.
TEST(AccessibilityTest, ChoicesAreReadAsTheirValueAndDrawnButtonsArePressable)
{
    Accessibility::install();
    AccessibleTree::startReader();
    QWidget form;
    form.resize(390, 600);
    auto* column = new QVBoxLayout(&form);
    auto* segments = new RoundedSegmentedControl;
    segments->setFixedHeight(60);
    segments->sectionTypes
        = { SectionType::current_driver_trips, SectionType::previous_driver_trips };
    // Builds the segments from the types just assigned; the buttons queried below come from here.
    segments->updateView();
    column->addWidget(segments);
    auto* available = new SwitchView;
    available->isAvailable = true;
    available->label->setText(QStringLiteral("Available"));
    available->updateAppearance();
    bool asked = false;
    // The switch hands the tap to its owner through this callback, and the test checks that it was
    // asked, not that the switch moved.
    available->onTap = [&asked](bool) { asked = true; };
    column->addWidget(available);
    auto* gender = new GenderView;
    column->addWidget(gender);
    auto* radio = new CheckBox;
    // Called by hand, because the box is built in code and not loaded from a layout.
    radio->awakeFromNib();
    auto* line = new QHBoxLayout;
    line->addWidget(radio);
    line->addWidget(new QLabel(QStringLiteral("Riyadh")));
    column->addLayout(line);
    // A field that opens a chooser when tapped, made one after a reader was told of it.
    auto* field = new QLineEdit;
    column->addWidget(field);
    (void)QAccessible::queryAccessibleInterface(field);
    // The field was an ordinary editable one when its interface was first requested. It becomes a
    // tappable field afterwards, so role and name must follow its present state, not the one at
    // that first request.
    field->setPlaceholderText(QStringLiteral("Pickup"));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    // The line edit adds a child of its own to show this picture, and that child must not turn up
    // as a nameless button.
    field->addAction(QIcon(QPixmap(16, 16)), QLineEdit::LeadingPosition);
    ReleaseCounter chooser;
    field->installEventFilter(&chooser);
    // A list of choices whose rows mark the chosen one themselves.
    auto* reasons = new QListWidget;
    for (const QString& reason : { QStringLiteral("Late"), QStringLiteral("Rude") }) {
        auto* item = new QListWidgetItem(reasons);
        auto* option = new OptionCellView;
        option->nameLabel->setText(reason);
        // The mark is put on the cell and the list's own selection is left alone, so the selected
        // state read below has to come from the cell.
        option->setSelected(reason == QStringLiteral("Rude"));
        item->setSizeHint(QSize(300, 50));
        reasons->setItemWidget(item, option);
    }
    column->addWidget(reasons);
    auto* map = new MapView;
    map->setMinimumHeight(200);
    map->settings.myLocationButton = true;
    map->setMyLocationEnabled(true);
    LocationTaps taps;
    map->delegate = &taps;
    column->addWidget(map);
    form.show();
    // Waits for the layout, since the map's button is pressed by its place on a map that must have
    // its size first.
    ASSERT_TRUE(waitFor([&] { return map->isVisible() && map->height() >= 200; }));

    const QList<QPushButton*> buttons = segments->buttons();
    ASSERT_EQ(buttons.size(), 2);
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(buttons.at(1));
    EXPECT_EQ(second->role(), QAccessible::RadioButton);
    EXPECT_FALSE(second->state().checked);
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    // The same interface object is asked before and after the press; choosing the second segment
    // must also release the first.
    EXPECT_TRUE(second->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(buttons.at(0))->state().checked);

    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(available);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    EXPECT_TRUE(toggle->state().checked);
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(asked);

    QAccessibleInterface* female = QAccessible::queryAccessibleInterface(gender->femaleButton);
    EXPECT_EQ(female->role(), QAccessible::RadioButton);
    EXPECT_FALSE(female->state().checked);
    // Male is the starting choice, so pressing the other picture has to switch isMale off and move
    // the checked state across.
    EXPECT_TRUE(AccessibleTree::press(female));
    EXPECT_FALSE(gender->isMale);
    EXPECT_TRUE(female->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(gender->maleButton)->state().checked);

    QAccessibleInterface* city = QAccessible::queryAccessibleInterface(radio);
    EXPECT_EQ(city->text(QAccessible::Name), QStringLiteral("Riyadh"));
    city->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(radio->isChecked);
    EXPECT_TRUE(city->state().checked);

    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(reasons);
    ASSERT_EQ(rows->childCount(), 2);
    EXPECT_FALSE(rows->child(0)->state().selected);
    EXPECT_TRUE(rows->child(1)->state().selected);

    QAccessibleInterface* pickup = QAccessible::queryAccessibleInterface(field);
    // A read-only field that takes no focus offers nothing to type into, so it is announced as a
    // button, named by its placeholder.
    EXPECT_EQ(pickup->role(), QAccessible::Button);
    EXPECT_EQ(pickup->text(QAccessible::Name), QStringLiteral("Pickup"));
    EXPECT_TRUE(AccessibleTree::press(pickup));
    // One press must reach the field as a single release, or the chooser would open twice.
    EXPECT_EQ(chooser.releases, 1);

    // Searched for by its translated name from the form downwards, as there is no widget pointer
    // to start from.
    QAccessibleInterface* location = AccessibleTree::findByName(&form, L("current_location"));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->role(), QAccessible::Button);
    EXPECT_TRUE(AccessibleTree::press(location));
    EXPECT_EQ(taps.taps, 1);

    // Nothing left without a name: the field's pin is a picture, not a button.
    EXPECT_TRUE(AccessibleTree::unusable(&form).isEmpty())
        << AccessibleTree::unusable(&form).join(QLatin1Char('\n')).toStdString();
}
