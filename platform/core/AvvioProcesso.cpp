// Process set-up at start.
#include "platform/core/AvvioProcesso.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

void preparaProcesso() {
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

IstanzaUnica::IstanzaUnica(const QString& cartella) {
    const QByteArray path = QFile::encodeName(QDir(cartella).filePath(NomeFile()));
    // Not inherited by a program this one starts (a browser), which would hold the folder after this one ends;
    // never blocking, should something other than a file stand there.
    constexpr int Sempre = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | Sempre, 0644);
    // A lock file of another user, or on a disk now read-only, still takes a lock when opened for reading.
    if (m_fd < 0)
        m_fd = ::open(path.constData(), O_RDONLY | Sempre);
    if (m_fd < 0)
        return;
    // flock, not fcntl: its lock belongs to the open file, so that a second object in the same process is refused
    // as a second process is.
    int r = 0;
    do
        r = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        m_giaInUso = errno == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
}

IstanzaUnica::~IstanzaUnica() {
    if (m_fd >= 0)
        ::close(m_fd);
}
