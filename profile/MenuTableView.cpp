/*
 * Shows a menu's rows in a list with scroll bars and selection switched off, and tells its screen
 * how tall the rows are together. Row changes in the model lead to reportContentSize(), which
 * emits the sum worked out by contentSize(). The table does not resize itself: the receiver of the
 * signal must set the height, or the lower rows can end up out of sight.
 */
#include "profile/MenuTableView.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <QScrollBar>

MenuTableView::MenuTableView(QWidget* parent)
    : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QListWidget { background: white; border: none; }"
                                 "QListWidget::item { border-bottom: 1px solid #E5E7EB; }"));
    connect(model(), &QAbstractItemModel::rowsInserted, this, &MenuTableView::reportContentSize);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &MenuTableView::reportContentSize);
    connect(model(), &QAbstractItemModel::modelReset, this, &MenuTableView::reportContentSize);
}

MenuTableView::~MenuTableView()
{
    // The model empties itself while the list is half gone: no report then.
    disconnect(model(), nullptr, this, nullptr);
}

void MenuTableView::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // Separators go between rows: the last row's line would dangle above the card's edge.
    if (count() == 0)
        return;
    // QRect::bottom() is the last pixel line inside the row: a 60 high row starting at 0 gives 59,
    // exactly where the border is. The strip is painted after the base class, so it covers that
    // line.
    const QRect last = visualItemRect(item(count() - 1));
    QPainter painter(viewport());
    painter.fillRect(QRect(last.left(), last.bottom(), last.width(), 1), Qt::white);
}

void MenuTableView::addRow(QWidget* cell)
{
    auto* item = new QListWidgetItem;
    // Set before addItem(), because rowsInserted reports at once and sums these hints; an item
    // without one would count as -1.
    item->setSizeHint(QSize(0, rowHeight));
    addItem(item);
    setItemWidget(item, cell);
    reportContentSize();
}

QSize MenuTableView::contentSize() const
{
    int height = 0;
    for (int i = 0; i < count(); ++i)
        height += item(i)->sizeHint().height();
    return QSize(viewport()->width(), height);
}

// receivers() is protected in QObject, so the table has to do the asking.
int MenuTableView::contentSizeObservers() const
{
    return receivers(SIGNAL(contentSizeChanged(QSize)));
}

void MenuTableView::reportContentSize()
{
    Q_EMIT contentSizeChanged(contentSize());
}

MenuTableView* MenuTableView::inCard(QWidget* parent, QBoxLayout* column, const QString& titleKey)
{
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("menuCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector keeps this style from spreading to the header and the table
    // inside.
    card->setStyleSheet(QStringLiteral("#menuCard { background: white; border-radius: 24px; }"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 12, 0, 12);
    cardColumn->setSpacing(0);
    auto* header = new TitleHeaderView(card);
    header->setFixedHeight(rowHeight);
    header->sectionNameLabel->setText(L(titleKey));
    cardColumn->addWidget(header);
    auto* table = new MenuTableView(card);
    cardColumn->addWidget(table);
    column->addWidget(card);
    return table;
}
