/*
 * Builds the tour-guide application form and carries the user's entries to the presenter. A tap on
 * a read-only field reaches fieldTapped through the event filter and opens a list picker or the
 * licence sheet; the chosen areas and languages live in the two TagsView containers, not in the
 * fields. send() gathers the form into a TourGuideValidationModel, and parameters that pass go to
 * submitWithLicence. Success comes back as applicationSent, which shows the done popup, and its
 * button closes the form. The licence travels separately, through setLicence, and must be set
 * before sending.
 */
#include "tourism/AddEditTourGuideVC.h"

#include "app/Coordinator.h"
#include "auth/TourGuideValidationModel.h"
#include "home/TagsView.h"
#include "net/SingletonFileManager.h"
#include "platform/Dispatch.h"
#include "platform/uikit/AlertAction.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/DocumentPicker.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NumberField.h"
#include "tourism/AreaPickerItem.h"
#include "tourism/ServiceTagsListVC.h"
#include "tourism/TermsView.h"
#include "tourism/core/AddEditTourGuidePresenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/TextViewWithPlaceholder.h"

#include <QBuffer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

AddEditTourGuideVC::AddEditTourGuideVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void AddEditTourGuideVC::viewDidLoad()
{
    // The base class sets itself up first; the layout below is then installed on view().
    ViewControllerWithTitle::viewDidLoad();
    auto* outer = new QVBoxLayout(view());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(view());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent, because setWidget further down hands the card to the scroll area,
    // which then owns it.
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("formCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps the white background on the card; a rule without a selector
    // would spread to its child widgets too.
    card->setStyleSheet(QStringLiteral("#formCard { background: white; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(6);
    const QString fieldStyle = QStringLiteral(
        "QLineEdit { background: #F7F7F7; border: 1px solid #E6E6E6; border-radius: 10px;"
        " padding: 0 10px; }");
    // This helper and the two after it append to the column as they create, so the order of the
    // calls below is the order on the screen. Each takes its QPointer member by reference and
    // fills it in.
    auto label = [&](QPointer<QLabel>& l, const char* key) {
        l = new QLabel(L(QString::fromLatin1(key)), card);
        l->setFont(AppFont::font(AppFont::Weight::medium, 15));
        column->addSpacing(6);
        column->addWidget(l);
    };
    auto field = [&](QPointer<QLineEdit>& f, const char* name, const char* hint) {
        f = new QLineEdit(card);
        f->setObjectName(QString::fromLatin1(name));
        f->setPlaceholderText(L(QString::fromLatin1(hint)));
        f->setFixedHeight(44);
        f->setStyleSheet(fieldStyle);
        column->addWidget(f);
    };
    auto textView = [&](QPointer<TextViewWithPlaceholder>& t, const char* name, const char* hint) {
        t = new TextViewWithPlaceholder(card);
        t->setObjectName(QString::fromLatin1(name));
        t->setPlaceholderText(L(QString::fromLatin1(hint)));
        t->setFixedHeight(90);
        column->addWidget(t);
    };
    label(expericenceLabel, "guide_expericence");
    field(expericenceTextField, "expericenceTextField", "guide_expericence_hint");
    label(hourCostLabel, "guide_hour_cost");
    field(hourCostTextField, "hourCostTextField", "guide_hour_cost_hint");
    label(bioLabel, "guide_bio");
    textView(bioTextView, "bioTextView", "guide_bio_hint");
    label(guideProgramLabel, "guide_program");
    textView(guideProgramTextView, "guideProgramTextView", "guide_program_hint");
    label(areasLabel, "guide_cities");
    field(areasTextField, "areasTextField", "guide_cities_hint");
    // The chips container sits directly under its field, which keeps showing its hint: choosing
    // areas or languages changes the chips and not the field's text.
    areasContainerView = new TagsView(card);
    column->addWidget(areasContainerView);
    label(languagesLabel, "guide_languages");
    field(languagesTextField, "languagesTextField", "guide_languages_hint");
    languagesContainerView = new TagsView(card);
    column->addWidget(languagesContainerView);
    label(guideLicenseLabel, "guide_licence");
    field(guideLicenseTextField, "guideLicenseTextField", "guide_licence_hint");
    column->addSpacing(8);
    termsView = new TermsView(card);
    column->addWidget(termsView);
    column->addSpacing(8);
    sendButton = new QPushButton(L(QStringLiteral("send")), card);
    sendButton->setObjectName(QStringLiteral("sendButton"));
    sendButton->setFixedHeight(50);
    sendButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    sendButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 12px; }")
                                  .arg(AppColors::main().name()));
    column->addWidget(sendButton);
    column->addStretch(1);
    scroll->setWidget(card);
    // The form meets the bar directly, with no strip of the bar's colour between.
    outer->addWidget(scroll, 1);

    for (QLineEdit* number : { expericenceTextField.data(), hourCostTextField.data() }) {
        // The hint shapes an on-screen keyboard; by itself it does not filter keys typed on a
        // hardware one.
        number->setInputMethodHints(Qt::ImhDigitsOnly);
        NumberField::install(number);
    }
    for (QLineEdit* tapOnly :
        { areasTextField.data(), languagesTextField.data(), guideLicenseTextField.data() }) {
        // Read-only and without focus, these fields act as buttons, and their taps are caught in
        // eventFilter. Another field of this kind needs an entry here, one in the filter's list
        // and a branch in fieldTapped.
        tapOnly->setReadOnly(true);
        tapOnly->setFocusPolicy(Qt::NoFocus);
        tapOnly->installEventFilter(this);
    }
    // Gives both containers their first height. The measuring is deferred, so it runs after the
    // rest of this method has finished.
    refreshHeight(true);
    refreshHeight(false);

    picker = new ImagePickerController(this);
    picker->sourceType = ImagePickerController::SourceType::photoLibrary;
    // From here on the picker reports its photo or a cancel to the two imagePickerController
    // methods below.
    picker->delegate = this;
    // Passed twice: first as the screen that receives loaders, errors and results, then as the
    // QObject parent that deletes the presenter along with the form.
    presenter = new AddEditTourGuidePresenter(this, this);
    QPointer<AddEditTourGuideVC> self(this);
    connect(termsView, &TermsView::termsTapped, this, [self] {
        if (self)
            self->openTerms();
    });
    connect(sendButton, &QPushButton::clicked, this, &AddEditTourGuideVC::send);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::main());
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);
}

