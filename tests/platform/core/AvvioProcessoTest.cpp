// The process set-up at start: a write past the file-size limit fails instead of ending the program.
#include "platform/core/AvvioProcesso.h"
#include "platform/core/ErroriFile.h"
#include "platform/core/SalvaAtomico.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(AvvioProcessoTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    QTemporaryDir dir;
    const QString p = dir.filePath("archivion71.dat");
    const QByteArray vecchio(1000, 'o');
    ASSERT_TRUE(scriviFileIntero(p, vecchio).ok());

    // A process of its own, started as any program starts: the signal at its default action (which ends the
    // process), then the program's set-up, then a limit below the size of the write.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        preparaProcesso();
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 64 * 1024;
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
            _exit(2);
        const Esito<void> r = scriviFileIntero(p, QByteArray(900000, 'n'));
        _exit(!r.ok() && r.errore() == motivoErrno(EFBIG) ? 0 : 1);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_FALSE(WIFSIGNALED(stato)) << "ended by signal " << WTERMSIG(stato);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "the write must fail with its reason";

    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
}
