// A FIFO standing where a method file should be, watched so that code blocking on it cannot hang the suite.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Creates the FIFO and, while the object lives, looks every few milliseconds for anyone holding it open for
// reading. Opening a FIFO to read blocks until a writer comes, and reading it blocks until the writer writes or
// leaves: the watchdog then opens it for writing and closes it at once, which lets the reader go on with an empty
// read, and notes the fact. A test asserts aperto() is false: the FIFO was never opened, and nothing waited on it.
class Tubo {
public:
    explicit Tubo(const QString& path) : m_path(QFile::encodeName(path)) {
        m_creato = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_creato)
            m_guardia = std::thread([this] { sorveglia(); });
    }
    ~Tubo() {
        {
            const std::lock_guard<std::mutex> blocco(m_mutex);
            m_fine = true;
        }
        m_sveglia.notify_all();
        if (m_guardia.joinable())
            m_guardia.join();
    }
    Tubo(const Tubo&) = delete;
    Tubo& operator=(const Tubo&) = delete;

    bool creato() const { return m_creato; }
    // Someone opened the FIFO for reading (and, had it blocked, was set free).
    bool aperto() const { return m_aperto; }

private:
    void sorveglia() {
        std::unique_lock<std::mutex> blocco(m_mutex);
        while (!m_sveglia.wait_for(blocco, std::chrono::milliseconds(20), [this] { return m_fine; })) {
            // Opening to write without blocking succeeds only while there is a reader.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_aperto = true;
                ::close(fd);
            }
        }
    }

    QByteArray m_path;
    bool m_creato = false;
    std::atomic<bool> m_aperto{false};
    std::mutex m_mutex;
    std::condition_variable m_sveglia;
    bool m_fine = false;
    std::thread m_guardia;
};
