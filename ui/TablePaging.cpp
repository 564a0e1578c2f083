/*
 * Marks the loading of a further page with a spinner in the table's footer. The footer slot is the
 * only state involved, so one call fills it and the other empties it.
 */
#include "ui/TablePaging.h"

#include "ui/ActivityIndicatorView.h"
#include "ui/PagedTableView.h"

#include <QVBoxLayout>

void TablePaging::showPagingLoaderIfAtEnd(PagedTableView& table)
{
    if (!table.isLastRowVisible())
        return;
    auto* footer = new QWidget;
    footer->setFixedHeight(footerHeight);
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new ActivityIndicatorView(QColor(0xFF, 0x2D, 0x55)); // system pink
    spinner->setFixedSize(37, 37); // the large style
    // With no margins, the 37-pixel spinner sits centred in the 80-pixel footer with about 21
    // pixels above and below.
    column->addWidget(spinner, 0, Qt::AlignCenter);
    spinner->startAnimating();
    table.setFooterView(footer);
}

void TablePaging::endRefreshingAndPaging(PagedTableView& table)
{
    table.endRefreshing();
    table.setFooterView(nullptr);
}
