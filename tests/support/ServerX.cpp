// Xvfb started and stopped with plain POSIX calls: the server must be up before the QApplication connects to it.
#include "tests/support/ServerX.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t g_pid = -1;
QString g_motivo = QStringLiteral("nessun server X avviato");
pid_t g_gestore = -1;
QString g_motivoGestore = QStringLiteral("nessun gestore di finestre avviato");

void termina(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

// Waits up to `ms` for the display number that Xvfb writes, followed by a newline, once it accepts connections.
std::string leggiDisplay(int fd, int ms) {
    std::string letto;
    while (letto.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0)
            return {};
        char buf[32];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return {};
        letto.append(buf, std::size_t(n));
    }
    return letto.substr(0, letto.find('\n'));
}
} // namespace

namespace ServerX {

bool avvia() {
    if (g_pid > 0)
        return true;
    int tubo[2];
    if (pipe(tubo) != 0) {
        g_motivo = QStringLiteral("pipe() non riuscita");
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(tubo[0]);
        close(tubo[1]);
        g_motivo = QStringLiteral("fork() non riuscita");
        return false;
    }
    if (pid == 0) {
        close(tubo[0]);
        // A test run that is killed takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // -displayfd lets the server take the first free display and tell which one it is.
        const std::string fd = std::to_string(tubo[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    const std::string numero = leggiDisplay(tubo[0], 10000);
    close(tubo[0]);
    if (numero.empty()) {
        int stato = 0;
        kill(pid, SIGTERM);
        waitpid(pid, &stato, 0);
        g_motivo = WIFEXITED(stato) && WEXITSTATUS(stato) == 127
                       ? QStringLiteral("Xvfb non è installato (pacchetto xvfb)")
                       : QStringLiteral("Xvfb non si è avviato");
        return false;
    }
    g_pid = pid;
    setenv("DISPLAY", (":" + numero).c_str(), 1);
    g_motivo.clear();
    return true;
}

bool attivo() {
    return g_pid > 0;
}

QString motivo() {
    return g_motivo;
}

bool avviaGestore() {
    if (g_gestore > 0)
        return true;
    if (g_pid <= 0) {
        g_motivoGestore = QStringLiteral("nessun server X su cui avviarlo: ") + g_motivo;
        return false;
    }
    // openbox runs its start-up command once it manages the screen: the command leaves a file behind.
    char cartella[] = "/tmp/varnello-gestore-XXXXXX";
    if (!mkdtemp(cartella)) {
        g_motivoGestore = QStringLiteral("mkdtemp() non riuscita");
        return false;
    }
    const std::string pronto = std::string(cartella) + "/pronto";
    const std::string avvio = "touch " + pronto;
    const pid_t pid = fork();
    if (pid < 0) {
        rmdir(cartella);
        g_motivoGestore = QStringLiteral("fork() non riuscita");
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("openbox", "openbox", "--sm-disable", "--startup", avvio.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool su = false;
    int stato = 0;
    bool uscito = false;
    for (int attesa = 0; attesa < 10000 && !su && !uscito; attesa += 20) {
        su = access(pronto.c_str(), F_OK) == 0;
        uscito = !su && waitpid(pid, &stato, WNOHANG) == pid;
        if (!su && !uscito)
            usleep(20000);
    }
    unlink(pronto.c_str());
    rmdir(cartella);
    if (!su) {
        if (!uscito) {
            kill(pid, SIGTERM);
            waitpid(pid, &stato, 0);
        }
        g_motivoGestore = uscito && WIFEXITED(stato) && WEXITSTATUS(stato) == 127
                              ? QStringLiteral("openbox non è installato (pacchetto openbox)")
                              : QStringLiteral("openbox non si è avviato");
        return false;
    }
    g_gestore = pid;
    g_motivoGestore.clear();
    return true;
}

bool gestoreAttivo() {
    return g_gestore > 0;
}

QString motivoGestore() {
    return g_motivoGestore;
}

void ferma() {
    if (g_gestore > 0) {
        termina(g_gestore);
        g_motivoGestore = QStringLiteral("gestore di finestre fermato");
    }
    if (g_pid <= 0)
        return;
    termina(g_pid);
    g_motivo = QStringLiteral("server X fermato");
}

} // namespace ServerX
