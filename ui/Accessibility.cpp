#include "ui/Accessibility.h"

#include "app/core/NumberText.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/TouchTargets.h"
#include "ui/BaseTableViewCell.h"
#include "ui/CheckBox.h"
#include "ui/GenderView.h"
#include "ui/KVXCheckBox.h"
#include "ui/Localization.h"
#include "ui/OptionCellView.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/SwitchView.h"
#include "ui/TapAction.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace {
QString plain(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

constexpr char viewportWidgetsKey[] = "tavroViewportWidgets";
constexpr char rowControlsKey[] = "tavroRowControls";

bool isRowOfControlsList(const QWidget* view)
{
    const QWidget* viewport = view ? view->parentWidget() : nullptr;
    const auto* list
        = viewport ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return list && list->viewport() == viewport && list->property(rowControlsKey).toBool();
}

// A press and a release at point (in view's coordinates), as a finger gives them: to the
// innermost view there when inner (from which an unwanted press goes up to its parents, as
// the platform's does), to view itself otherwise.
void fingerTap(QWidget* view, QPoint point, bool inner)
{
    QWidget* target = view;
    if (inner) {
        if (QWidget* under = view->childAt(point))
            target = under;
    }
    const QPointF local = target->mapFrom(view, point);
    const QPointF global = target->mapToGlobal(local);
    QPointer<QWidget> alive(target);
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        if (!alive)
            return;
        QMouseEvent event(type, local, local, global, Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

// The male/female choice view holds one of its two options.
const GenderView* genderOf(const QWidget* view)
{
    for (const QWidget* up = view ? view->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (const auto* gender = qobject_cast<const GenderView*>(up))
            return view == gender->maleButton || view == gender->femaleButton ? gender : nullptr;
    }
    return nullptr;
}

// One of the app's own views. What it is is decided when a screen reader asks, since
// a view may be made tappable, or put into a list as a row, after it was first
// described: a view the user taps is a button named by what it shows; a row of a list
// whose rows hold controls is an item named by its texts, its controls inside it;
// anything else is a plain view.
class AppView : public QAccessibleWidget {
public:
    explicit AppView(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Client)
    {
    }

    QAccessible::Role role() const override
    {
        if (TouchTargets::isTappable(widget()))
            return genderOf(widget()) ? QAccessible::RadioButton : QAccessible::Button;
        if (isRowOfControlsList(widget()))
            return QAccessible::ListItem;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A gender option is chosen once the choice shows on it.
        if (const GenderView* gender = genderOf(widget())) {
            state.checkable = true;
            state.checked
                = gender->hasChoice() && (widget() == gender->maleButton) == gender->isMale;
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || role() == QAccessible::Client)
            return QAccessibleWidget::text(kind);
        QString name = Accessibility::visibleText(widget());
        // An empty field that opens a chooser: its label, else its placeholder.
        if (name.isEmpty())
            name = QAccessibleWidget::text(kind);
        if (const auto* field = qobject_cast<const QLineEdit*>(widget()); field && name.isEmpty())
            name = field->placeholderText();
        return name;
    }

    QStringList actionNames() const override
    {
        if (!TouchTargets::isTappable(widget()))
            return QAccessibleWidget::actionNames();
        return { pressAction() };
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !TouchTargets::isTappable(widget())) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QWidget* view = widget();
        if (TapAction::hasTapAction(view)) {
            TapAction::handleTapGesture(view);
            return;
        }
        // A control of its own (a gesture recogniser, perhaps on the text it shows): what a
        // finger at its centre gives it.
        fingerTap(view, view->rect().center(), true);
    }
};

// A push or tool button that shows no text of its own (an icon, or captions in labels of
// its own): named by its accessible name, else by the texts inside it; pressed as clicked.
class ButtonView : public QAccessibleWidget {
public:
    explicit ButtonView(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !button())
            return QAccessibleWidget::text(kind);
        if (!button()->accessibleName().isEmpty())
            return button()->accessibleName();
        if (!button()->text().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        const QString shown = Accessibility::visibleText(button());
        if (!shown.isEmpty())
            return shown;
        // A field's own buttons: its clear button, or an action's picture named by it.
        if (auto* tool = qobject_cast<QToolButton*>(button()); tool && tool->defaultAction()) {
            if (!tool->defaultAction()->text().isEmpty())
                return tool->defaultAction()->text();
            if (tool->defaultAction()->objectName() == QLatin1String("_q_qlineeditclearaction"))
                return L(QStringLiteral("clear_text"));
        }
        // A control below the texts' layer names the key of its name.
        const QString key = button()->property("accessibleNameKey").toString();
        return key.isEmpty() ? QString() : L(key);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (button() && button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        return state;
    }
    QStringList actionNames() const override
    {
        if (!button() || !button()->isEnabled())
            return {};
        return { pressAction() };
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && button() && button()->isEnabled())
            button()->click();
    }
};

// The text read for a control that shows none of its own: its accessible name, else the
// nearest label on its line beside it (a check box's caption), looked for in its parent
// and then one level up.
QString captionBeside(const QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    const bool rtl = control->layoutDirection() == Qt::RightToLeft;
    const QWidget* scope = control->parentWidget();
    for (int level = 0; scope && level < 2; ++level, scope = scope->parentWidget()) {
        const QRect own(control->mapTo(scope, QPoint(0, 0)), control->size());
        // The caption follows its box in reading order; one before it will do otherwise.
        const QLabel* after = nullptr;
        const QLabel* before = nullptr;
        int afterGap = 0;
        int beforeGap = 0;
        for (const QLabel* label : scope->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(scope) || plain(label).simplified().isEmpty())
                continue;
            const QRect box(label->mapTo(scope, QPoint(0, 0)), label->size());
            if (box.bottom() < own.top() || box.top() > own.bottom())
                continue;
            const int ahead = rtl ? own.left() - box.right() : box.left() - own.right();
            const int behind = rtl ? box.left() - own.right() : own.left() - box.right();
            if (ahead >= -1 && (!after || ahead < afterGap)) {
                after = label;
                afterGap = ahead;
            } else if (behind >= -1 && (!before || behind < beforeGap)) {
                before = label;
                beforeGap = behind;
            }
        }
        if (const QLabel* caption = after ? after : before)
            return plain(caption).simplified();
    }
    return {};
}

// The app's drawn check box: a check box, or a radio button among the boxes of a group,
// named by its caption, checked as it shows, toggled as a tap toggles it.
class CheckView : public QAccessibleWidget {
public:
    explicit CheckView(KVXCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox)
    {
    }
    KVXCheckBox* box() const { return static_cast<KVXCheckBox*>(widget()); }

    QAccessible::Role role() const override
    {
        return box() && box()->group ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box() && box()->on();
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && box())
            return captionBeside(box());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return { toggleAction(), pressAction() }; }
    void doAction(const QString& name) override
    {
        if ((name == toggleAction() || name == pressAction()) && box())
            fingerTap(box(), box()->rect().center(), false);
    }
};

