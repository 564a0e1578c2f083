/*
 * Fills a scroll area with either area cards or language chips, chosen once by isLanguages. The
 * presenter holds the lists and calls reloadItems, which throws away the old cells and builds new
 * ones from those lists. An area card's button opens an editor over the page; when the editor
 * calls its closure, the page dismisses it and has the lists read again from the stored user.
 */
#include "tourism/TourGuideItemsVC.h"

#include "home/ServiceTagCollectionViewCell.h"
#include "tourism/EditTourGuideProgramVC.h"
#include "tourism/TourGuideCityCollectionViewCell.h"
#include "tourism/TourGuideItemsPresenter.h"
#include "ui/AppColors.h"
#include "ui/CollectionViewFlowLayout.h"
#include "ui/UICollectionViewCenterLayout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TourGuideItemsVC::TourGuideItemsVC(bool isLanguages)
    : BaseVC(AppColors::main())
    , isLanguages(isLanguages)
{
}

void TourGuideItemsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // The page is passed twice: first as the delegate, which is held weakly, and last as the
    // parent, so the presenter is deleted with the page.
    presenter = new TourGuideItemsPresenter(this, isLanguages, this);
    // Must come before the reload, since reloadItems puts its cells into the content widget and
    // layout made here.
    setupCollectionView();
    presenter->reload(false);
}

void TourGuideItemsVC::setupCollectionView()
{
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 0, 0, 0);
    collectionView = new QScrollArea(view());
    collectionView->setObjectName(QStringLiteral("collectionView"));
    collectionView->setFrameShape(QFrame::NoFrame);
    collectionView->setWidgetResizable(true);
    collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setStyleSheet(
        QStringLiteral("QScrollArea, #itemsContent { background: #f8f8f8; }"));
    column->addWidget(collectionView);
    content = new QWidget;
    content->setObjectName(QStringLiteral("itemsContent"));
    layout = isLanguages ? new UICollectionViewCenterLayout(content)
                         : new CollectionViewFlowLayout(content);
    layout->setMinimumLineSpacing(paddingSpace());
    layout->setMinimumInteritemSpacing(10);
    // Header and footer of 10 above and below the inset.
    layout->setSectionInset(
        QMargins(int(insetX()), int(insetY()) + 10, int(insetX()), int(insetY()) + 10));
    collectionView->setWidget(content);
}

double TourGuideItemsVC::availableWidth()
{
    // For areas on a page 390 wide this is 390 - 30 - 20 * 0 = 360. The view needs its real width
    // by the first call, because the result is kept.
    if (!width)
        width = view()->width() - 2 * insetX() - paddingSpace() * (itemsPerRow() - 1);
    return *width;
}

QSize TourGuideItemsVC::chipSize(const QString& name)
{
    // A temporary label measures the name in the application's font.
    QLabel label;
    label.setFont(QApplication::font());
    label.setText(name);
    const int fitted = label.sizeHint().width();
    // A label 49 wide gives a chip of 130, one of 50 also gives 130, and one of 60 gives 140, so
    // chips never get narrower than 130.
    return QSize(fitted < 50 ? 130 : fitted + 80, 45);
}

QSize TourGuideItemsVC::itemSize(int index)
{
    if (isLanguages) {
        const auto& languages = presenter->languages;
        // An index out of range or a null entry counts as an empty name, which leads to the
        // smallest chip.
        const QString name = index >= 0 && index < languages.size() && languages.at(index)
            ? languages.at(index)->displayName()
            : QString();
        return chipSize(name);
    }
    return QSize(int(widthPerItem()), int(heightPerItem()));
}

void TourGuideItemsVC::reloadItems(int count)
{
    // The count is not needed, as the loops below read the lists' own sizes.
    Q_UNUSED(count)
    qDeleteAll(cellList);
    // The cells were just deleted, so the list must not keep pointers that cells() would hand out.
    cellList.clear();
    if (isLanguages) {
        for (int i = 0; i < presenter->languages.size(); ++i) {
            auto* chip = new ServiceTagCollectionViewCell(content);
            // A chip has nothing to tap, so the mouse passes through it to the content behind.
            chip->setAttribute(Qt::WA_TransparentForMouseEvents);
            const auto& language = presenter->languages.at(i);
            chip->tagNameLabel()->setText(language ? language->displayName() : QString());
            chip->setFixedSize(itemSize(i));
            layout->addWidget(chip);
            cellList.append(chip);
        }
    } else {
        for (int i = 0; i < presenter->areas.size(); ++i) {
            auto* card = new TourGuideCityCollectionViewCell(content);
            const auto& area = presenter->areas.at(i);
            card->cityName->setText(area ? area->name() : QString());
            card->programDescLabel->setText(
                area ? area->tourismProgram.value_or(QString()) : QString());
            card->editButton->setProperty("tag", i);
            // The index is captured by value and stays right until the next reload, which rebuilds
            // the cards together with their indexes.
            connect(card->editButton, &QPushButton::clicked, this, [this, i] { editProgram(i); });
            card->setFixedSize(itemSize(i));
            layout->addWidget(card);
            cellList.append(card);
        }
    }
    // Widgets added to a parent that is already visible stay hidden until shown, which matters for
    // a reload after an edit.
    for (QWidget* cell : cellList)
        cell->show();
    content->updateGeometry();
}

void TourGuideItemsVC::editProgram(int tag)
{
    // The list may have changed since the card was made, so the index is checked before it is
    // used.
    if (tag < 0 || tag >= presenter->areas.size())
        return;
    presentProgramEditor(presenter->areas.at(tag));
}

void TourGuideItemsVC::presentProgramEditor(const std::shared_ptr<TourismExpertAreasData>& program)
{
    auto* editor = new EditTourGuideProgramVC(program);
    editor->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    editor->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    // The closure belongs to the editor, so it holds the page weakly and does nothing once the
    // page has gone.
    QPointer<TourGuideItemsVC> self(this);
    editor->handlingClosure = [self] {
        if (!self)
            return;
        self->dismiss(true);
        // Passing true reads the user again, so the new cards show the programme as now stored.
        self->presenter->reload(true);
    };
    present(editor, true);
}
