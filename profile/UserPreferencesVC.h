/*
 * Declares the preferences screen, which is both the view its presenter reports to and the
 * delegate its cells report to.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "profile/PreferenceTableViewCellDelegate.h"
#include "profile/PreferenceView.h"

#include <QList>
#include <QPointer>
#include <memory>

class CustomButton;
class QListWidget;
class UserPreferencesPresenter;

// The eight trip preferences with a switch each; saving sends all eight and closes.
class UserPreferencesVC : public ViewControllerWithTitle,
                          public PreferenceView,
                          public PreferenceTableViewCellDelegate {
    Q_OBJECT
public:
    UserPreferencesVC(const QString& title, const QColor& statusColor);

    // These pointers are null until viewDidLoad has run, and turn null again if Qt deletes the
    // object, so check them before use.
    QPointer<QListWidget> tableView;
    QPointer<CustomButton> saveButton;
    QPointer<UserPreferencesPresenter> presenter;

    PreferenceTableViewCell* cellAt(int row) const;
    void updatePreference();

    void preferenceCell(PreferenceTableViewCell* cell, bool didChange) override;
    void didUpdatePreferences() override;

protected:
    void viewDidLoad() override;
};