bool shownChecked(const QCheckBox* box)
{
    return box->isChecked();
}
bool shownChecked(const CheckBox* box)
{
    return box->isChecked;
}

// A check box, or the app's picture radio button, that shows no caption of its own (its
// caption is a label beside it): named by that caption, checked as it shows, toggled as a
// tap toggles it.
template <class Box> class CaptionedCheck : public QAccessibleWidget {
public:
    CaptionedCheck(Box* box, QAccessible::Role role)
        : QAccessibleWidget(box, role)
    {
    }
    Box* box() const { return static_cast<Box*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box() && shownChecked(box());
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && box())
            return captionBeside(box());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        if (!box() || !box()->isEnabled())
            return {};
        return { toggleAction(), pressAction() };
    }
    void doAction(const QString& name) override
    {
        if ((name == toggleAction() || name == pressAction()) && box() && box()->isEnabled())
            box()->click();
    }
};

// A field a finger taps to choose its value from a list, a map or a calendar (read-only,
// taking no keyboard focus): a button named by its label, else its placeholder, whose
// value is what was chosen, pressed as a finger presses it.
class ChooserField : public QAccessibleWidget {
public:
    explicit ChooserField(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::Button)
    {
    }
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    bool chooser() const { return field() && field()->focusPolicy() == Qt::NoFocus; }

