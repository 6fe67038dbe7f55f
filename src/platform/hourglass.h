#pragma once
// The hourglass pointer: over the whole screen, or over one window, for as long as the
// object lives.

class QWidget;

namespace gravon {

class ScreenHourglass {
public:
    ScreenHourglass();
    ~ScreenHourglass();
    ScreenHourglass(const ScreenHourglass&) = delete;
    ScreenHourglass& operator=(const ScreenHourglass&) = delete;
};

class WindowHourglass {
public:
    explicit WindowHourglass(QWidget* window);
    ~WindowHourglass();
    WindowHourglass(const WindowHourglass&) = delete;
    WindowHourglass& operator=(const WindowHourglass&) = delete;

private:
    QWidget* window_;
};

}  // namespace gravon
