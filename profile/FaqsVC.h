#pragma once

#include "app/ViewControllerWithTitle.h"
#include "profile/core/FAQsPresenterDelegate.h"

#include <QList>
#include <QPointer>
#include <QSet>

class AnswerTableViewCell;
class FAQsPresenter;
class QListWidget;
class QuestionHeaderView;

// Questions and answers: each question is a section header, a tap on it shows or hides
// its answer. Loaded on opening and on pull to refresh.
class FaqsVC : public ViewControllerWithTitle, public FAQsPresenterDelegate {
    Q_OBJECT
public:
    FaqsVC(const QString& titleKey, const QColor& statusColor);

    QPointer<QListWidget> tableView;
    QSet<int> expandedSections;
    QPointer<FAQsPresenter> presenter;

    int numberOfSections() const;
    int numberOfRows(int section) const;
    QuestionHeaderView* headerView(int section) const;
    AnswerTableViewCell* answerCell(int section) const;

    void toggleSection(QuestionHeaderView* header);
    void refreshReports();

    void didLoadFAQs() override;
    void showError(ErrorType error) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTableView();
    void reloadData();
    QuestionHeaderView* makeHeader(int section);
    AnswerTableViewCell* makeAnswer(int section);
    // The row index of section's header in the list, or -1.
    int headerRow(int section) const;
    void fitRowHeights();

    QList<QPointer<QuestionHeaderView>> headers;
};
