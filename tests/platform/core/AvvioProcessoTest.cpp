// The process set-up at start: a write past the file-size limit fails instead of ending the program, and one
// process to a folder.
#include "platform/core/AvvioProcesso.h"
#include "platform/core/ErroriFile.h"
#include "platform/core/SalvaAtomico.h"
#include "tests/support/SenzaPrivilegi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << "holding the folder made something in it";
    EXPECT_FALSE(IstanzaUnica(dir.path()).giaInUso()) << "a killed process holds nothing";
}

// A folder that may not be written is held all the same, and nothing is made in it: the program opens there, to be
// read.
TEST(AvvioProcessoTest, AFolderThatMayNotBeWrittenIsNotHeldAgainstTheUser) {
    QTemporaryDir dir;
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.path(), 0500));
    const int fine = SenzaPrivilegi::esegui([&] {
        const IstanzaUnica istanza(dir.path());
        return istanza.giaInUso() ? 1 : istanza.presa() ? 0 : 2;
    });
    EXPECT_EQ(fine, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(".Varnello.lock"))));
}

// A folder that cannot be taken is not taken by another either: the reason says why, for the start to say why it
// goes no further.
TEST(AvvioProcessoTest, AFolderThatCannotBeTakenSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(scriviFileIntero(dir.filePath("file"), "x").ok());
    QDir().mkpath(dir.filePath("illeggibile"));
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.path(), 0700));
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.filePath("illeggibile"), 0300));
    const struct {
        const char* cartella;
        int codice;
    } casi[] = {{"manca", ENOENT}, {"file", ENOTDIR}, {"illeggibile", EACCES}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cartella);
        const int fine = SenzaPrivilegi::esegui([&] {
            const IstanzaUnica istanza(dir.filePath(c.cartella));
            return (istanza.presa() ? 1 : 0) | (istanza.giaInUso() ? 2 : 0) |
                   (istanza.motivo() == motivoErrno(c.codice) ? 0 : 4);
        });
        EXPECT_EQ(fine, 0) << "1: taken, 2: held by another, 4: another reason";
    }
}

namespace {
// A process of its own that takes the folder as an ordinary user and keeps it until the object goes, as a running
// program does; killed then, so that nothing of it runs its way out.
class Tenitore {
public:
    explicit Tenitore(const QString& cartella) {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            ::close(tubo[0]);
            char preso = 'x';
            if (SenzaPrivilegi::rinuncia()) {
                const IstanzaUnica tenuta(cartella);
                preso = tenuta.giaInUso() ? 'n' : 's';
                if (::write(tubo[1], &preso, 1) == 1)
                    ::pause();
            }
            (void)!::write(tubo[1], &preso, 1);
            _exit(0);
        }
        ::close(tubo[1]);
        if (m_pid > 0 && ::read(tubo[0], &m_preso, 1) != 1)
            m_preso = 0;
        ::close(tubo[0]);
    }
    ~Tenitore() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    Tenitore(const Tenitore&) = delete;
    Tenitore& operator=(const Tenitore&) = delete;

    // Whether the process took the folder.
    bool preso() const { return m_preso == 's'; }

private:
    pid_t m_pid = -1;
    char m_preso = 0;
};
} // namespace

// Whatever stands, or no longer stands, in the folder under the old lock file's name, a second holder is refused
// while the first runs, and nothing is made outside the folder. Each holder is a process of an ordinary user, as the
// program is; under root any file would open and hide the fault.
TEST(AvvioProcessoTest, NoFileInTheFolderLetsASecondHolderIn) {
    const struct {
        const char* caso;
        // Before the first holder starts: what stands at the lock file's place (fuori: a folder outside).
        std::function<void(const QString& lock, const QString& fuori)> prima;
        // While the first holds the folder.
        std::function<void(const QString& lock)> durante;
    } casi[] = {
        {"a link to a missing file outside the folder",
         [](const QString& lock, const QString& fuori) {
             ASSERT_TRUE(QFile::link(QDir(fuori).filePath("preso"), lock));
         },
         [](const QString&) {}},
        {"a lock file of root's that only root may open",
         [](const QString& lock, const QString&) {
             QFile f(lock);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0600), 0);
         },
         [](const QString&) {}},
        {"the lock file deleted while the folder is held", [](const QString&, const QString&) {},
         [](const QString& lock) { QFile::remove(lock); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir, fuori;
        ASSERT_TRUE(SenzaPrivilegi::affida(dir.path(), 0700));
        ASSERT_TRUE(SenzaPrivilegi::affida(fuori.path(), 0700));
        const QString lock = dir.filePath(QStringLiteral(".Varnello.lock"));
        c.prima(lock, fuori.path());
        {
            const Tenitore primo(dir.path());
            ASSERT_TRUE(primo.preso());
            c.durante(lock);
            const int secondo = SenzaPrivilegi::esegui([&] { return IstanzaUnica(dir.path()).giaInUso() ? 0 : 1; });
            EXPECT_EQ(secondo, 0) << "a second holder got in";
        }
        EXPECT_TRUE(QDir(fuori.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            << "something was made outside the folder";
    }
}