    QAccessible::Role role() const override
    {
        return chooser() ? QAccessible::Button : QAccessible::EditableText;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!field())
            return {};
        if (kind == QAccessible::Value)
            return field()->text();
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        QString name = QAccessibleWidget::text(kind);
        if (name.isEmpty())
            name = field()->placeholderText();
        return name.isEmpty() ? field()->text() : name;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    QStringList actionNames() const override
    {
        if (!field() || !field()->isEnabled())
            return {};
        return chooser() ? QStringList { pressAction() } : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && chooser() && field()->isEnabled())
            fingerTap(field(), field()->rect().center(), false);
        else
            QAccessibleWidget::doAction(name);
    }
};

// The captain's availability switch: a check box, on while available, switched as a tap
// switches it.
class SwitchFace : public AppView {
public:
    explicit SwitchFace(SwitchView* view)
        : AppView(view)
    {
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State state = AppView::state();
        state.checkable = true;
        state.checked = widget() && static_cast<SwitchView*>(widget())->isAvailable;
        return state;
    }
    QStringList actionNames() const override { return { toggleAction(), pressAction() }; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            AppView::doAction(pressAction());
    }
};

// One segment of a segmented control: a choice among the control's segments, chosen while
// the control shows it selected, chosen as a tap chooses it.
class SegmentFace : public QAccessibleWidget {
public:
    SegmentFace(QPushButton* button, RoundedSegmentedControl* control)
        : QAccessibleWidget(button, QAccessible::RadioButton)
        , control(control)
    {
    }
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button())
            return button()->accessibleName().isEmpty()
                ? QString(button()->text()).remove(QLatin1Char('&'))
                : button()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = control
            && control->buttons().indexOf(static_cast<QPushButton*>(widget()))
                == control->selectedSegmentIndex();
        return state;
    }
    QStringList actionNames() const override
    {
        if (!button() || !button()->isEnabled())
            return {};
        return { pressAction() };
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && button() && button()->isEnabled())
            button()->click();
    }

private:
    QPointer<RoundedSegmentedControl> control;
};

RoundedSegmentedControl* segmentedControlOf(QAbstractButton* button)
{
    auto* push = qobject_cast<QPushButton*>(button);
    for (QWidget* up = push ? push->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* control = qobject_cast<RoundedSegmentedControl*>(up))
            return control;
    }
    return nullptr;
}

// The map's drawn current-location button, as a button of its own inside the map.
class MapLocationButton : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MapLocationButton(MapView* map)
        : map(map)
    {
    }
    bool isValid() const override { return map; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return map ? map->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return map ? QAccessible::queryAccessibleInterface(map.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? L(QStringLiteral("current_location")) : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!map)
            return {};
        const QRect box = map->myLocationButtonRect().toAlignedRect();
        return QRect(map->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !map || !map->isVisible() || map->myLocationButtonRect().isEmpty();
        state.offscreen = state.invisible;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && map && !map->myLocationButtonRect().isEmpty())
            map->tapMyLocationButton();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<MapView> map;
};