bool AddEditTourGuideVC::eventFilter(QObject* watched, QEvent* event)
{
    // The tap acts on release, and returning true keeps that event from the line edit. Other
    // events, the press included, go on to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLineEdit* f :
            { areasTextField.data(), languagesTextField.data(), guideLicenseTextField.data() }) {
            if (watched == f) {
                fieldTapped(f);
                return true;
            }
        }
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

// The first tap on areas or languages finds an empty list and requests it, and the presenter then
// opens the picker through showAreasPicker or showLanguagesPicker. Later taps reuse the kept list
// without a request. After a failed load, or one that brought no entries, the list is still empty,
// so the next tap asks again.
void AddEditTourGuideVC::fieldTapped(QLineEdit* field)
{
    if (field == areasTextField) {
        if (!presenter->areas.isEmpty())
            showAreasPicker(presenter->areas);
        else
            presenter->loadPickerList(true);
    } else if (field == languagesTextField) {
        if (!presenter->languages.isEmpty())
            showLanguagesPicker(presenter->languages);
        else
            presenter->loadPickerList(false);
    } else if (field == guideLicenseTextField) {
        field->clearFocus();
        pickPdf();
    }
}

void AddEditTourGuideVC::showAreasPicker(const QList<AreaModel>& areas)
{
    showPicker(areas, true);
}

