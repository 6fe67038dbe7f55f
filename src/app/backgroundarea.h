#pragma once
// The area behind the main window's child windows: light grey with the background picture
// scaled to fit and centred. The picture is decoded on a thread of its own while the rest
// of the main window is built, and taken when it is first needed. A missing or unreadable
// picture leaves the plain grey.

#include <QImage>
#include <QMdiArea>
#include <QString>
#include <future>

namespace gravon {

class BackgroundArea : public QMdiArea {
public:
    // Starts decoding the picture file at once.
    BackgroundArea(const QString& pictureFile, QWidget* parent);
    ~BackgroundArea() override;

    // The decoded picture (null when there is none); waits for the decoding if need be.
    const QImage& picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::future<QImage> decoding_;
    QImage picture_;
};

}  // namespace gravon
