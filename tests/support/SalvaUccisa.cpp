// A child process that dies at its first rename, for the tests of what a save cut off in its last instant leaves.
#include "tests/support/SalvaUccisa.h"

#include <atomic>
#include <csignal>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Set in the child alone.
std::atomic<bool> g_mortePrimaDiRinominare{false};
} // namespace

// Every rename of a test program that saves through SalvaUccisa passes here, the writer's own included.
extern "C" __attribute__((visibility("default"))) int rename(const char* da, const char* a) {
    if (g_mortePrimaDiRinominare)
        ::raise(SIGKILL);
    using Rinomina = int (*)(const char*, const char*);
    static const auto vera = reinterpret_cast<Rinomina>(::dlsym(RTLD_NEXT, "rename"));
    return vera(da, a);
}

bool SalvaUccisa::esegui(const std::function<void()>& salva) {
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return false;
    if (figlio == 0) {
        g_mortePrimaDiRinominare = true;
        salva();
        _exit(0);
    }
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio)
        return false;
    return WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
}
