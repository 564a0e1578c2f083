#pragma once

#include <QWidget>

// A card with a soft light-grey shadow, set up again after every layout (on the main
// queue, with the size of that moment). Its corner radius becomes 7 unless one is set.
class ShadowView : public QWidget {
    Q_OBJECT
public:
    explicit ShadowView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpShadow();
};
