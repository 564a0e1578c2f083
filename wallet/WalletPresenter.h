#pragma once

#include "app/core/ScreenRef.h"
#include "wallet/core/Transaction.h"
#include "wallet/core/WalletModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class WalletPresenterDelegate;

// The wallet's paged movements and its balance, from the transactions route.
class WalletPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int pageLength = 30;

    // delegate is held weakly: a QObject that is a WalletPresenterDelegate.
    explicit WalletPresenter(QObject* delegate, QObject* parent = nullptr);

    int page = 0; // the next page to ask for
    int pageSize = 0; // rows expected so far
    std::optional<WalletModel> wallet; // the last first-page reply
    bool noDataToLoad = false;
    bool isLoadMore = false; // a request is in flight
    QList<Transaction> listItems;

    // Starts again at page 0 with an empty list. A page request still in flight is
    // dropped: its reply would add stale rows and leave a stale balance.
    void refresh();
    void getTransactions(int page);
    void showBalance();

    // The paging triggers of the list.
    void willDisplayRow(int row);
    void didScrollToEnd();

private:
    WalletPresenterDelegate* screen() const;
    ScreenRef<WalletPresenterDelegate> delegate;
    QPointer<QObject> request; // the context of the request in flight
};