// A map: its views, then its drawn current-location button while it shows. The button
// has no object whose end would remove it from Qt's cache, so the map's description does.
class MapFace : public QAccessibleWidget {
public:
    explicit MapFace(MapView* map)
        : QAccessibleWidget(map, QAccessible::Client)
    {
    }
    ~MapFace() override
    {
        if (button)
            QAccessible::deleteAccessibleInterface(button);
    }
    bool shows() const
    {
        return widget() && !static_cast<MapView*>(widget())->myLocationButtonRect().isEmpty();
    }
    int childCount() const override { return QAccessibleWidget::childCount() + (shows() ? 1 : 0); }
    QAccessibleInterface* child(int i) const override
    {
        const int views = QAccessibleWidget::childCount();
        if (i < views)
            return QAccessibleWidget::child(i);
        if (i > views || !shows())
            return nullptr;
        if (!button)
            button = QAccessible::registerAccessibleInterface(
                new MapLocationButton(static_cast<MapView*>(widget())));
        return QAccessible::accessibleInterface(button);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (button && child == QAccessible::accessibleInterface(button))
            return shows() ? QAccessibleWidget::childCount() : -1;
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    mutable QAccessible::Id button = 0;
};

// A field's side picture that does nothing when touched (a leading pin, a drop-down's
// arrow): shown, but not a button a reader would press.
class SidePicture : public QAccessibleWidget {
public:
    explicit SidePicture(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        return state;
    }
    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override { }
};

// A field's own button (QLineEdit::addAction): one whose action has a text does something
// and is named by it; the clear button clears; any other is a picture.
bool isSidePicture(const QAbstractButton* button)
{
    const auto* tool = qobject_cast<const QToolButton*>(button);
    if (!tool || !tool->defaultAction() || !qobject_cast<const QLineEdit*>(tool->parentWidget()))
        return false;
    const QAction* action = tool->defaultAction();
    return action->text().isEmpty() && button->accessibleName().isEmpty()
        && action->objectName() != QLatin1String("_q_qlineeditclearaction");
}

// A star rating (a view with a rating property, editable when its editable one says so):
// read as its value, and set as a tap on a star sets it.
class RatingView : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit RatingView(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Slider)
    {
    }
    bool editable() const { return widget() && widget()->property("editable").toBool(); }
    double rating() const { return widget() ? widget()->property("rating").toDouble() : 0; }

    QAccessible::Role role() const override
    {
        return editable() ? QAccessible::Slider : QAccessible::Indicator;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget() && !widget()->accessibleName().isEmpty() ? widget()->accessibleName()
                                                                     : L(QStringLiteral("rating"));
        if (kind == QAccessible::Value)
            return NumberText::localizedDecimalString(rating());
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = editable();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return rating(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (editable())
            widget()->setProperty("rating", value.toDouble());
    }
    QVariant maximumValue() const override { return 5; }
    QVariant minimumValue() const override { return editable() ? 1 : 0; }
    QVariant minimumStepSize() const override { return 1; }
    QStringList actionNames() const override
    {
        if (!editable())
            return {};
        return { increaseAction(), decreaseAction() };
    }
    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            setCurrentValue(std::min(5.0, rating() + 1));
        else if (name == decreaseAction())
            setCurrentValue(std::max(1.0, rating() - 1));
    }
};

