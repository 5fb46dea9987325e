// Runs part of a test on a read-only disk, with no privileges needed: in a child process that has a user and a
// mount namespace of its own, a folder is covered by a small memory disk that is then made read-only.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace DiscoSolaLettura {

// The child's result when the system allows no such namespace: the test skips.
inline constexpr int NonDisponibile = 125;

namespace dettaglio {
inline bool scrivi(const char* file, const QByteArray& testo) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, testo.constData(), size_t(testo.size())) == testo.size();
    ::close(fd);
    return ok;
}

// A namespace where the process may mount: as an ordinary user, a user namespace of its own in which it stays the
// same user; root may also do without one, where user namespaces are turned off.
inline bool spazioProprio() {
    const QByteArray utente = QByteArray::number(geteuid());
    const QByteArray gruppo = QByteArray::number(getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0)
        return scrivi("/proc/self/setgroups", "deny") && scrivi("/proc/self/uid_map", utente + ' ' + utente + " 1") &&
               scrivi("/proc/self/gid_map", gruppo + ' ' + gruppo + " 1");
    return geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0;
}

// In a child process: covers `cartella` (which must exist) with an empty memory disk mounted with `opzioni`, runs
// `prepara` to put files on it, then `trasforma` to make the disk what the test needs (0, or the child's result when
// it cannot), and gives the result of `prova`. Nothing of it is seen outside the child. NonDisponibile when the
// system refuses the namespace or the disk, 121 when `prepara` fails, -1 when the child did not end normally.
inline int suDiscoInMemoria(const QString& cartella, const char* opzioni, const std::function<bool()>& prepara,
                            const std::function<int(const QByteArray& dove)>& trasforma,
                            const std::function<int()>& prova) {
    const pid_t figlio = fork();
    if (figlio < 0)
        return -1;
    if (figlio == 0) {
        const QByteArray dove = QFile::encodeName(cartella);
        if (!spazioProprio() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("varnello", dove.constData(), "tmpfs", 0, opzioni) != 0)
            _exit(NonDisponibile);
        if (!prepara())
            _exit(121);
        if (const int fallito = trasforma(dove))
            _exit(fallito);
        _exit(prova());
    }
    int stato = 0;
    if (waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato))
        return -1;
    return WEXITSTATUS(stato);
}
} // namespace dettaglio

// In a child process: covers `cartella` (which must exist) with an empty memory disk, runs `prepara` to put files
// on it, makes the disk read-only and gives the result of `prova`. Nothing of it is seen outside the child.
// NonDisponibile when the system refuses the namespace or the disk, -1 when the child did not end normally.
inline int esegui(const QString& cartella, const std::function<bool()>& prepara, const std::function<int()>& prova) {
    return dettaglio::suDiscoInMemoria(
        cartella, "size=4m,mode=0755", prepara,
        [](const QByteArray& dove) {
            return ::mount(nullptr, dove.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0 ? 0
                                                                                                     : NonDisponibile;
        },
        prova);
}

} // namespace DiscoSolaLettura
