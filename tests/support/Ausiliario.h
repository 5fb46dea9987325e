// Helper programs of the test run (an X server, a session bus): started before the QApplication, which connects to
// them, and ended after it.
#pragma once

#include <QString>
#include <string>
#include <sys/types.h>
#include <vector>

// One helper that runs for the whole test run and writes one line on a pipe once it is ready.
class Ausiliario {
public:
    explicit Ausiliario(QString motivo) : m_motivo(std::move(motivo)) {}

    // Starts `programma` with `argomenti`, in each of which "{fd}" stands for the number of the pipe's writing end,
    // and waits up to `ms` for its first line, which it returns; empty when it did not start, and the reason is then
    // `seManca` (the program is not installed) or `seNonParte`. A test run that is killed takes the helper with it.
    std::string avvia(const char* programma, const std::vector<std::string>& argomenti, int ms, const QString& seManca,
                      const QString& seNonParte);
    bool attivo() const { return m_pid > 0; }
    // Why it is not running, for the tests that skip.
    QString motivo() const { return m_motivo; }
    // Ends the helper and waits for it; `motivo` says it has ended.
    void ferma(const QString& motivo);

private:
    pid_t m_pid = -1;
    QString m_motivo;
};

// Ends a helper started by hand and waits for it; pid becomes -1. Nothing happens when pid is not above 0.
void terminaAusiliario(pid_t& pid);

// Runs `programma` with `argomenti` to its end, its output thrown away; its exit status, or -1 when it was killed.
int eseguiAusiliario(const char* programma, const std::vector<std::string>& argomenti);