// A row of a list, as a reader reads it: named by what it shows, selected as the list
// shows it, with the controls its widget holds inside it; its press is what a tap on
// the row does. It has no object of its own: the list owns it (see AppList).
class AppRow : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AppRow(QAbstractItemView* list, const QModelIndex& index)
        : list(list)
        , index(index)
    {
    }

    bool isValid() const override { return list && index.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list ? list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return list ? QAccessible::queryAccessibleInterface(list.data()) : nullptr;
    }
    QAccessibleInterface* child(int i) const override
    {
        QAccessibleInterface* cell = cellFace();
        return cell ? cell->child(i) : nullptr;
    }
    int childCount() const override
    {
        QAccessibleInterface* cell = cellFace();
        return cell ? cell->childCount() : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QAccessibleInterface* cell = cellFace();
        return cell ? cell->indexOfChild(child) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* cell = cellFace();
        return cell ? cell->childAt(x, y) : nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        QString name = index.data(Qt::AccessibleTextRole).toString();
        if (name.isEmpty())
            name = index.data(Qt::DisplayRole).toString();
        if (name.isEmpty())
            name = Accessibility::visibleText(list->indexWidget(index));
        return name;
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = list->visualRect(index);
        return QRect(list->viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list->selectionModel() && list->selectionModel()->isSelected(index);
        // A row that marks its own choice (a radio row) is chosen as it shows.
        if (const auto* cell = qobject_cast<const BaseTableViewCell*>(list->indexWidget(index)))
            state.selected = state.selected || cell->isSelected();
        else if (const auto* option = qobject_cast<const OptionCellView*>(list->indexWidget(index)))
            state.selected = state.selected || option->isSelected();
        state.disabled = !(index.flags() & Qt::ItemIsEnabled);
        state.invisible
            = !list->isVisible() || !list->viewport()->rect().intersects(list->visualRect(index));
        state.offscreen = state.invisible;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        if (!isValid() || !(index.flags() & Qt::ItemIsEnabled))
            return {};
        return { pressAction() };
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid())
            return;
        // What a finger on the row does: the row comes into sight and is pressed where it
        // shows, on its text rather than on a control of its own. The press goes to the
        // view under the finger (a row's own widget, which may take the tap itself) and
        // from there up to the list.
        list->scrollTo(index);
        const QRect box = list->visualRect(index).intersected(list->viewport()->rect());
        if (!box.isEmpty())
            fingerTap(list->viewport(), pointOffControls(box), true);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const QPointer<QAbstractItemView> list;
    const QPersistentModelIndex index;

private:
    // A point of box (in the viewport) whose touch reaches none of the row's own controls
    // (a touch near one is routed to it); its centre when every point tried does.
    QPoint pointOffControls(const QRect& box) const
    {
        QWidget* viewport = list->viewport();
        const QWidget* cell = list->indexWidget(index);
        if (!cell)
            return box.center();
        for (const double y : { 0.5, 0.3, 0.7 }) {
            for (const double x : { 0.5, 0.3, 0.7, 0.1, 0.9 }) {
                const QPoint at(
                    box.left() + int(x * box.width()), box.top() + int(y * box.height()));
                const QWidget* reached
                    = TouchTargets::targetAt(list->window(), viewport->mapTo(list->window(), at));
                if (!reached || reached == cell || !cell->isAncestorOf(reached))
                    return at;
            }
        }
        return box.center();
    }
    QAccessibleInterface* cellFace() const
    {
        QWidget* cell = isValid() ? list->indexWidget(index) : nullptr;
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
};

// A list as a reader reads it: its rows (then what else its viewport shows, an empty
// state's picture and text). The rows have no object whose end would remove them from
// Qt's cache, so the list removes them: a row is made once, replaced when its row is no
// longer the one it stood for, and removed with the list.
class AppList : public QAccessibleWidget {
public:
    explicit AppList(QAbstractItemView* list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }
    ~AppList() override
    {
        for (QAccessible::Id id : std::as_const(rows))
            QAccessible::deleteAccessibleInterface(id);
    }
    QAbstractItemView* list() const { return static_cast<QAbstractItemView*>(widget()); }

    int childCount() const override
    {
        if (!list())
            return 0;
        return rowCount() + int(extras().size());
    }
    QAccessibleInterface* child(int i) const override
    {
        if (!list() || i < 0)
            return nullptr;
        const int count = rowCount();
        if (i < count)
            return row(i);
        const QList<QWidget*> more = extras();
        return i - count < more.size() ? QAccessible::queryAccessibleInterface(more.at(i - count))
                                       : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !list())
            return -1;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < rowCount() ? it.key() : -1;
        }
        const int at = int(extras().indexOf(qobject_cast<QWidget*>(child->object())));
        return at < 0 ? -1 : rowCount() + at;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* face = child(i);
            if (face && face->rect().contains(x, y))
                return face;
        }
        return nullptr;
    }

private:
    int rowCount() const
    {
        QAbstractItemModel* model = list()->model();
        return model ? model->rowCount(list()->rootIndex()) : 0;
    }
    // The viewport's own views that are not a row's widget: what the list shows beside
    // its rows.
    QList<QWidget*> extras() const
    {
        QList<QWidget*> more;
        QWidget* viewport = list()->viewport();
        for (QObject* child : viewport->children()) {
            auto* view = qobject_cast<QWidget*>(child);
            if (view && !view->isWindow() && view->isVisibleTo(viewport) && !isRowWidget(view))
                more.append(view);
        }
        return more;
    }
    bool isRowWidget(QWidget* view) const
    {
        QAbstractItemModel* model = list()->model();
        if (!model)
            return false;
        // An item view's row widget is placed over its row.
        const QModelIndex at = list()->indexAt(view->geometry().center());
        return at.isValid() && list()->indexWidget(at) == view;
    }
    QAccessibleInterface* row(int i) const
    {
        const QModelIndex index = list()->model()->index(i, 0, list()->rootIndex());
        if (auto known = rows.constFind(i); known != rows.cend()) {
            auto* face = static_cast<AppRow*>(QAccessible::accessibleInterface(known.value()));
            if (face && face->index == index)
                return face;
            QAccessible::deleteAccessibleInterface(known.value());
        }
        // Rows past the end stand for nothing any more.
        for (auto it = rows.begin(); it != rows.end();) {
            if (it.key() >= rowCount()) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = rows.erase(it);
            } else {
                ++it;
            }
        }
        auto* face = new AppRow(list(), index);
        rows.insert(i, QAccessible::registerAccessibleInterface(face));
        return face;
    }

    mutable QHash<int, QAccessible::Id> rows;
};

