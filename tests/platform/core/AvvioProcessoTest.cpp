// The process set-up at start: a write past the file-size limit fails instead of ending the program, and one
// process to a folder.
#include "platform/core/AvvioProcesso.h"
#include "platform/core/ErroriFile.h"
#include "platform/core/SalvaAtomico.h"
#include "tests/support/SenzaPrivilegi.h"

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

// The folder is held by one object at a time, in this process or another; it is free again once the holder goes,
// however it goes: a process killed while it holds the folder stops no later one.
TEST(AvvioProcessoTest, OneHolderOfAFolderAtATime) {
    QTemporaryDir dir;
    {
        const IstanzaUnica prima(dir.path());
        EXPECT_FALSE(prima.giaInUso());
        EXPECT_TRUE(IstanzaUnica(dir.path()).giaInUso());
    }
    EXPECT_FALSE(IstanzaUnica(dir.path()).giaInUso());

    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const IstanzaUnica tenuta(dir.path());
        const char preso = tenuta.giaInUso() ? 'n' : 's';
        if (::write(tubo[1], &preso, 1) != 1)
            _exit(1);
        ::pause(); // until killed: no destructor runs
        _exit(0);
    }
    char preso = 0;
    ASSERT_EQ(::read(tubo[0], &preso, 1), 1);
    ::close(tubo[0]);
    ::close(tubo[1]);
    EXPECT_EQ(preso, 's');
    EXPECT_TRUE(IstanzaUnica(dir.path()).giaInUso()) << "held by another process";
    ::kill(figlio, SIGKILL);
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(QFile::exists(dir.filePath(IstanzaUnica::NomeFile()))) << "the killed process left its file";
    EXPECT_FALSE(IstanzaUnica(dir.path()).giaInUso()) << "a killed process holds nothing";
}

// A folder where no lock file can be made cannot be saved into either: the program still opens there, to be read.
TEST(AvvioProcessoTest, AFolderThatMayNotBeWrittenIsNotHeldAgainstTheUser) {
    QTemporaryDir dir;
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.path(), 0500));
    const int fine = SenzaPrivilegi::esegui([&] { return IstanzaUnica(dir.path()).giaInUso() ? 1 : 0; });
    EXPECT_EQ(fine, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(IstanzaUnica::NomeFile())));
}
