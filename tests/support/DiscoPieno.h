// Runs part of a test on a full disk, with no privileges needed: in a child process that has a user and a mount
// namespace of its own, a folder is covered by a small memory disk, which is filled once the test's files are on it.
#pragma once

#include "tests/support/DiscoSolaLettura.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace DiscoPieno {

// The child's result when the system allows no such namespace: the test skips.
inline constexpr int NonDisponibile = DiscoSolaLettura::NonDisponibile;

// In a child process: covers `cartella` (which must exist) with an empty memory disk, runs `prepara` to put files
// on it, fills what is left of the disk with a file of its own and gives the result of `prova`. Nothing of it is seen
// outside the child. NonDisponibile when the system refuses the namespace or the disk, -1 when the child did not end
// normally.
inline int esegui(const QString& cartella, const std::function<bool()>& prepara, const std::function<int()>& prova) {
    const auto riempi = [](const QByteArray& dove) {
        const int fd = ::open((dove + "/.riempimento").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return 122;
        const QByteArray blocco(4096, 'x');
        while (::write(fd, blocco.constData(), std::size_t(blocco.size())) > 0) {
        }
        // Down to the last byte: a short write above leaves room for a smaller one.
        while (::write(fd, blocco.constData(), 1) > 0) {
        }
        const bool pieno = errno == ENOSPC;
        ::close(fd);
        return pieno ? 0 : 123;
    };
    return DiscoSolaLettura::dettaglio::suDiscoInMemoria(cartella, "size=1m,mode=0755", prepara, riempi, prova);
}

} // namespace DiscoPieno
