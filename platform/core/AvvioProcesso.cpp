// Process set-up at start.
#include "platform/core/AvvioProcesso.h"

#include "platform/core/ErroriFile.h"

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

IstanzaUnica::IstanzaUnica(const QString& cartella) : m_cartella(cartella) {
    // Read-only is all a lock needs, so that a folder that may not be written is held too (the program opens there
    // to be read). Not inherited by a program this one starts (a browser), which would hold the folder after this
    // one ends.
    m_fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_motivo = motivoErrno(errno);
        return;
    }
    // flock, not fcntl: its lock belongs to the open folder, so that a second object in the same process is refused
    // as a second process is.
    int r = 0;
    do
        r = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0)
        return;
    m_giaInUso = errno == EWOULDBLOCK;
    // Some disks lock no folder.
    if (!m_giaInUso)
        m_motivo = QStringLiteral("il disco su cui si trova non permette di bloccarla");
    ::close(m_fd);
    m_fd = -1;
}

IstanzaUnica::~IstanzaUnica() {
    if (m_fd >= 0)
        ::close(m_fd);
}
