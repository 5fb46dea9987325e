// The archive download: one HTTP GET whose body replaces a file of the program folder whole, or not at all.
#pragma once

#include "platform/core/Esito.h"

#include <QString>
#include <QUrl>
#include <optional>

class Scaricamento {
public:
    // A transfer with no sign of life from the server for this long is given up, so that a stalled
    // connection cannot hang the program; a slow one that keeps sending goes on as long as it takes.
    static constexpr int InattivitaMs = 120000;

    static QString PercorsoArchivio() { return QStringLiteral("/lotto/archivion71.html"); }
    static QString NomeFile2() { return QStringLiteral("archivio71.dat"); }

    // The archive server (scheme, host, optional port) and the second server's web folder, as built in;
    // either may be empty. Tests point them elsewhere; an empty override goes back to the built-in value.
    static QString ServerArchivio();
    static QString ServerArchivio2();
    static void setServerArchivio(const std::optional<QString>& indirizzo);
    static void setServerArchivio2(const std::optional<QString>& indirizzo);

    // GET server + "/lotto/archivion71.html"; a body of exactly 900000 bytes replaces archivion71.dat.
    static Esito<void> archivio(const QString& server, int inattivitaMs = InattivitaMs);
    // GET server2 + "/archivio71.dat" into the program folder's archivio71.dat: a body of any length up to the
    // archive's 900000 bytes.
    static Esito<void> archivio2(const QString& server2, int inattivitaMs = InattivitaMs);

    // The bodies a download takes: at most `massimo` bytes, and exactly that many when `esatta`. The transfer ends
    // as soon as the body passes `massimo`, so that no answer is held in memory beyond it.
    struct Dimensione {
        qint64 massimo;
        bool esatta;
    };

    // GET url, synchronously for the caller. The body replaces destinazione (atomically) only when the transfer
    // ended with status 200 and the body has a size that dimensione takes; on any other outcome destinazione is
    // left as it was.
    static Esito<void> file(const QUrl& url, const QString& destinazione, Dimensione dimensione,
                            int inattivitaMs = InattivitaMs);

    // base + percorso as an http or https address; an empty or unusable base gives an invalid URL.
    static QUrl indirizzo(const QString& base, const QString& percorso);
};
