// Helpers started and stopped with plain POSIX calls: they must be up before the QApplication connects to them.
#include "tests/support/Ausiliario.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Waits up to `ms` for a whole line on `fd`.
std::string leggiRiga(int fd, int ms) {
    // Reads pile up until a newline arrives, and each poll waits up to `ms` again, so a line that
    // comes in pieces can take longer than `ms` in all. A timeout, end of file or read error gives
    // an empty string. Anything after the first newline is dropped.
    std::string letto;
    while (letto.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0)
            return {};
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return {};
        letto.append(buf, std::size_t(n));
    }
    return letto.substr(0, letto.find('\n'));
}
} // namespace

std::string Ausiliario::avvia(const char* programma, const std::vector<std::string>& argomenti, int ms,
                              const QString& seManca, const QString& seNonParte) {
    // A second start while the helper still runs does nothing and returns empty.
    if (m_pid > 0)
        return {};
    // This reason is set first so that every failed return below leaves it, unless exit status 127
    // replaces it.
    m_motivo = seNonParte;
    int tubo[2];
    if (pipe(tubo) != 0)
        return {};
    // The arguments are made before the fork: the child only calls what is safe there.
    std::vector<std::string> testi;
    // Each argument is copied, so the caller's vector is untouched. Only the first "{fd}" in an
    // argument is replaced.
    for (std::string s : argomenti) {
        if (const auto i = s.find("{fd}"); i != std::string::npos)
            s.replace(i, 4, std::to_string(tubo[1]));
        testi.push_back(s);
    }
    // argv points into the strings of `testi`, which must not change until execvp has run.
    std::vector<char*> argv{const_cast<char*>(programma)};
    for (std::string& s : testi)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) {
        close(tubo[0]);
        close(tubo[1]);
        return {};
    }
    if (pid == 0) {
        close(tubo[0]);
        // The child keeps the pipe's writing end open across exec, so the helper can write its
        // ready line there.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(programma, argv.data());
        _exit(127);
    }
    // Without this close, a child that dies silently would still hold a writer open in the parent.
    // The read would then wait out the whole timeout instead of seeing end of file.
    close(tubo[1]);
    const std::string riga = leggiRiga(tubo[0], ms);
    close(tubo[0]);
    if (riga.empty()) {
        int stato = 0;
        kill(pid, SIGTERM);
        waitpid(pid, &stato, 0);
        // Exit status 127 comes from the child's _exit after a failed execvp. A helper ended by
        // the SIGTERM above does not exit normally, so its reason stays `seNonParte`.
        if (WIFEXITED(stato) && WEXITSTATUS(stato) == 127)
            m_motivo = seManca;
        return {};
    }
    m_pid = pid;
    m_motivo.clear();
    return riga;
}

void terminaAusiliario(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int stato = 0;
    // waitpid is retried when a signal interrupts it, so the child is always reaped before the pid
    // is cleared.
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

void Ausiliario::ferma(const QString& motivo) {
    if (m_pid <= 0)
        return;
    terminaAusiliario(m_pid);
    m_motivo = motivo;
}

int eseguiAusiliario(const char* programma, const std::vector<std::string>& argomenti) {
    std::vector<std::string> testi = argomenti;
    std::vector<char*> argv{const_cast<char*>(programma)};
    for (std::string& s : testi)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Only standard output is silenced; standard error still shows.
        if (const int nulla = open("/dev/null", O_WRONLY); nulla >= 0)
            dup2(nulla, STDOUT_FILENO);
        execvp(programma, argv.data());
        _exit(127);
    }
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1, and so does a failed fork.
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}
