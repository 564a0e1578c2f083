#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <optional>

// An icon read from its file on first use. A QIcon made from an SVG file loads the
// SVG icon plugin at once; icons that start-up only stores for later screens would
// pay that before the first frame.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(const QString& file);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override { return file.isEmpty(); }

private:
    QIcon& loaded();

    QString file;
    std::optional<QIcon> icon;
};
