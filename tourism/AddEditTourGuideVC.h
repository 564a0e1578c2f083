/*
 * Declares the tour-guide form, a view controller that also serves as delegate of its presenter,
 * its image picker and the done popup. The widgets are held in QPointer members, which do not own
 * them and turn null when Qt deletes them. The presenter and picker are plain pointers that stay
 * null until viewDidLoad, so sending or tapping a field depends on the view having loaded.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "platform/uikit/ImagePickerController.h"
#include "tourism/core/AddEditTourGuidePresenterDelegate.h"
#include "ui/DonePopupVCDelegate.h"

#include <QPointer>
#include <QSize>

class AddEditTourGuidePresenter;
class QLabel;
class QLineEdit;
class QPushButton;
class TagsView;
class TermsView;
class TextViewWithPlaceholder;

// The tour-guide application form.
class AddEditTourGuideVC : public ViewControllerWithTitle,
                           public DonePopupVCDelegate,
                           public AddEditTourGuidePresenterDelegate,
                           public ImagePickerControllerDelegate {
    Q_OBJECT
public:
    AddEditTourGuideVC(const QString& titleKey, const QColor& statusColor);

    QPointer<QLabel> expericenceLabel;
    QPointer<QLineEdit> expericenceTextField;
    QPointer<QLabel> hourCostLabel;
    QPointer<QLineEdit> hourCostTextField;
    QPointer<QLabel> bioLabel;
    QPointer<TextViewWithPlaceholder> bioTextView;
    QPointer<QLabel> guideProgramLabel;
    QPointer<TextViewWithPlaceholder> guideProgramTextView;
    QPointer<QPushButton> sendButton;
    QPointer<QLabel> guideLicenseLabel;
    // Shows just the name of the chosen licence; the presenter keeps the URL that is read on
    // sending.
    QPointer<QLineEdit> guideLicenseTextField;
    QPointer<QLabel> areasLabel;
    QPointer<QLineEdit> areasTextField;
    // Its selectedSet is the record of the chosen areas: send() reads it and the picker is
    // preselected from it.
    QPointer<TagsView> areasContainerView;
    QPointer<QLabel> languagesLabel;
    QPointer<QLineEdit> languagesTextField;
    QPointer<TagsView> languagesContainerView;
    QPointer<TermsView> termsView;
    AddEditTourGuidePresenter* presenter = nullptr;
    ImagePickerController* picker = nullptr;
    // The heights the chips containers are held to.
    int areasViewHeight = 0;
    // Like areasViewHeight, written together with the container's fixed height, so a change to one
    // must be made to the other.
    int languagesViewHeight = 0;

    void send();
    void pickImage();
    void pickPdf();
    // Opens from a tap on the terms, and from send() while the box is not ticked.
    void openTerms();
    // What a tap on the areas, languages or licence field does (they never edit).
    void fieldTapped(QLineEdit* field);
    // A child tags grid asked for a new size.
    void preferredContentSizeDidChange(ViewController* child, const QSize& size);
    // Returns at once; the container, areas for true and languages for false, is resized a little
    // later.
    void refreshHeight(bool isArea);

    // AddEditTourGuidePresenterDelegate
    void showAreasPicker(const QList<AreaModel>& areas) override;
    void showLanguagesPicker(const QList<AreaModel>& languages) override;
    void applicationSent() override;
    void didTapDoneButton(DoneTypes type) override;
    // ImagePickerControllerDelegate
    void imagePickerControllerDidFinishPicking(
        ImagePickerController* controller, const ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(ImagePickerController* controller) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicker(const QList<AreaModel>& list, bool isArea);
};
