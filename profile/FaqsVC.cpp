/*
 * Shows questions as rows of a flat list, with an answer row directly below each open question.
 * The presenter holds the loaded questions and expandedSections holds the numbers of the open
 * ones; reloadData() rebuilds the rows from these two, while toggleSection() adds or removes a
 * single answer row. Replies from the presenter are passed to the main thread before they touch
 * the list. Row heights depend on the list's width, so they are fitted again after rows are added
 * and on a resize.
 */
#include "profile/FaqsVC.h"

#include "platform/Dispatch.h"
#include "profile/AnswerTableViewCell.h"
#include "profile/QuestionHeaderView.h"
#include "profile/core/FAQsPresenter.h"
#include "ui/AppColors.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/TapAction.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int answerRole = Qt::UserRole + 1; // set on answer rows
// The section number, set on question and answer rows alike.
constexpr int sectionRole = Qt::UserRole + 2;
} // namespace

FaqsVC::FaqsVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void FaqsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter = new FAQsPresenter(this);
    setupTableView();
    // Requested last, because showing the reply uses tableView without a null check.
    presenter->getFAQs();
}

void FaqsVC::setupTableView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView = new QListWidget(this);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: white; border: none; }"));
    // Wrapped text needs a new height when the width changes, so eventFilter() watches the
    // viewport for resizes.
    tableView->viewport()->installEventFilter(this);
    layout->addWidget(tableView);
    RefreshControl* refresh = RefreshControl::attach(tableView);
    connect(refresh, &RefreshControl::valueChanged, this, &FaqsVC::refreshReports);
}

int FaqsVC::numberOfSections() const
{
    return presenter ? int(presenter->faqs.size()) : 0;
}

int FaqsVC::numberOfRows(int section) const
{
    return expandedSections.contains(section) ? 1 : 0;
}

QuestionHeaderView* FaqsVC::headerView(int section) const
{
    return section >= 0 && section < headers.size() ? headers.at(section).data() : nullptr;
}

// An answer can only be in the row right after its question. If that row lacks answerRole it is
// the next question, and the section counts as closed.
AnswerTableViewCell* FaqsVC::answerCell(int section) const
{
    const int row = headerRow(section);
    if (row < 0 || row + 1 >= tableView->count())
        return nullptr;
    QListWidgetItem* next = tableView->item(row + 1);
    if (!next->data(answerRole).toBool())
        return nullptr;
    return qobject_cast<AnswerTableViewCell*>(tableView->itemWidget(next));
}

// Open answers shift the rows below them, so the row is searched for. With section 0 open the rows
// are question 0, answer 0, question 1, and section 1 is at row 2. A question row has no
// answerRole value, which reads as false.
int FaqsVC::headerRow(int section) const
{
    for (int i = 0; i < tableView->count(); ++i) {
        QListWidgetItem* item = tableView->item(i);
        if (!item->data(answerRole).toBool() && item->data(sectionRole).toInt() == section)
            return i;
    }
    return -1;
}

QuestionHeaderView* FaqsVC::makeHeader(int section)
{
    auto* header = new QuestionHeaderView;
    header->tag = section;
    header->questionLabel->setText(presenter->faqs.at(section).displayQuestion());
    QPointer<FaqsVC> self(this);
    QPointer<QuestionHeaderView> weakHeader(header);
    // The list deletes its headers on a reload, so the action holds both the screen and the header
    // weakly.
    addTapAction(header, [self, weakHeader] {
        if (self && weakHeader)
            self->toggleSection(weakHeader);
    });
    return header;
}

AnswerTableViewCell* FaqsVC::makeAnswer(int section)
{
    auto* cell = new AnswerTableViewCell;
    cell->textLabel->setText(presenter->faqs.at(section).displayAnswer());
    return cell;
}

void FaqsVC::reloadData()
{
    // Deletes the rows together with their widgets, so the pointers in headers are dropped as
    // well.
    tableView->clear();
    headers.clear();
    for (int s = 0; s < numberOfSections(); ++s) {
        // Constructing the item with the list as parent already appends it.
        auto* headerItem = new QListWidgetItem(tableView);
        headerItem->setData(sectionRole, s);
        QuestionHeaderView* header = makeHeader(s);
        tableView->setItemWidget(headerItem, header);
        headers.append(header);
        if (numberOfRows(s) == 1) {
            auto* answerItem = new QListWidgetItem(tableView);
            answerItem->setData(sectionRole, s);
            answerItem->setData(answerRole, true);
            tableView->setItemWidget(answerItem, makeAnswer(s));
        }
    }
    fitRowHeights();
}

void FaqsVC::fitRowHeights()
{
    if (!tableView)
        return;
    const int width = tableView->viewport()->width();
    for (int i = 0; i < tableView->count(); ++i) {
        QListWidgetItem* item = tableView->item(i);
        QWidget* cell = tableView->itemWidget(item);
        if (!cell)
            continue;
        // Wrapped labels need the height for the current width; other cells give their size hint.
        // A row is at least 44 high: 30 becomes 44, while 120 stays 120.
        const int height
            = cell->hasHeightForWidth() ? cell->heightForWidth(width) : cell->sizeHint().height();
        item->setSizeHint(QSize(0, qMax(height, 44)));
    }
}

bool FaqsVC::eventFilter(QObject* watched, QEvent* event)
{
    if (tableView && watched == tableView->viewport() && event->type() == QEvent::Resize)
        fitRowHeights();
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void FaqsVC::toggleSection(QuestionHeaderView* header)
{
    if (!header)
        return;
    const int section = header->tag;
    // Found before the list changes; the answer row, if there is one, is at row + 1.
    const int row = headerRow(section);
    if (expandedSections.contains(section)) {
        expandedSections.remove(section);
        header->setArrowImage(QStringLiteral("right-arrow"));
        // takeItem() hands the item over to the caller, so it must be deleted here.
        if (answerCell(section))
            delete tableView->takeItem(row + 1);
    } else {
        expandedSections.insert(section);
        header->setArrowImage(QStringLiteral("arrow-left"));
        // makeAnswer() indexes the presenter's questions, so the section must exist there as well
        // as have a row on screen.
        if (row >= 0 && section < numberOfSections()) {
            auto* answerItem = new QListWidgetItem;
            answerItem->setData(sectionRole, section);
            answerItem->setData(answerRole, true);
            tableView->insertItem(row + 1, answerItem);
            tableView->setItemWidget(answerItem, makeAnswer(section));
            fitRowHeights();
        }
    }
}

void FaqsVC::refreshReports()
{
    if (presenter)
        presenter->getFAQs();
    // The indicator ends after a pause of its own and does not wait for the reply.
    if (RefreshControl* refresh = tableView ? RefreshControl::of(tableView) : nullptr)
        refresh->endRefreshingAfterPause();
}

void FaqsVC::didLoadFAQs()
{
    QPointer<FaqsVC> self(this);
    Dispatch::main(
        [self] {
            // The screen may have gone between the reply and this turn of the main thread.
            if (!self)
                return;
            self->reloadData();
            TableViewEmptyState::finishReload(self->tableView, std::nullopt, ErrorType::NoDataFound,
                self->numberOfSections(), false);
        },
        this);
}

void FaqsVC::showError(ErrorType error)
{
    QPointer<FaqsVC> self(this);
    Dispatch::main(
        [self, error] {
            if (!self)
                return;
            self->reloadData();
            // Passes a count of 0 along with the error, where didLoadFAQs() passes the number of
            // sections.
            TableViewEmptyState::finishReload(self->tableView, std::nullopt, error, 0, false);
        },
        this);
}
