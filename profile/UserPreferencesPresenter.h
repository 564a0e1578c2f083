#pragma once

#include "app/core/ScreenRef.h"
#include "profile/UserPreferencesPresenterProtocol.h"

#include <QObject>
#include <QVariantMap>

class PreferenceView;

// The eight trip preferences of the current user, edited as a copy and saved whole.
// The screen, held weakly, also owns the presenter.
class UserPreferencesPresenter : public QObject, public UserPreferencesPresenterProtocol {
    Q_OBJECT
public:
    explicit UserPreferencesPresenter(QObject* screen);

    QList<UserPreference> preferences;

    QList<UserPreference>& preferenceList() override { return preferences; }
    void configure(PreferenceTableViewCell* cell, int row) const override;
    void save() override;
    // The request body: each preference's request key with its state.
    QVariantMap parameters() const;

    static QString requestKey(UserPreferenceType type);

private:
    PreferenceView* liveView() const;
    ScreenRef<PreferenceView> view;
};
