#pragma once

#include <QColor>
#include <QString>

class CustomButton;
class CustomTextFieldView;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The building blocks the account screens share: a scrolling form column, titles,
// field headers, links and the main button.
namespace AuthViews {

// A scrolling column filling root; returns the column's layout.
QVBoxLayout* formColumn(QWidget* root, const QString& objectName);
QLabel* titleLabel(const QString& objectName, QWidget* parent);
QLabel* subtitleLabel(const QString& objectName, QWidget* parent);
QLabel* fieldHeader(const QString& objectName, QWidget* parent);
// A centred label whose text has the first occurrence of highlight in the brand
// colour; a tap runs what TapAction gives it.
QLabel* linkLabel(const QString& objectName, const QString& text, const QString& highlight,
    qreal size, QWidget* parent);
void setLinkText(QLabel* label, const QString& text, const QString& highlight, qreal size);
CustomButton* mainButton(const QString& objectName, const QString& title, QWidget* parent);
CustomTextFieldView* passwordField(
    const QString& objectName, const QString& placeholder, QWidget* parent);
void paintBackground(QWidget* root, const QColor& colour);

} // namespace AuthViews
