// Xvfb started and stopped as a helper of the test run, with the openbox window manager on it when asked.
#include "tests/support/ServerX.h"

#include "tests/support/Ausiliario.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
Ausiliario& server() {
    static Ausiliario a(QStringLiteral("nessun server X avviato"));
    return a;
}
pid_t g_openbox = -1;

// Starts openbox on the server that DISPLAY names, with the configuration it is installed with (not the user's),
// and waits until it manages the screen: it runs its start-up command then, which leaves a file behind (openbox
// closes every other descriptor before it runs a command, so the helpers' pipe cannot tell). Empty on success,
// else the reason.
QString avviaOpenbox() {
    char cartella[] = "/tmp/varnello-openbox-XXXXXX";
    if (!mkdtemp(cartella))
        return QStringLiteral("mkdtemp() non riuscita");
    const std::string pronto = std::string(cartella) + "/pronto";
    const std::string avvio = "touch " + pronto;
    const char* configurazione = "/etc/xdg/openbox/rc.xml";
    const bool conConfigurazione = access(configurazione, R_OK) == 0;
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
        if (conConfigurazione)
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
    terminaAusiliario(inCorso); // it did not come up in time
    unlink(pronto.c_str());
    rmdir(cartella);
    return motivo;
}
} // namespace

namespace ServerX {

bool avvia(bool conOpenbox, const QString& schermo) {
    if (server().attivo())
        return true;
    // -displayfd lets the server take the first free display and tell which one it is, once it accepts connections.
    const std::string numero = server().avvia(
        "Xvfb", {"-displayfd", "{fd}", "-screen", "0", schermo.toStdString() + "x24", "-nolisten", "tcp"}, 10000,
        QStringLiteral("Xvfb non è installato (pacchetto xvfb)"), QStringLiteral("Xvfb non si è avviato"));
    if (numero.empty())
        return false;
    setenv("DISPLAY", (":" + numero).c_str(), 1);
    if (conOpenbox) {
        const QString perche = avviaOpenbox();
        if (!perche.isEmpty()) {
            server().ferma(perche);
            return false;
        }
    }
    return true;
}

bool conOpenbox() {
    return g_openbox > 0;
}

bool attivo() {
    return server().attivo();
}

QString motivo() {
    return server().motivo();
}

void ferma() {
    terminaAusiliario(g_openbox);
    server().ferma(QStringLiteral("server X fermato"));
}

void fermaGestore() {
    terminaAusiliario(g_openbox);
}

QString avviaGestore() {
    if (!server().attivo())
        return QStringLiteral("nessun server X avviato");
    return g_openbox > 0 ? QString() : avviaOpenbox();
}

} // namespace ServerX
