#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ImageView;
class QHBoxLayout;
class QLabel;

// The captain's availability switch: a knob image and a state label in a rounded
// capsule, brand blue when available and grey when not, the knob at the start when
// available and at the end when not. A tap only asks the host (onTap with the opposite
// state); the host sets isAvailable and calls updateAppearance.
class SwitchView : public QWidget {
    Q_OBJECT
public:
    explicit SwitchView(QWidget* parent = nullptr);

    QPointer<ImageView> imageView;
    QPointer<QLabel> label;
    QPointer<QWidget> contentView;
    // The capsule's row; the capsule is its parent widget.
    QHBoxLayout* stackView = nullptr;
    QPointer<QWidget> capsule;

    bool isAvailable = false;
    std::function<void(bool)> onTap;

    void updateAppearance();
    void viewTapped();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
