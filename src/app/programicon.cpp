#include "app/programicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <vector>

namespace gravon {

namespace {

// An icon drawn from one square picture per size, each read only when a size near it is
// first asked for: Qt's own engine reads every file as it is added, which at start cost
// more than the rest of the main window's building.
class SizedPicturesEngine : public QIconEngine {
public:
    struct Picture {
        int size;
        QString file;
        QPixmap read;  // null until first asked for
    };

    explicit SizedPicturesEngine(std::vector<Picture> pictures) : pictures_(std::move(pictures)) {
        std::sort(pictures_.begin(), pictures_.end(), [](const Picture& a, const Picture& b) { return a.size < b.size; });
    }

    QIconEngine* clone() const override { return new SizedPicturesEngine(*this); }
    QString key() const override { return QStringLiteral("SizedPicturesEngine"); }
    bool isNull() override { return pictures_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Picture& p : pictures_) sizes.append(QSize(p.size, p.size));
        return sizes;
    }

    // The picture fitted into `size`, never enlarged beyond the largest there is.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Picture* p = closest(size);
        if (!p) return {};
        const QSize own(p->size, p->size);
        return own.width() <= size.width() && own.height() <= size.height() ? own : own.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Picture* p = closest(size);
        if (!p) return {};
        if (p->read.isNull()) p->read = QPixmap(p->file);
        QPixmap shown = p->read;
        const QSize fitted = actualSize(size, mode, state);
        if (!shown.isNull() && shown.size() != fitted)
            shown = shown.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                shown = app->style()->generatedIconPixmap(mode, shown, &option);
            }
        }
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        const QSize logical = shown.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2,
                                                          (rect.height() - logical.height()) / 2),
                                  logical),
                            shown);
    }

private:
    // The smallest picture at least as large as `size`, else the largest.
    Picture* closest(const QSize& size) {
        if (pictures_.empty()) return nullptr;
        const int wanted = std::max(size.width(), size.height());
        for (Picture& p : pictures_)
            if (p.size >= wanted) return &p;
        return &pictures_.back();
    }

    std::vector<Picture> pictures_;
};

}  // namespace

QIcon ProgramIcon() {
    std::vector<SizedPicturesEngine::Picture> pictures;
    for (int size : {GRAVON_ICON_SIZES})
        pictures.push_back({size, QStringLiteral(":/icons/gravon2014-%1.png").arg(size), {}});
    return QIcon(new SizedPicturesEngine(std::move(pictures)));
}

}  // namespace gravon
