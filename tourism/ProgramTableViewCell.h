#pragma once

#include "ui/BaseTableViewCellWithIdentifier.h"

#include <QPointer>

class ImageView;
class QLabel;

// One programme row: picture, name, the fixed description and the starting price.
class ProgramTableViewCell : public BaseTableViewCellWithIdentifier {
    Q_OBJECT
public:
    // Every row shows this text, in both languages.
    static inline const QString fixedDescription = QStringLiteral(
        "A tourism program designed to explore cultural landmarks, natural attractions, and "
        "local traditions, offering unforgettable travel experiences.");

    explicit ProgramTableViewCell(QWidget* parent = nullptr);

    QPointer<ImageView> areaImageView;
    QPointer<QLabel> programNameLabel;
    QPointer<QLabel> programDescLabel;
    QPointer<QLabel> priceLabel;

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Draws the description's two lines, the second ending in "…" when the text runs on.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