void AddEditTourGuideVC::showLanguagesPicker(const QList<AreaModel>& languages)
{
    showPicker(languages, false);
}

// Shared by both pickers: isArea selects the container that supplies the present choice, the
// picker's type and the container that receives the new choice.
void AddEditTourGuideVC::showPicker(const QList<AreaModel>& list, bool isArea)
{
    TagsView* tags = isArea ? areasContainerView : languagesContainerView;
    PickerConfig config;
    for (const AreaModel& area : list)
        config.items.append(AnyPickerItem(AreaPickerItem(area)));
    // The preselection is read from the chips, so a picker opened again starts from what the form
    // shows now.
    config.selectedItems = QList<AnyPickerItem>(tags->selectedSet.begin(), tags->selectedSet.end());
    config.selectionMode = PickerSelectionMode::multiple;
    config.type = isArea ? PickerType::area : PickerType::language;
    auto* popup = new ListPickerPopup;
    popup->config = config;
    QPointer<AddEditTourGuideVC> self(this);
    // The callback runs after this method has returned, so it holds a guarded pointer and looks
    // the container up again instead of keeping the local one.
    popup->onApplySelection = [self, isArea](const QList<AnyPickerItem>& chosen) {
        if (!self)
            return;
        TagsView* target = isArea ? self->areasContainerView : self->languagesContainerView;
        target->reloadSelection(chosen);
        // The height is measured after the new chips are in place; measured earlier it would fit
        // the old selection.
        self->refreshHeight(isArea);
    };
    popup->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    present(popup, true);
}

// Fits a chips container to its content. The height depends on the width, and the delay leaves the
// layout time to set that width first.
void AddEditTourGuideVC::refreshHeight(bool isArea)
{
    QPointer<AddEditTourGuideVC> self(this);
    Dispatch::mainAfter(100, this, [self, isArea] {
        if (!self)
            return;
        TagsView* tags = isArea ? self->areasContainerView : self->languagesContainerView;
        // A container with no width yet is measured as if it were 358 wide; one that is 300 wide
        // is measured at 300.
        const int height = tags->heightForWidth(tags->width() > 0 ? tags->width() : 358);
        (isArea ? self->areasViewHeight : self->languagesViewHeight) = height;
        tags->setFixedHeight(height);
        self->view()->updateGeometry();
    });
}

void AddEditTourGuideVC::preferredContentSizeDidChange(ViewController* child, const QSize& size)
{
    auto* grid = qobject_cast<ServiceTagsListVC*>(child);
    // Skips children that are not a tags grid and sizes that would leave less than 200 of the
    // view's height. In a view 800 high, a grid of 600 is accepted and one of 601 is ignored,
    // which keeps the earlier height.
    if (!grid || size.height() > view()->height() - 200)
        return;
    TagsView* tags = grid->isArea ? areasContainerView : languagesContainerView;
    (grid->isArea ? areasViewHeight : languagesViewHeight) = size.height() + 20;
    // The container gets 20 more than the grid asked for, so a grid of 120 is held at 140, the
    // same figure as stored above.
    tags->setFixedHeight(size.height() + 20);
}

// Offers a photo or a document as the licence. Both ways end in the same two steps: the name goes
// into the field, and the name with its URL goes to setLicence, where a later choice replaces the
// earlier one.
void AddEditTourGuideVC::pickPdf()
{
    auto* sheet = new AlertController(QString(), QString(), AlertController::Style::ActionSheet);
    QPointer<AddEditTourGuideVC> self(this);
    sheet->addAction(
        AlertAction(L(QStringLiteral("upload_image")), AlertAction::Style::Default, [self] {
            if (self)
                self->pickImage();
        }));
    sheet->addAction(
        AlertAction(L(QStringLiteral("upload_pdf")), AlertAction::Style::Default, [self] {
            if (!self)
                return;
            const QList<QUrl> chosen = DocumentPicker::pick(self, DocumentPicker::licenceFilters());
            // With nothing picked, the licence chosen before stays in the field and in the
            // presenter. When several files come back, the first one counts.
            if (chosen.isEmpty())
                return;
            const QString name = chosen.first().fileName();
            self->guideLicenseTextField->setText(name);
            self->presenter->setLicence(name, chosen.first());
        }));
    sheet->addAction(AlertAction(L(QStringLiteral("cancel")), AlertAction::Style::Cancel));
    present(sheet, true);
}

