// Runs part of a test as an ordinary user, so that file permissions count even when the tests run as root.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SenzaPrivilegi {

// The user such a part runs as when the tests run as root.
inline constexpr uid_t Nessuno = 65534;

// Who must own the files such a part works on: nobody under root, the tests' own user otherwise.
inline uid_t utente() {
    return geteuid() == 0 ? Nessuno : geteuid();
}

// Gives path to utente(), with the given mode.
inline bool affida(const QString& path, mode_t modo) {
    const QByteArray p = QFile::encodeName(path);
    return ::chown(p.constData(), utente(), utente() == Nessuno ? Nessuno : getegid()) == 0 &&
           ::chmod(p.constData(), modo) == 0;
}

// Makes this process an ordinary user for good: under root it gives up root's rights, otherwise it already is one.
// Meant for a child process of a test; false when the rights could not be given up.
inline bool rinuncia() {
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(Nessuno) == 0 && setuid(Nessuno) == 0;
}

// Runs f as an ordinary user and gives its result: under root in a child process that has given up root's
// rights (nothing of the child comes back but the result), otherwise right here. -1 when the child did not end
// normally.
inline int esegui(const std::function<int()>& f) {
    if (geteuid() != 0)
        return f();
    const pid_t figlio = fork();
    if (figlio < 0)
        return -1;
    if (figlio == 0) {
        if (!rinuncia())
            _exit(120);
        _exit(f());
    }
    int stato = 0;
    if (waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato))
        return -1;
    return WEXITSTATUS(stato);
}

} // namespace SenzaPrivilegi
