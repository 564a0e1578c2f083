/*
 * Shows a picker's countries as a filtered list and hands the tapped one back. Loading the view
 * builds the widgets, takes a sorted copy of the countries and runs an empty search to fill the
 * list. From then on typed text goes through search, which rebuilds the shown countries, and
 * reload, which turns them into list items whose data roles the row delegate paints. Row numbers
 * index the shown countries, so the items and that list must stay in the same order.
 */
#include "ui/CountryListVC.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationItem.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CountryPickerView.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/Localization.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Written by reload and read back by the delegate's paint; the values start past Qt::UserRole to
// stay clear of Qt's own roles.
enum Role { codeRole = Qt::UserRole + 1, phoneRole, flagRole };

// Keeps "+966" whole inside right-to-left text.
QString isolated(const QString& text)
{
    // 0x2066 opens a left-to-right isolate and 0x2069 closes it; without them the plus could move
    // to the other end of the digits.
    return QChar(0x2066) + text + QChar(0x2069);
}

// One row: the flag on the leading side, the name, then region and calling code.
class CountryRowDelegate : public QStyledItemDelegate {
public:
    CountryRowDelegate(bool showCode, bool showPhone, QObject* parent)
        : QStyledItemDelegate(parent)
        , showCode(showCode)
        , showPhone(showPhone)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // A fixed height for all rows, which the list's uniform item sizes rely on.
        return { 0, 52 };
    }

    void paint(
        QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The inset applies to the row's content; the hover fill and the separator use option.rect
        // and run edge to edge.
        const QRect r = option.rect.adjusted(16, 0, -16, 0);
        const bool rtl = option.direction == Qt::RightToLeft;
        if (option.state.testFlag(QStyle::State_MouseOver))
            p->fillRect(option.rect, QColor(0xF1, 0xF5, 0xF9));
        p->setPen(QColor(0xE5, 0xE7, 0xEB));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

        QFont emoji;
        emoji.setFamilies({ QStringLiteral("Noto Color Emoji") });
        emoji.setPixelSize(22);
        const QRect flagBox = rtl ? QRect(r.right() - 28, r.top(), 28, r.height())
                                  : QRect(r.left(), r.top(), 28, r.height());
        p->setFont(emoji);
        p->drawText(flagBox, Qt::AlignCenter, index.data(flagRole).toString());

        QStringList trailing;
        if (showCode)
            trailing << index.data(codeRole).toString();
        if (showPhone)
            trailing << index.data(phoneRole).toString();
        const QString tail = isolated(trailing.join(QStringLiteral("  ")));
        const QFont tailFont = AppFont::font(AppFont::Weight::regular, 15);
        p->setFont(tailFont);
        p->setPen(AppColors::fromHex(QStringLiteral("#64748B")));
        // Measured with the isolate marks included, plus 4 pixels to spare. The tail is placed
        // first and the name gets what remains.
        const int tailWidth = QFontMetrics(tailFont).horizontalAdvance(tail) + 4;
        const QRect tailBox = rtl ? QRect(r.left(), r.top(), tailWidth, r.height())
                                  : QRect(r.right() - tailWidth, r.top(), tailWidth, r.height());
        p->drawText(tailBox,
            Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight), tail);

        // For a left-to-right row 375 wide and a tail of 100, the flag ends at 43 and the tail
        // starts at 258; the name starts at 55 and is 195 wide, which leaves 8 pixels before the
        // tail.
        const QRect nameBox = rtl ? QRect(tailBox.right() + 8, r.top(),
                                  flagBox.left() - 12 - tailBox.right() - 8, r.height())
                                  : QRect(flagBox.right() + 12, r.top(),
                                      tailBox.left() - 8 - flagBox.right() - 12, r.height());
        const QFont nameFont = AppFont::font(AppFont::Weight::medium, 17);
        p->setFont(nameFont);
        p->setPen(AppColors::header());
        const QString name = QFontMetrics(nameFont).elidedText(
            index.data(Qt::DisplayRole).toString(), Qt::ElideRight, nameBox.width());
        // The boxes are placed for the direction already: the sides are absolute.
        p->drawText(nameBox,
            Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), name);
        p->restore();
    }

