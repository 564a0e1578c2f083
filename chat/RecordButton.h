#pragma once

#include <QPointer>
#include <QPushButton>
#include <QTransform>
#include <optional>

class RecordView;
class iGesutreRecognizer;

// The hold-to-record microphone: press and hold records, a drag to the left cancels,
// the release finishes; Escape or a lost grab cancels as the system would. The touch
// recogniser is the only path, so a press starts and ends once.
class RecordButton : public QPushButton {
    Q_OBJECT
public:
    explicit RecordButton(QWidget* parent = nullptr);

    void setRecordView(RecordView* view) { recordView = view; }
    RecordView* getRecordView() const { return recordView; }
    // Enables or disables both recognisers.
    void setListenForRecord(bool listen);
    std::optional<bool> listenForRecord() const { return listening; }

    // The pressed look: scale about the centre and a horizontal shift (in the scaled
    // units, as a transform of the button).
    void setButtonTransform(const QTransform& transform);
    QTransform buttonTransform() const { return current; }
    const QTransform& mTransform() const { return restTransform; }

    void handleUpAndDown(iGesutreRecognizer* recognizer);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<RecordView> recordView;
    QTransform restTransform;
    QTransform current;
    iGesutreRecognizer* touchDownAndUpGesture = nullptr;
    std::optional<bool> listening;
    bool held = false;
    qreal pressX = 0;
};
