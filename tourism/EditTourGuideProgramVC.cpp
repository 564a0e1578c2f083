/*
 * Shows an area's programme text in a card over a dimmed background and sends the edited text to
 * the server. save() checks the entry and the text, then starts the request; only a reply of true
 * leads on to saved(). There the text goes into the shared entry and the stored user before the
 * presenter's closure runs. A failed request leaves the editor and its text as they were.
 */
#include "tourism/EditTourGuideProgramVC.h"

#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TextViewWithEdgeInsets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// A null entry is replaced by a new one, so the other methods can dereference program unchecked. A
// given entry is shared, not copied.
EditTourGuideProgramVC::EditTourGuideProgramVC(std::shared_ptr<TourismExpertAreasData> entry)
    : PopupScreen(true)
    , program(entry ? std::move(entry) : std::make_shared<TourismExpertAreasData>())
{
    // Takes the keys while shown, so that Escape reaches it before the screen below.
    setFocusPolicy(Qt::ClickFocus);
}

void EditTourGuideProgramVC::viewDidLoad()
{
    PopupScreen::viewDidLoad();
    view()->setAutoFillBackground(true);
    QPalette palette = view()->palette();
    // Black at alpha 110 of 255, about 43 percent, makes the dimming.
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 110));
    view()->setPalette(palette);
    auto* outer = new QVBoxLayout(view());
    outer->setContentsMargins(16, 120, 16, 120);
    auto* card = new QWidget(view());
    card->setObjectName(QStringLiteral("editorCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#editorCard { background: white; border-radius: 16px; }"));
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The app's text view, grey on the white card, so that it reads as a field.
    auto* field = new TextViewWithEdgeInsets(card);
    // Set through the derived pointer, because textView keeps the field as a plain QTextEdit.
    field->setColor(AppColors::background());
    textView = field;
    textView->setObjectName(QStringLiteral("textView"));
    textView->setFont(AppFont::font(AppFont::Weight::regular, 15));
    // Pasted formatting is dropped, in line with save(), which reads plain text only.
    textView->setAcceptRichText(false);
    textView->setAccessibleName(L(QStringLiteral("guide_program")));
    column->addWidget(textView, 1);
    doneButton = new QPushButton(card);
    doneButton->setObjectName(QStringLiteral("doneButton"));
    doneButton->setFixedHeight(48);
    doneButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    doneButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 12px; }")
                                  .arg(AppColors::main().name()));
    column->addWidget(doneButton);
    connect(doneButton, &QPushButton::clicked, this, &EditTourGuideProgramVC::save);

    textView->setPlainText(program->tourismProgram.value_or(QString()));
    doneButton->setText(L(QStringLiteral("save_button")));
}

void EditTourGuideProgramVC::viewDidAppear(bool animated)
{
    PopupScreen::viewDidAppear(animated);
    QWidget* focused = QApplication::focusWidget();
    // Focus is taken only when it is nowhere or outside this popup; a child that already has it,
    // such as the text view, keeps it.
    if (!focused || (focused != this && !isAncestorOf(focused)))
        setFocus(Qt::PopupFocusReason);
}

void EditTourGuideProgramVC::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Returning without the base call leaves the event accepted, so Escape does not travel on
        // to a parent.
        close();
        return;
    }
    PopupScreen::keyPressEvent(event);
}

void EditTourGuideProgramVC::save()
{
    const QString text = textView->toPlainText();
    if (!program->id)
        return;
    // Trimming serves the test alone: a text of spaces and line breaks is refused, while " Day 1 "
    // is sent with its spaces.
    if (text.trimmed().isEmpty()) {
        showErrorWithMessage(L(QStringLiteral("guide_program_empty")));
        return;
    }
    showLoader();
    const Parameters params { { QStringLiteral("Id"), *program->id },
        { QStringLiteral("TourismProgram"), text } };
    requestModel<bool>(
        TourRoutes::UpdateTourismExpertAreaPrograms(params), this,
        [this, text](const AnyModel& reply) {
            // Both callbacks take the loader down first, since each ends the one request that
            // save() showed it for.
            dismissLoader();
            // An unreadable reply gives an empty optional, which differs from true just as false
            // does, so both count as not completed.
            if (reply.as<bool>() != std::optional<bool>(true)) {
                showErrorWithMessage(
                    CustomAPIError(CustomAPIError::operationNotCompleted).message());
                return;
            }
            saved(text);
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showErrorWithMessage(error.message());
        });
}

void EditTourGuideProgramVC::saved(const QString& text)
{
    // save() returns early without an id, so one is present here.
    const qint64 id = *program->id;
    program->tourismProgram = text;
    // The stored user keeps the new text, so it outlasts the app.
    AppUser::shared().updateUserData([id, text](UserModel& user) {
        if (!user.tourismExpertProfile || !user.tourismExpertProfile->tourismExpertAreasData)
            return;
        // There is no break: each entry with this id gets the text, and null entries are passed
        // over.
        for (const auto& entry : *user.tourismExpertProfile->tourismExpertAreasData) {
            if (entry && entry->id == id)
                entry->tourismProgram = text;
        }
    });
    // Runs last, so the closure already finds the new text in both places; what happens to the
    // popup next is left to it.
    if (handlingClosure)
        handlingClosure();
}
