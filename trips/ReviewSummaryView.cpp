/*
 * Turns a rating summary into a total, an average and five captioned star rows. The constructor
 * builds the rows blank, and configure fills them once the presenter has a summary. Each entry of
 * the summary finds its row through starView by its star count, not by its position. The average
 * is set as rich text so that it can have its own style inside the translated sentence.
 */
#include "trips/ReviewSummaryView.h"

#include "app/AttributedStyles.h"
#include "app/core/NumberText.h"
#include "trips/RateViewWithTitle.h"
#include "trips/core/ReviewsPresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

ReviewSummaryView::ReviewSummaryView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 12, 16, 4);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* head = new QHBoxLayout;
    rateAverageLabel = new QLabel(contentView);
    // configure hands this label HTML, so the format is fixed instead of being guessed from the
    // text.
    rateAverageLabel->setTextFormat(Qt::RichText);
    rateAverageLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    rateAverageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    totalReviewsCountLabel = new QLabel(contentView);
    totalReviewsCountLabel->setFont(AppFont::font(AppFont::Weight::regular, 15));
    totalReviewsCountLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    head->addWidget(rateAverageLabel, 1);
    head->addWidget(totalReviewsCountLabel);
    column->addLayout(head);
    // Pointers to the fields let one loop create all five rows, and the order of this array is
    // their order on screen, from five stars at the top.
    RateViewWithTitle** rows[] = { &star5View, &star4View, &star3View, &star2View, &star1View };
    // Each row starts with no stars and no caption, and stays so until a summary has an entry for
    // it.
    for (RateViewWithTitle** row : rows) {
        *row = new RateViewWithTitle(contentView);
        (*row)->rateView->starSize = 20;
        (*row)->rateView->setRating(0);
        (*row)->titleLabel->clear();
        column->addWidget(*row);
    }
    totalReviewsCountLabel->clear();
    rateAverageLabel->clear();
}

RateViewWithTitle* ReviewSummaryView::starView(qint64 stars) const
{
    switch (stars) {
    case 1:
        return star1View;
    case 2:
        return star2View;
    case 3:
        return star3View;
    case 4:
        return star4View;
    case 5:
        return star5View;
    default:
        return nullptr;
    }
}

void ReviewSummaryView::configure(const ReviewsPresenter* presenter)
{
    // A missing presenter or summary returns before any label is touched, so earlier content
    // stays.
    if (!presenter || !presenter->summary)
        return;
    const UserRateSummaryModelCodable& summary = *presenter->summary;
    // A summary without totals reads as zero ratings.
    const qint64 count = summary.totalRate ? summary.totalRate->totalCount.value_or(0) : 0;
    totalReviewsCountLabel->setText(Lplural(QStringLiteral("%d_rate"), count));

    // A copy, because the presenter's summary is const and the sort reorders the list.
    QList<RateSummaryCodable> rows = summary.rateSummary.value_or(QList<RateSummaryCodable>());
    // Sorts from most stars to fewest, with a missing value counted as 1: values 3, none, 5 become
    // 5, 3, 1. Stability keeps entries with the same star count in their given order, so the last
    // of them is the one its row shows.
    std::stable_sort(rows.begin(), rows.end(),
        [](const auto& a, const auto& b) { return a.value.value_or(1) > b.value.value_or(1); });
    for (const RateSummaryCodable& row : rows) {
        const qint64 stars = row.value.value_or(1);
        RateViewWithTitle* view = starView(stars);
        // An entry outside 1 to 5, such as 0 or 6, has no row and is skipped.
        if (!view)
            continue;
        view->rateView->setRating(double(stars));
        // An entry that carries no count is captioned as one rating.
        view->titleLabel->setText(Lplural(QStringLiteral("%d_rates"), row.count.value_or(1)));
    }

    const double average = summary.totalRate ? summary.totalRate->totalValue.value_or(0) : 0;
    // The screen's decimal mark and digits in either language.
    const QString averageText = QStringLiteral("(%1)").arg(NumberText::decimal(average, 1));
    const QString text
        = L(QStringLiteral("%@_total_rates")).replace(QStringLiteral("%@"), averageText);
    // The document starts from the label's font so that the generated HTML keeps its family and
    // size.
    QTextDocument document;
    document.setDefaultFont(rateAverageLabel->font());
    QTextCursor cursor(&document);
    // Finds the bracketed average in the finished sentence. With "Rated (4.5) overall" it is at 6,
    // so the text is inserted as "Rated ", "(4.5)" and " overall", the middle part with its own
    // format. A translation without the placeholder gives -1 and goes in whole.
    const qsizetype at = text.indexOf(averageText);
    if (at < 0) {
        cursor.insertText(text);
    } else {
        cursor.insertText(text.left(at));
        cursor.insertText(averageText, AttributedStyles::subtitleFontAttributes().charFormat());
        cursor.insertText(text.mid(at + averageText.size()));
    }
    rateAverageLabel->setText(document.toHtml());
}
