#pragma once
// A limit on the size of every file the test process writes (RLIMIT_FSIZE), so a write past it
// fails as a write to a full disk does, even for root: EFBIG, "File too large". SIGXFSZ is
// ignored while the limit is set; the limit is lifted again at the latest when this goes.
#include <signal.h>
#include <sys/resource.h>

namespace velmora::test {

class FileSizeLimit {
public:
    FileSizeLimit() { ::getrlimit(RLIMIT_FSIZE, &original_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { Lift(); }

    void Set(rlim_t bytes) {
        if (!set_) previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = original_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        set_ = true;
    }
    void Lift() {
        if (!set_) return;
        ::setrlimit(RLIMIT_FSIZE, &original_);
        ::signal(SIGXFSZ, previousSignal_);
        set_ = false;
    }

private:
    rlimit original_{};
    sighandler_t previousSignal_ = SIG_DFL;
    bool set_ = false;
};

}  // namespace velmora::test
