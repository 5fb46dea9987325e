// Caps the size of any file the test process writes, so that a write fails midway even for root.
#pragma once

#include "platform/core/AvvioProcesso.h"

#include <sys/resource.h>

class LimiteFile {
public:
    // Writes past `byte` fail (with EFBIG instead of the signal, as the program sets itself up) until the object
    // goes.
    explicit LimiteFile(rlim_t byte) {
        preparaProcesso();
        getrlimit(RLIMIT_FSIZE, &m_salvato);
        rlimit piccolo = m_salvato;
        piccolo.rlim_cur = byte;
        m_attivo = setrlimit(RLIMIT_FSIZE, &piccolo) == 0;
    }
    ~LimiteFile() { setrlimit(RLIMIT_FSIZE, &m_salvato); }
    LimiteFile(const LimiteFile&) = delete;
    LimiteFile& operator=(const LimiteFile&) = delete;

    bool attivo() const { return m_attivo; }

private:
    rlimit m_salvato{};
    bool m_attivo = false;
};
