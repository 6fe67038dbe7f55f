#pragma once
// A guard for the lost-focus handling of the boxes: a signal emission runs once at a
// time, so that a handler that shows a message box (and so moves the focus) cannot enter
// itself again.

namespace gravon {

// Held over a signal emission: entered() is false when the flag was already up, and the
// caller then does nothing.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~ReentryGuard() {
        if (entered_) flag_ = false;
    }
    bool entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

}  // namespace gravon