// A list that a reader reads as rows: a list view, or a table of one column.
bool isRowList(const QAbstractItemView* view)
{
    if (qobject_cast<const QListView*>(view))
        return true;
    const auto* table = qobject_cast<const QTableView*>(view);
    return table && (!table->model() || table->model()->columnCount(table->rootIndex()) <= 1);
}

// True for a view of the app's own classes only, down to QWidget: Qt describes its
// own widgets (labels, fields, lists) itself.
bool isPlainAppView(const QWidget* view)
{
    for (const QMetaObject* meta = view->metaObject(); meta; meta = meta->superClass()) {
        if (meta == &QWidget::staticMetaObject)
            return true;
        if (meta->className()[0] == 'Q')
            return false;
    }
    return false;
}

QAccessibleInterface* describe(const QString&, QObject* object)
{
    // Asked of Qt's meta-object, not of the object (as qobject_cast<QWidget*> does): every
    // object comes here, the web engine's own too, whose classes carry no type information
    // for a sanitized build to check a call on them against.
    auto* view = static_cast<QWidget*>(QWidget::staticMetaObject.cast(object));
    if (!view)
        return nullptr;
    if (auto* box = qobject_cast<QCheckBox*>(view); box && box->text().isEmpty())
        return new CaptionedCheck<QCheckBox>(box, QAccessible::CheckBox);
    if (auto* box = qobject_cast<CheckBox*>(view))
        return new CaptionedCheck<CheckBox>(box, QAccessible::RadioButton);
    if (auto* map = qobject_cast<MapView*>(view))
        return new MapFace(map);
    if (auto* field = qobject_cast<QLineEdit*>(view);
        field && field->isReadOnly() && !TouchTargets::isTappable(view))
        return new ChooserField(field);
    if (auto* button = qobject_cast<QAbstractButton*>(view)) {
        if (RoundedSegmentedControl* control = segmentedControlOf(button))
            return new SegmentFace(static_cast<QPushButton*>(button), control);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(view)) {
        if (isSidePicture(button))
            return new SidePicture(button);
        // Qt describes a button by its text; one without is described here.
        const bool plainButton
            = qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button);
        return plainButton && button->text().isEmpty() ? new ButtonView(button) : nullptr;
    }
    if (auto* list = qobject_cast<QAbstractItemView*>(view)) {
        if (view->property(viewportWidgetsKey).toBool())
            return new QAccessibleWidget(view, QAccessible::Pane);
        if (isRowList(list))
            return new AppList(list);
        // Tables and trees keep Qt's description; any other item view would get Qt's
        // unchecked scroll area (below).
        if (qobject_cast<QTableView*>(view) || qobject_cast<QTreeView*>(view))
            return nullptr;
        return new QAccessibleWidget(view, QAccessible::Client);
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view);
        area && !TouchTargets::isTappable(view)) {
        // Qt's own description of a scroll area does not check a child's index, and a
        // reader holding a child count from before a change (a bar hidden, a page
        // replaced) asks past the end: a plain view's children are checked. Text boxes
        // keep Qt's text description.
        if (qobject_cast<QTextEdit*>(view) || qobject_cast<QPlainTextEdit*>(view))
            return nullptr;
        return new QAccessibleWidget(area, QAccessible::Client);
    }
    if (auto* box = qobject_cast<KVXCheckBox*>(view))
        return new CheckView(box);
    if (!isPlainAppView(view) && !TouchTargets::isTappable(view))
        return nullptr;
    if (auto* toggle = qobject_cast<SwitchView*>(view))
        return new SwitchFace(toggle);
    if (view->metaObject()->indexOfProperty("rating") >= 0)
        return new RatingView(view);
    return new AppView(view);
}

