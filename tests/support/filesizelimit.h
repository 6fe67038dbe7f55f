#pragma once
// A full disk, as one process meets it.

#include <csignal>
#include <sys/resource.h>

namespace gravon::test {

// While it lives, no file this process writes grows past `bytes`, as on a disk that is
// full: the write that would go past fails (a file too large), and the signal that would
// end the process for it is ignored. Nothing else may write meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return set_; }

private:
    rlimit before_{};
    void (*handler_)(int) = nullptr;
    bool set_ = false;
};

}  // namespace gravon::test
