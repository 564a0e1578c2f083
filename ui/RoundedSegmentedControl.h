#pragma once

#include "ui/CustomSegmentedControlDelegate.h"
#include "ui/SectionType.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

// A pill-shaped tab strip: one equally wide button per section type and a coloured
// selector behind the selected one, sliding in 0.3 s on a change. Taps tell the
// delegate; setIndex() selects from the program without telling it.
class RoundedSegmentedControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int selectorX READ selectorX WRITE setSelectorX)
public:
    static constexpr int selectorMs = 300;

    explicit RoundedSegmentedControl(QWidget* parent = nullptr);

    QStringList buttonTitles;
    QList<QPushButton*> buttons() const { return buttonList; }
    QWidget* selectorView() const { return selector; }
    QWidget* stackView() const { return stack; }
    int selectedSegmentIndex() const { return selected; }
    // Held weakly.
    QPointer<QObject> delegate;
    CustomSegmentedControlDelegate* segmentDelegate() const
    {
        return dynamic_cast<CustomSegmentedControlDelegate*>(delegate.data());
    }

    QColor textColor() const { return text; }
    void setTextColor(const QColor& colour);
    QColor selectorColor() const { return selectorFill; }
    void setSelectorColor(const QColor& colour);
    QColor selectorTextColor() const { return selectorText; }
    void setSelectorTextColor(const QColor& colour);
    QString titles() const { return titleText; }
    void setTitles(const QString& titles);
    QColor backgroundColorForControl() const { return background; }
    void setBackgroundColorForControl(const QColor& colour);
    double padding() const { return inset; }
    void setPadding(double value);
    // Assigning does not rebuild: the host calls updateView().
    QList<SectionType> sectionTypes;

    void updateView();
    void buttonTapped(QPushButton* button);
    void moveSelector(QPushButton* button);
    void setIndex(int index);

    // The title colour a button was given.
    static QColor titleColor(const QPushButton* button);

    int selectorX() const;
    void setSelectorX(int x);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void commonInit();
    void setTitleStyle(QPushButton* button, const QColor& colour);
    void animateSelector(QPushButton* button);
    void placeSelector();
    void setTitleFont(QPushButton* button, const QFont& font);
    void fitTitles();

    QList<QPushButton*> buttonList;
    QPointer<QWidget> selector;
    QPointer<QWidget> stack;
    int selected = 0;
    // The button the selector's leading edge is tied to, and the one setting its width.
    QPointer<QPushButton> selectorLeading;
    QPointer<QPushButton> selectorWidth;
    int cornerRadius = 0;
    QColor text = Qt::black;
    QColor selectorFill;
    QColor selectorText = Qt::white;
    QString titleText;
    QColor background = Qt::white;
    double inset = 12;
    bool animating = false;
};