// A list described before it was marked is described again.
void describeAgain(QAbstractItemView* list)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    if (face && face->tableInterface()) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        QAccessibleEvent reorder(list, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

// A field a reader was told of before it became read-only (a chooser) is described again.
void describeAgainAsIs(QWidget* view)
{
    if (!view)
        return;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    if (QWidget* parent = view->parentWidget()) {
        QAccessibleEvent reorder(parent, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

// Qt reads a line edit's placeholder as its description, but not a text box's: a text
// box is given its placeholder as its description, as it shows.
void describePlaceholder(QObject* object)
{
    QString placeholder;
    QWidget* box = nullptr;
    if (auto* text = qobject_cast<QTextEdit*>(object)) {
        placeholder = text->placeholderText();
        box = text;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(object)) {
        placeholder = plain->placeholderText();
        box = plain;
    }
    if (box && !placeholder.isEmpty() && box->accessibleDescription() != placeholder)
        box->setAccessibleDescription(placeholder);
}

// Names the rows of lists whose rows are widgets of their own, as the lists draw
// them, while a screen reader is listening; describes text boxes by their placeholders.
class RowNames : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Show)
            describePlaceholder(watched);
        if (event->type() == QEvent::ReadOnlyChange && QAccessible::isActive())
            describeAgainAsIs(qobject_cast<QLineEdit*>(watched));
        if (event->type() != QEvent::Paint || !QAccessible::isActive())
            return false;
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* list
            = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (list && list->viewport() == viewport)
            Accessibility::nameRows(list);
        return false;
    }
};
} // namespace

void Accessibility::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(describe);
    qApp->installEventFilter(new RowNames(qApp));
}

void Accessibility::nameRows(QAbstractItemView* list)
{
    QAbstractItemModel* model = list ? list->model() : nullptr;
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, list->rootIndex());
            const QWidget* cell = list->indexWidget(index);
            if (!cell)
                continue;
            const QString name = visibleText(cell);
            if (index.data(Qt::AccessibleTextRole).toString() != name)
                model->setData(index, name, Qt::AccessibleTextRole);
        }
    }
}

void Accessibility::exposeViewportWidgets(QAbstractItemView* list)
{
    if (!list)
        return;
    list->setProperty(viewportWidgetsKey, true);
    describeAgain(list);
}

void Accessibility::exposeRowControls(QAbstractItemView* list)
{
    if (!list)
        return;
    list->setProperty(rowControlsKey, true);
    describeAgain(list);
}

QString Accessibility::visibleText(const QWidget* view)
{
    if (!view)
        return {};
    if (!view->accessibleName().isEmpty())
        return view->accessibleName();
    struct Piece {
        QPoint at;
        QString text;
    };
    QList<Piece> pieces;
    const auto add = [&](const QWidget* w, const QString& text) {
        const QString trimmed = text.simplified();
        if (!trimmed.isEmpty())
            pieces.append({ w->mapTo(view, QPoint(0, 0)), trimmed });
    };
    QList<const QWidget*> shown { view };
    for (const QWidget* w : view->findChildren<QWidget*>())
        shown.append(w);
    for (const QWidget* w : shown) {
        if (w != view && !w->isVisibleTo(view))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            // A picture (a status ribbon) is read by the name it is given.
            add(w, label->text().isEmpty() ? label->accessibleName() : plain(label));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, button->text().isEmpty() ? button->accessibleName() : button->text());
        else if (const auto* field = qobject_cast<const QLineEdit*>(w))
            add(w, field->text());
    }
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;
    std::stable_sort(pieces.begin(), pieces.end(), [rtl](const Piece& a, const Piece& b) {
        // A line is the same to a few pixels.
        if (std::abs(a.at.y() - b.at.y()) > 6)
            return a.at.y() < b.at.y();
        return rtl ? a.at.x() > b.at.x() : a.at.x() < b.at.x();
    });
    QStringList texts;
    for (const Piece& piece : pieces) {
        if (!texts.contains(piece.text))
            texts.append(piece.text);
    }
    return texts.join(QStringLiteral(", "));
}
