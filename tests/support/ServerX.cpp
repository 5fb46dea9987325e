// Xvfb started and stopped with plain POSIX calls: the server must be up before the QApplication connects to it.
#include "tests/support/ServerX.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t g_pid = -1;
pid_t g_openbox = -1;
QString g_motivo = QStringLiteral("nessun server X avviato");

void termina(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

// Starts openbox on the server that DISPLAY names, with the configuration it is installed with (not the user's),
// and waits until it manages the screen: it runs its start-up command then. Empty on success, else the reason.
QString avviaOpenbox() {
    char cartella[] = "/tmp/varnello-openbox-XXXXXX";
    if (!mkdtemp(cartella))
        return QStringLiteral("mkdtemp() non riuscita");
    const std::string pronto = std::string(cartella) + "/pronto";
    const std::string avvio = "touch " + pronto;
    const pid_t pid = fork();
    if (pid < 0) {
        rmdir(cartella);
        return QStringLiteral("fork() non riuscita");
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Its notices (a menu file it misses) would only clutter the tests' output.
        const int nulla = open("/dev/null", O_WRONLY);
        if (nulla >= 0) {
            dup2(nulla, STDOUT_FILENO);
            dup2(nulla, STDERR_FILENO);
        }
        const char* configurazione = "/etc/xdg/openbox/rc.xml";
        if (access(configurazione, R_OK) == 0)
            execlp("openbox", "openbox", "--sm-disable", "--config-file", configurazione, "--startup", avvio.c_str(),
                   static_cast<char*>(nullptr));
        else
            execlp("openbox", "openbox", "--sm-disable", "--startup", avvio.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    QString motivo = QStringLiteral("openbox non si è avviato");
    pid_t inCorso = pid;
    for (int attese = 0; attese < 500; ++attese) { // 10 s
        if (access(pronto.c_str(), F_OK) == 0) {
            g_openbox = pid;
            inCorso = -1;
            motivo.clear();
            break;
        }
        int stato = 0;
        if (waitpid(pid, &stato, WNOHANG) == pid) {
            inCorso = -1;
            if (WIFEXITED(stato) && WEXITSTATUS(stato) == 127)
                motivo = QStringLiteral("openbox non è installato (pacchetto openbox)");
            break;
        }
        usleep(20000);
    }
    termina(inCorso); // it did not come up in time
    unlink(pronto.c_str());
    rmdir(cartella);
    return motivo;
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

bool avvia(bool conOpenbox) {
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
    if (conOpenbox) {
        const QString motivo = avviaOpenbox();
        if (!motivo.isEmpty()) {
            termina(g_pid);
            g_motivo = motivo;
            return false;
        }
    }
    return true;
}

bool conOpenbox() {
    return g_openbox > 0;
}

bool attivo() {
    return g_pid > 0;
}

QString motivo() {
    return g_motivo;
}

void ferma() {
    if (g_pid <= 0)
        return;
    termina(g_openbox);
    termina(g_pid);
    g_motivo = QStringLiteral("server X fermato");
}

} // namespace ServerX