private:
    bool showCode;
    bool showPhone;
};

} // namespace

CountryListVC::CountryListVC(CountryPickerView* picker)
    : picker(picker)
{
}

void CountryListVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Stands in when the picker has no usable data source. It lives on the stack, so source must
    // not be kept beyond this method; the answers are read here once, and a data source set later
    // has no effect on this list.
    CountryPickerViewDataSource defaults;
    auto* source
        = picker ? dynamic_cast<CountryPickerViewDataSource*>(picker->dataSource.data()) : nullptr;
    if (!source)
        source = &defaults;
    setTitle(source->navigationTitle(picker));
    // The button's handler may outlive this controller, so it holds a weak pointer.
    QPointer<CountryListVC> self(this);
    BarButtonItem* close
        = BarButtonItem::withImage(QStringLiteral("dismiss-button"), this, [self]() {
              if (self)
                  self->dismiss(true);
          });
    close->setAccessibleName(L(QStringLiteral("close")));
    navigationItem()->setLeftBarButtonItem(close);

    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(8);
    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("countrySearch"));
    searchField->setPlaceholderText(L(QStringLiteral("country_picker_search")));
    searchField->setClearButtonEnabled(true);
    searchField->setFixedHeight(44);
    searchField->setFont(AppFont::font(AppFont::Weight::regular, 17));
    searchField->setStyleSheet(QStringLiteral("#countrySearch { background: #F1F5F9; border: none; "
                                              "border-radius: 12px; padding: 0 12px; }"));
    // The side margins belong to this inner layout alone, so that the list below can reach both
    // edges.
    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 0);
    searchRow->addWidget(searchField);
    column->addLayout(searchRow);
    tableView = new QListWidget(this);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setUniformItemSizes(true);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, hover moves are reported only while a button is held, and the hover fill
    // would not follow the pointer.
    tableView->setMouseTracking(true);
    tableView->setItemDelegate(new CountryRowDelegate(
        source->showCountryCodeInList(picker), source->showPhoneCodeInList(picker), tableView));
    column->addWidget(tableView, 1);

    // Sorted once here; search filters without reordering, so results stay in name order.
    countries = picker ? picker->sortedByName() : QList<Country>();
    connect(searchField, &QLineEdit::textChanged, this, &CountryListVC::search);
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectRow(index.row()); });
    search(QString());
}

// The name matches anywhere, the region code only as a whole, the calling code from its start.
// "+96" and "96" both find "+966", while "66" does not; a lone "+" leaves no digits and so matches
// no calling code.
void CountryListVC::search(const QString& text)
{
    const QString query = text.trimmed();
    const QString digits = query.startsWith(u'+') ? query.mid(1) : query;
    shown.clear();
    for (const Country& c : countries) {
        if (query.isEmpty() || c.name.contains(query, Qt::CaseInsensitive)
            || c.code.compare(query, Qt::CaseInsensitive) == 0
            || (!digits.isEmpty() && c.phoneCode.mid(1).startsWith(digits)))
            shown.append(c);
    }
    reload();
}

void CountryListVC::reload()
{
    // Before the view has loaded there is no list to fill.
    if (!tableView)
        return;
    tableView->clear();
    for (const Country& c : shown) {
        // Passing the list as parent appends the item and gives the list ownership; clear() above
        // deletes the previous items.
        auto* item = new QListWidgetItem(c.name, tableView);
        item->setData(codeRole, c.code);
        item->setData(phoneRole, c.phoneCode);
        item->setData(flagRole, c.flag());
    }
}

void CountryListVC::didSelectRow(int row)
{
    if (row < 0 || row >= shown.size())
        return;
    // Copied, because the picker's delegate runs arbitrary code that may change the shown list or
    // delete this controller; self is tested for the latter before closing.
    const Country chosen = shown.at(row);
    QPointer<CountryListVC> self(this);
    if (picker)
        picker->didSelectCountry(chosen);
    if (self)
        dismiss(true);
}
