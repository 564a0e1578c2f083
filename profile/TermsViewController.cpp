/*
 * Shows one legal or informational text, chosen by type, in a read-only field. Loading first asks
 * for a text already at hand and sends a request when that text is empty. A reply is put into the
 * shared constants, and the field is then filled by looking the text up again, so stored and
 * fetched texts take the same route.
 */
#include "profile/TermsViewController.h"

#include "app/core/AppConstants.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/Dispatch.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TermsViewController::TermsViewController(TermsType type, const QColor& statusColor)
    : BaseVC(statusColor)
    , kind(type)
{
    // Replaces the colour passed to the base class, so the caller's status colour does not last
    // past construction.
    setStatusColor(AppColors::main());
    setTitle(L(TermsTypes::title(type)));
}

void TermsViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::main());
    view()->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    termsConditionsTextView = new QPlainTextEdit(this);
    termsConditionsTextView->setObjectName(QStringLiteral("termsText"));
    termsConditionsTextView->setReadOnly(true);
    termsConditionsTextView->setFrameShape(QFrame::NoFrame);
    termsConditionsTextView->setFont(AppFont::font(AppFont::Weight::regular, 16));
    termsConditionsTextView->setStyleSheet(
        QStringLiteral("#termsText { background: white; border-radius: 16px; padding: 12px; }"));
    layout->addWidget(termsConditionsTextView);

    const QString text = TermsTypes::text(kind);
    if (!text.isEmpty())
        termsConditionsTextView->setPlainText(text);
    else
        getText();
    setTitle(L(TermsTypes::title(kind)));
}

void TermsViewController::showStoredText()
{
    if (termsConditionsTextView)
        termsConditionsTextView->setPlainText(TermsTypes::text(kind));
}

// Picks the request by type: the about text has its own list, and the remaining types share the
// terms list. Both branches use the same failure handler.
void TermsViewController::getText()
{
    showLoader();
    auto failure = [this](const CustomAPIError& error) {
        dismissLoader();
        showErrorWithMessage(error.message());
    };
    if (kind == TermsType::about) {
        requestModel<QList<AboutApplications>>(
            MetaDataRoutes::AboutApplication(), this,
            [this](const AnyModel& model) {
                dismissLoader();
                const auto list = model.as<QList<AboutApplications>>();
                // An unreadable reply leaves the stored list and the field as they were.
                if (!list)
                    return;
                // The list must be stored before the field is refreshed, because showStoredText
                // receives no text and looks it up by type.
                AppConstants::shared().aboutApp = *list;
                Dispatch::main([this] { showStoredText(); }, this);
            },
            failure);
        return;
    }
    requestModel<QList<TermAndConditions>>(
        MetaDataRoutes::getTermAndConditions(), this,
        [this](const AnyModel& model) {
            dismissLoader();
            const auto list = model.as<QList<TermAndConditions>>();
            if (!list)
                return;
            AppConstants::shared().terms = *list;
            Dispatch::main([this] { showStoredText(); }, this);
        },
        failure);
}