void AddEditTourGuideVC::pickImage()
{
    picker->present(this);
}

void AddEditTourGuideVC::imagePickerControllerDidFinishPicking(
    ImagePickerController* controller, const ImagePickerMediaInfo& info)
{
    const QImage image = info.originalImage;
    QByteArray data;
    // A null image leaves data empty, which skips the storing below and goes straight to closing
    // the picker.
    if (!image.isNull()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPEG", 100)) {
            // A failed JPEG save may have left some bytes behind, so the array is emptied and the
            // buffer rewound before PNG is tried from the start.
            data.clear();
            buffer.seek(0);
            image.save(&buffer, "PNG");
        }
    }
    // A photo that cannot be encoded or stored leaves the licence as it was.
    if (!data.isEmpty()) {
        // One fixed name serves as the field's text, the name given to saveFile and the file name
        // sent with the upload, whichever of the two formats was written.
        const QString name = QStringLiteral("license");
        if (const std::optional<QUrl> stored
            = SingletonFileManager::shared().saveFile(data, name, DirectoryType::tempDirectory)) {
            // The field changes only once the file is stored, so the name shown and the URL held
            // by the presenter belong to the same licence.
            guideLicenseTextField->setText(name);
            presenter->setLicence(name, *stored);
        }
    }
    // Reached on success and failure alike, so the picker closes even when the photo was not taken
    // over.
    controller->dismiss();
}

void AddEditTourGuideVC::imagePickerControllerDidCancel(ImagePickerController* controller)
{
    controller->dismiss();
}

void AddEditTourGuideVC::openTerms()
{
    Coordinator::openTerms(TermsType::tour_guide, navigationController());
}

void AddEditTourGuideVC::send()
{
    // Copies a container's selected set into the list form that the model takes.
    auto chosen = [](TagsView* tags) {
        return QList<AnyPickerItem>(tags->selectedSet.begin(), tags->selectedSet.end());
    };
    TourGuideValidationModel model;
    model.areas = chosen(areasContainerView);
    model.languages = chosen(languagesContainerView);
    model.expericenceInString = expericenceTextField->text();
    model.bio = bioTextView->toPlainText();
    model.hourCostInString = hourCostTextField->text();
    model.tripProgram = guideProgramTextView->toPlainText();
    // Without the terms ticked, sending stops before validation and the terms open instead. The
    // user has to tick the box and press send again.
    if (!termsView->termsRadioBox->on()) {
        openTerms();
        return;
    }
    // The licence is not handed to the model, so a form that passes validation can still be turned
    // back by submitWithLicence with the licence hint.
    model.validate(
        [this](const TourGuideValidationModel::Parameters& params) {
            presenter->submitWithLicence(params);
        },
        [this](const MyValidationError& error) { showErrorWithMessage(error.message()); });
}

void AddEditTourGuideVC::applicationSent()
{
    Coordinator::showDonePopup(DoneTypes::tour_guide_Register_done, this);
}

void AddEditTourGuideVC::didTapDoneButton(DoneTypes type)
{
    Q_UNUSED(type)
    QPointer<NavigationController> nav = navigationController();
    QPointer<AddEditTourGuideVC> self(this);
    // The form is popped only when the popup has gone, so the two transitions do not overlap. Both
    // pointers are guarded because either object may be deleted while the dismissal runs.
    dismiss(true, [nav, self] {
        if (nav && self)
            nav->popViewController(true);
    });
}
