#pragma once

#include "app/core/TutorialPageModel.h"
#include "platform/uikit/ViewController.h"

#include <QList>
#include <QPointer>

class AdvancedPageControlView;
class QPushButton;
class QScrollArea;
class QWidget;
class TutorialCollectionViewCell;

// The onboarding slider shown once after install: pages of a picture, a title and a
// text, paged sideways; Next goes on and finishes on the last page, Skip finishes at
// once. Finishing marks the tutorials as seen and opens the login.
class TutorialsVC : public ViewController {
    Q_OBJECT
public:
    TutorialsVC();

    QList<TutorialPageModel> tutorials;
    int currentPage = 0;

    void handleNext();
    void skipTutorial();

    QScrollArea* collectionView() const { return collection; }
    QPushButton* nextButton() const { return next; }
    QPushButton* skipButton() const { return skip; }
    AdvancedPageControlView* pageControl() const { return control; }
    QList<TutorialCollectionViewCell*> cells() const { return pages; }
    // The page whose offset the list shows; the offset runs from the first page.
    void scrollViewDidScroll();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void getTutorials();
    void setupUI();
    void setupPageControl(int count);
    void reloadData();
    void layoutPages();
    void updateButtons();
    void finish();
    int contentOffset() const;

    QScrollArea* collection = nullptr;
    QWidget* strip = nullptr;
    QPushButton* next = nullptr;
    QPushButton* skip = nullptr;
    AdvancedPageControlView* control = nullptr;
    QList<TutorialCollectionViewCell*> pages;
};
