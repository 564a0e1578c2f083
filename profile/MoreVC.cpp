/*
 * Builds the More screen as one scrolling page, with a menu card on top and the maker line below
 * it. The rows are created from items in order, so a clicked row number leads straight back to its
 * item in didSelectItem(). That method handles the emergency call and the language popup here and
 * passes other items to the Coordinator. The table's height follows its content while the screen
 * is showing: viewWillAppear() connects the report and viewWillDisappear() disconnects it.
 */
#include "profile/MoreVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/core/UrlOpener.h"
#include "platform/AppConfig.h"
#include "profile/LanguagePopupVC.h"
#include "profile/LanguageTableViewCell.h"
#include "profile/MenuTableView.h"
#include "profile/MoreItemTableViewCell.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/RightToLeft.h"
#include "ui/TapAction.h"
#include "ui/TitleHeaderView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// title is a localization key, not display text: it goes through L() below.
MoreVC::MoreVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
    , items(MoreItemTypes::menuItems())
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(title));
}

void MoreVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    setupTableView();
    // Must follow setupTableView(), which creates the label that this step fills.
    setupDevelopedBy();
}

void MoreVC::setupTableView()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    scroll->setWidget(page);
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    tableView = MenuTableView::inCard(page, column, QStringLiteral("general_settings"));

    for (MoreItemType item : items) {
        if (item == MoreItemType::language) {
            auto* cell = new LanguageTableViewCell;
            cell->languageTitleLabel->setText(L(QStringLiteral("language_settings")));
            // The name shown follows the layout direction: Arabic for right to left, English
            // otherwise.
            cell->languageButton->setText(isRightToLeftLayout() ? QString::fromUtf8("اللغة العربية")
                                                                : QStringLiteral("English"));
            tableView->addRow(cell);
        } else {
            auto* cell = new MoreItemTableViewCell;
            cell->configure(item);
            tableView->addRow(cell);
        }
    }
    // The size reports are connected only in viewWillAppear(), so those sent while the rows were
    // being added did not reach this screen. This direct call sets the first height.
    contentSizeChanged(tableView->contentSize());
    // The table has selection switched off, so the click signal stands in for it.
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectItem(index.row()); });

    developedByLabel = new QLabel(page);
    developedByLabel->setAlignment(Qt::AlignCenter);
    developedByLabel->setWordWrap(true);
    column->addWidget(developedByLabel);
    // Takes up the spare height, so the card and the footer stay at the top of a tall window.
    column->addStretch(1);
}

void MoreVC::setupDevelopedBy()
{
    const QString maker = L(QStringLiteral("brelvik"));
    const QString text = L(QStringLiteral("developed_by_%@")).replace(QStringLiteral("%@"), maker);
    developedByLabel->setFont(AppFont::font(AppFont::Weight::medium, 14));
    // Our own texts, escaped: only the maker's name is coloured.
    const qsizetype at = text.indexOf(maker);
    QString html;
    // Without "%@" in the translation the name may not be found and at is -1. An empty name would
    // be found at 0 and give an empty span, so it is ruled out too.
    if (at < 0 || maker.isEmpty()) {
        html = text.toHtmlEscaped();
    } else {
        // The pieces are escaped one by one so that the span stays real markup. If the text were
        // "Developed by X" and the maker "X", at would be 13: left(13) is the part before the name
        // and mid(14) is empty.
        html = text.left(at).toHtmlEscaped()
            + QStringLiteral("<span style=\"color:%1\">%2</span>")
                  .arg(AppColors::main().name(), maker.toHtmlEscaped())
            + text.mid(at + maker.size()).toHtmlEscaped();
    }
    developedByLabel->setTextFormat(Qt::RichText);
    developedByLabel->setText(html);
    developedByLabel->setOpenExternalLinks(false);
    developedByLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    // Becomes null when the screen is destroyed, so a tap handled after that does nothing.
    QPointer<MoreVC> self(this);
    addTapAction(developedByLabel, [self] {
        if (self)
            self->openMakerSite();
    });
}

void MoreVC::openMakerSite()
{
    const std::optional<QString> site = AppConfig::current().value(AppConfig::makerSiteUrl);
    if (!site)
        return;
    const QUrl url(*site, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return;
    if (UrlOpener::canOpen(url))
        UrlOpener::open(url);
}

void MoreVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    observeTableHeight(true);
}

void MoreVC::viewWillDisappear(bool animated)
{
    ViewControllerWithTitle::viewWillDisappear(animated);
    observeTableHeight(false);
}

// isObserving keeps the connection single: a second viewWillAppear() without a viewWillDisappear()
// between them would otherwise connect again, and each report would be handled twice.
void MoreVC::observeTableHeight(bool observe)
{
    if (!tableView)
        return;
    if (observe && !isObserving) {
        connect(tableView, &MenuTableView::contentSizeChanged, this, &MoreVC::contentSizeChanged);
        isObserving = true;
    } else if (!observe && isObserving) {
        disconnect(
            tableView, &MenuTableView::contentSizeChanged, this, &MoreVC::contentSizeChanged);
        isObserving = false;
    }
}

void MoreVC::contentSizeChanged(const QSize& size)
{
    // An empty table reports 0; it then keeps its last height instead of collapsing.
    if (size.height() <= 1)
        return;
    tableViewHeightConstraint = size.height();
    // Fixing the height adds or removes no rows, so it does not set off another report.
    tableView->setFixedHeight(size.height());
}

void MoreVC::didSelectItem(int row)
{
    if (row < 0 || row >= items.size())
        return;
    const MoreItemType item = items.at(row);
    switch (item) {
    case MoreItemType::emergency:
        Helper::callPhone(QStringLiteral("911"), this);
        return;
    case MoreItemType::language: {
        auto* popup = new LanguagePopupVC;
        popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
        popup->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
        present(popup, true);
        return;
    }
    default:
        Coordinator::routeMoreItem(item, navigationController());
        return;
    }
}
