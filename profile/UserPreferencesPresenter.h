#pragma once

#include "profile/UserPreferencesPresenterProtocol.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class PreferenceView;

// The eight trip preferences of the current user, edited as a copy and saved whole.
// viewObject is the screen as a QObject, held weakly.
class UserPreferencesPresenter : public QObject, public UserPreferencesPresenterProtocol {
    Q_OBJECT
public:
    UserPreferencesPresenter(PreferenceView* view, QObject* viewObject);

    QList<UserPreference> preferences;

    QList<UserPreference>& preferenceList() override { return preferences; }
    void configure(PreferenceTableViewCell* cell, int row) const override;
    void save() override;
    // The request body: each preference's request key with its state.
    QVariantMap parameters() const;

    static QString requestKey(UserPreferenceType type);

private:
    PreferenceView* liveView() const;
    PreferenceView* view;
    QPointer<QObject> viewObject;
};
