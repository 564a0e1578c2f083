#include "ui/Accessibility.h"
#include "ui/GestureHandler.h"
#include "ui/TapAction.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A row as the screens build it: a picture-less card of labels and a button.
QWidget* row(const QString& title, const QString& detail)
{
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
    column->addWidget(new QLabel(QStringLiteral("<b>ABC</b> 1234")));
    auto* hidden = new QLabel(QStringLiteral("never shown"));
    column->addWidget(hidden);
    hidden->hide();
    int taps = 0;
    addTapAction(&card, [&taps] { ++taps; });
    card.resize(300, 200);
    card.show();

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&card);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Camry, ABC 1234"));
    ASSERT_NE(face->actionInterface(), nullptr);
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
        item->setSizeHint(QSize(390, 80));
        list.setItemWidget(item, cell);
    }
    QTableWidget table(1, 1);
    table.resize(390, 200);
    table.setCellWidget(0, 0, row(QStringLiteral("Sara"), QStringLiteral("2 seats")));
    list.show();
    table.show();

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
    first->layout()->activate();
    first->findChildren<QHBoxLayout*>().first()->activate();
    ASSERT_LT(first->findChild<QPushButton*>()->x(), first->findChildren<QLabel*>().at(1)->x());
    Accessibility::nameRows(&list);
    EXPECT_EQ(list.item(0)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Home, Olaya, Riyadh, Edit"));
}

TEST(AccessibilityTest, ListsWhoseRowsHoldControlsLetAScreenReaderReachThem)
{
    Accessibility::install();
    // The home's way: widgets laid out in a list's viewport, no rows.
    QListView home;
    Accessibility::exposeViewportWidgets(&home);
    auto* header = new QLabel(QStringLiteral("Where to, Sara?"), home.viewport());
    // An offer list: each row a card with its own Accept button.
    QListWidget offers;
    Accessibility::exposeRowControls(&offers);
    offers.resize(390, 400);
    for (const QString& name : { QStringLiteral("Khalid"), QStringLiteral("Omar") }) {
        auto* item = new QListWidgetItem(&offers);
        item->setSizeHint(QSize(390, 80));
        offers.setItemWidget(item, row(name, QStringLiteral("345.00 SAR")));
    }
    home.show();
    offers.show();
    Q_UNUSED(header)

    struct Node {
        QAccessible::Role role;
        QString name;
        QAccessibleInterface* face;
    };
    const auto tree = [](QWidget* top) {
        QList<Node> nodes;
        const std::function<void(QAccessibleInterface*, int)> walk
            = [&](QAccessibleInterface* face, int depth) {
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
        if (node.role == QAccessible::Button && node.name == QStringLiteral("Edit")) {
            ++buttons;
            // A real button: pressing it through the screen reader clicks it.
            EXPECT_TRUE(node.face->actionInterface()
                && node.face->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
        }
    }
    EXPECT_EQ(rows,
        QStringList({ QStringLiteral("Khalid, 345.00 SAR, Edit"),
            QStringLiteral("Omar, 345.00 SAR, Edit") }));
    EXPECT_EQ(buttons, 2);
}
