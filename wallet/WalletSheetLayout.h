#pragma once

#include <QString>

class ChargeTypeCell;
class CustomButton;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces the wallet's main-coloured pages (charge types, charge, withdrawal types)
// are built from, top to bottom.
class WalletSheetLayout {
public:
    // Paints page in the main colour and gives it its column, sideMargin on the left
    // and right.
    static QVBoxLayout* column(QWidget* page, int sideMargin);
    // The round close button at the leading edge.
    static QPushButton* addCloseButton(QWidget* page, QVBoxLayout* column);
    // The page's title (a localization key) in white.
    static void addTitle(QWidget* page, QVBoxLayout* column, const QString& titleKey);
    // The white button at the bottom, titled with a localization key.
    static CustomButton* addSendButton(QWidget* page, QVBoxLayout* column, const QString& titleKey);
    // A row of a type list holding cell, at least 64 high plus the gap under it.
    static void addTypeRow(QListWidget* list, ChargeTypeCell* cell);
};
