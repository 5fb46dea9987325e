// Caps the size that files of this process may grow to, for tests of writes that fail part way.
#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, a write beyond the cap fails (EFBIG) instead of raising SIGXFSZ.
class LimiteFile {
public:
    explicit LimiteFile(rlim_t byte) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_prima);
        rlimit cap = m_prima;
        cap.rlim_cur = byte;
        m_attivo = setrlimit(RLIMIT_FSIZE, &cap) == 0;
    }
    ~LimiteFile() { setrlimit(RLIMIT_FSIZE, &m_prima); }
    LimiteFile(const LimiteFile&) = delete;
    LimiteFile& operator=(const LimiteFile&) = delete;

    bool attivo() const { return m_attivo; }

private:
    rlimit m_prima{};
    bool m_attivo = false;
};
