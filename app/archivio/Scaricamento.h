// The archive download: one HTTP GET whose body replaces a file of the program folder whole, or not at all.
#pragma once

#include "platform/core/Esito.h"

#include <QString>
#include <QUrl>
#include <optional>

class Scaricamento {
public:
    // The whole transfer, from the request to the last byte, ends this long after it starts, whatever the server
    // does: the frame waits for it and takes no input meanwhile, and a server that sends a byte now and then would
    // otherwise hold it for days.
    static constexpr int DurataMassimaMs = 120000;

    static QString PercorsoArchivio() { return QStringLiteral("/lotto/archivion71.html"); }
    static QString NomeFile2() { return QStringLiteral("archivio71.dat"); }

    // The archive server (scheme, host, optional port) and the second server's web folder: the addresses given when
    // the program was built (ARCHIVE_SERVER_URL, ARCHIVE_SERVER2_URL), either of which may be empty. The program
    // reads no setting of its own; tests point the downloads at a server of theirs, and nullopt gives back the
    // built-in address.
    static QString ServerArchivio();
    static QString ServerArchivio2();
    static void setServerArchivio(const std::optional<QString>& indirizzo);
    static void setServerArchivio2(const std::optional<QString>& indirizzo);

    // GET server + "/lotto/archivion71.html"; a body of exactly 900000 bytes replaces archivion71.dat.
    static Esito<void> archivio(const QString& server, int durataMassimaMs = DurataMassimaMs);
    // GET server2 + "/archivio71.dat" into the program folder's archivio71.dat: a body of any length, written to the
    // disk as it comes, up to half the room that the disk has free when the download starts (an endless body would
    // otherwise fill it within the time limit).
    static Esito<void> archivio2(const QString& server2, int durataMassimaMs = DurataMassimaMs);

    // The bodies a download takes: at most `massimo` bytes, and exactly that many when `esatta`. The transfer ends
    // as soon as the body passes `massimo`, or as soon as the headers declare a length it would refuse.
    struct Dimensione {
        qint64 massimo;
        bool esatta;
    };

    // GET url, synchronously for the caller, given up durataMassimaMs after it starts; up to ten redirects are
    // followed, to http or https addresses only and never from https down to http. The body goes to destinazione's
    // writer as it arrives, never more than a small buffer of it in memory, and replaces destinazione (atomically)
    // only when the transfer ended in time with status 200, whole by its framing, and with a size that dimensione
    // takes; on any other outcome destinazione is left as it was. Whole by its framing: an unencoded body that
    // reaches its declared length, the last chunk of a chunked one, or the end of the connection where neither is
    // given; a length that is malformed, given twice with two values, or given beside chunks is no framing to trust.
    static Esito<void> file(const QUrl& url, const QString& destinazione, Dimensione dimensione,
                            int durataMassimaMs = DurataMassimaMs);

    // base + percorso as an http or https address; an empty or unusable base gives an invalid URL.
    static QUrl indirizzo(const QString& base, const QString& percorso);
};
