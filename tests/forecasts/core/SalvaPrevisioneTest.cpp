// Saving and deleting forecasts in method files: the order of the checks, the slot chosen, nothing written on a
// refusal; and the methods a first start creates.
#include "forecasts/core/SalvaPrevisione.h"
#include "forecasts/core/FileMetodi.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/DiscoPieno.h"
#include "tests/support/DiscoSolaLettura.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/SenzaPrivilegi.h"
#include "tests/support/Tubo.h"

#include <QFileInfo>
#include <functional>
#include <string_view>
#include <unistd.h>

using E = EsitoSalvataggio;

// Each method is a file Metodi/<name>.dat inside the test's temporary folder.
class SalvaPrevisioneTest : public CartellaTemporanea {
protected:
    // A method of n forecasts, forecast k calculated at draw 100 + k.
    void metodo(const QString& nome, int n) {
        // The draw line holds two bytes read back as first × 100 + second, so forecast k with {1,
        // k} has draw 100 + k; for example, forecast 4 reads back as 104.
        RecordMetodo r;
        for (int k = 1; k <= n; ++k) {
            scriviRiga(r, k, RecordMetodo::RigaEstrazione, {1, k});
            scriviRiga(r, k, RecordMetodo::RigaAmbate, {k});
        }
        scrivi(QStringLiteral("Metodi/") + nome + QStringLiteral(".dat"), r.bytes());
    }
    QByteArray file(const QString& nome) const {
        return leggi(QStringLiteral("Metodi/") + nome + QStringLiteral(".dat"));
    }
    // Parses the file's raw bytes, so the tests can look at single forecasts and slots.
    RecordMetodo record(const QString& nome) const { return RecordMetodo::daByte(file(nome)); }

    static RichiestaSalvataggio richiesta() {
        // A request that saves as it is: it shows draw 6877 with its date, plays Bari and Cagliari
        // for 10 colpi with ambate 21 and 36. Each test changes only what it needs.
        RichiestaSalvataggio r;
        r.metodo = QStringLiteral("Metodo 1");
        r.lblnestr = QStringLiteral("6877");
        r.lbldataestr = QStringLiteral("3/1/2000");
        r.testi.ruote = QStringLiteral("Ba-Ca");
        r.testi.colpi = QStringLiteral("10");
        r.testi.ambate = QStringLiteral("21;36");
        return r;
    }
    // An edit of forecast 2 of "Metodo 1", listed when the file held `elencato`.
    static RichiestaSalvataggio modifica(const RecordMetodo& elencato) {
        // The listed method and the record captured at listing time are what let the save detect a
        // file that changed since.
        RichiestaSalvataggio r = richiesta();
        r.modifica = true;
        r.metodoElencato = QStringLiteral("Metodo 1");
        r.elencato = elencato;
        r.slot = 2;
        return r;
    }
};

// Three forecasts are stored, so the new one takes slot 4. The ambate text "21;36" puts 36 at
// position 2. The file is written at its full 12600 bytes.
TEST_F(SalvaPrevisioneTest, CreatingFillsTheFirstFreeSlot) {
    metodo(QStringLiteral("Metodo 1"), 3);
    const RecordMetodo prima = record(QStringLiteral("Metodo 1"));
    ASSERT_EQ(SalvaPrevisione(richiesta()), E::Salvata);
    const RecordMetodo dopo = record(QStringLiteral("Metodo 1"));
    EXPECT_EQ(file(QStringLiteral("Metodo 1")).size(), 12600);
    EXPECT_EQ(ContaPrevisioni(dopo), 4);
    EXPECT_EQ(dopo.estrazione(4), 6877);
    EXPECT_EQ(dopo.byte(4, RecordMetodo::RigaAmbate, 2), 36);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(dopo.estrazione(k), prima.estrazione(k));

    // An empty file is an empty method; the name is trimmed of its blanks for the file.
    scrivi(QStringLiteral("Metodi/Vuoto.dat"), {});
    // An empty file counts as a method with no forecasts, and " Vuoto " is saved to Vuoto.dat.
    RichiestaSalvataggio r = richiesta();
    r.metodo = QStringLiteral("  Vuoto ");
    ASSERT_EQ(SalvaPrevisione(r), E::Salvata);
    EXPECT_EQ(record(QStringLiteral("Vuoto")).estrazione(1), 6877);
}

// Each case also breaks a later check, so the result shows which check comes first. None of the
// cases may change either file or create Manca.dat.
TEST_F(SalvaPrevisioneTest, ChecksComeInTheirOrderAndWriteNothing) {
    metodo(QStringLiteral("Metodo 1"), 2);
    metodo(QStringLiteral("Pieno"), 10);
    const struct {
        const char* caso;
        void (*cambia)(RichiestaSalvataggio&);
        E esito;
    } casi[] = {
        {"no method",
         [](RichiestaSalvataggio& r) {
             // A blank name and no wheels give NessunMetodo, so the name is checked before the
             // wheels.
             r.metodo = "   ";
             r.testi.ruote.clear();
         },
         E::NessunMetodo},
        {"no wheel",
         [](RichiestaSalvataggio& r) {
             // No wheels and no ambate give NessunaRuota, ahead of the check that something is
             // played.
             r.testi.ruote = "  ";
             r.testi.ambate.clear();
         },
         E::NessunaRuota},
        {"nothing to play",
         [](RichiestaSalvataggio& r) {
             // Nothing to play is reported although "Manca" has no file, so that check comes
             // before the file's.
             r.testi.ambate = " ";
             r.metodo = "Manca";
         },
         E::NessunaCombinazione},
        {"no file",
         [](RichiestaSalvataggio& r) {
             // A missing file is reported before the bad wheel token is ever parsed.
             r.metodo = "Manca";
             r.testi.ruote = "Xx";
         },
         E::FileMancante},
        // A name that names no method is refused at the file's check, with its own message.
        {"a name with a path", [](RichiestaSalvataggio& r) { r.metodo = "../Metodi/Metodo 1"; }, E::Errore},
        {"the name \"..\"", [](RichiestaSalvataggio& r) { r.metodo = ".."; }, E::Errore},
        // A full method is refused after the first four checks and before any text is read.
        {"full method",
         [](RichiestaSalvataggio& r) {
             // The full method wins over a bad wheel token, a bad telefono text and a missing
             // draw: each of those texts is read only later.
             r.metodo = "Pieno";
             r.testi.ruote = "Xx";
             r.testi.telefono = "abc";
             r.lbldataestr = "0/0/000";
         },
         E::MetodoPieno},
        {"wheel token", [](RichiestaSalvataggio& r) { r.testi.ruote = "Ba - Ca"; }, E::RuoteErrate},
        {"too many ambi", [](RichiestaSalvataggio& r) { r.testi.ambi = QStringList(61, "1-2").join(";"); },
         E::TroppiAmbi},
        {"too many sorti", [](RichiestaSalvataggio& r) { r.testi.sorti = QString(180, ';'); }, E::TroppeSorti},
        {"a letter", [](RichiestaSalvataggio& r) { r.testi.ambate = "2l"; }, E::Errore},
        {"a 0 among the ambate", [](RichiestaSalvataggio& r) { r.testi.ambate = "5;0;7"; }, E::Errore},
        {"a 99 in a pair", [](RichiestaSalvataggio& r) { r.testi.ambi = "10-99"; }, E::Errore},
        {"no draw shown", [](RichiestaSalvataggio& r) { r.lbldataestr = "0/0/000"; }, E::Errore},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        RichiestaSalvataggio r = richiesta();
        c.cambia(r);
        // Both files are captured before each call, so any write at all, not only a wrong one,
        // fails the case.
        const QByteArray uno = file(QStringLiteral("Metodo 1")), pieno = file(QStringLiteral("Pieno"));
        EXPECT_EQ(SalvaPrevisione(r), c.esito);
        EXPECT_EQ(file(QStringLiteral("Metodo 1")), uno);
        EXPECT_EQ(file(QStringLiteral("Pieno")), pieno);
        EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Manca.dat"))) << "no check leaves a file behind";
    }
}

// Editing writes into the slot of the method as it was listed.
TEST_F(SalvaPrevisioneTest, EditingReplacesTheChosenForecastOfTheListedMethod) {
    metodo(QStringLiteral("Metodo 1"), 5);
    metodo(QStringLiteral("Metodo 2"), 5);
    RichiestaSalvataggio r = richiesta();
    r.modifica = true;
    r.metodoElencato = QStringLiteral("Metodo 1");
    r.elencato = record(QStringLiteral("Metodo 1"));
    r.testi.ambate = QStringLiteral("77");

    const QByteArray prima = file(QStringLiteral("Metodo 1"));
    // Without a chosen slot the edit is refused.
    EXPECT_EQ(SalvaPrevisione(r), E::Errore) << "no forecast chosen";
    r.slot = 3;
    // A typed name that differs from the listed one is refused. The leading blank of " Metodo 1"
    // further on is trimmed, so that name does match.
    r.metodo = QStringLiteral("Metodo 2");
    EXPECT_EQ(SalvaPrevisione(r), E::Errore) << "the slot belongs to the method listed, not to one typed since";
    EXPECT_EQ(file(QStringLiteral("Metodo 1")), prima);

    r.metodo = QStringLiteral(" Metodo 1");
    ASSERT_EQ(SalvaPrevisione(r), E::Salvata);
    const RecordMetodo dopo = record(QStringLiteral("Metodo 1"));
    // Replacing keeps the count at 5, and slot 4 still holds draw 104, so only slot 3 was written.
    EXPECT_EQ(ContaPrevisioni(dopo), 5);
    EXPECT_EQ(dopo.estrazione(3), 6877);
    EXPECT_EQ(dopo.byte(3, RecordMetodo::RigaAmbate, 1), 77);
    EXPECT_EQ(dopo.byte(3, RecordMetodo::RigaAmbate, 2), 0) << "the old forecast is cleared first";
    EXPECT_EQ(dopo.estrazione(4), 104);

    // A full method can still have its forecasts changed.
    metodo(QStringLiteral("Pieno"), 10);
    r.metodo = r.metodoElencato = QStringLiteral("Pieno");
    r.elencato = record(QStringLiteral("Pieno"));
    r.slot = 10;
    EXPECT_EQ(SalvaPrevisione(r), E::Salvata);
    EXPECT_EQ(record(QStringLiteral("Pieno")).estrazione(10), 6877);
}

TEST_F(SalvaPrevisioneTest, DeleteMovesTheLaterForecastsDown) {
    // Cases: a middle slot, the last of a full method, and the only one.
    const struct { int quante, eliminata; } casi[] = {{5, 3}, {10, 10}, {1, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.eliminata);
        metodo(QStringLiteral("Metodo 1"), c.quante);
        const RecordMetodo prima = record(QStringLiteral("Metodo 1"));
        ASSERT_TRUE(EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), c.eliminata, prima).ok());
        const RecordMetodo dopo = record(QStringLiteral("Metodo 1"));
        EXPECT_EQ(ContaPrevisioni(dopo), c.quante - 1);
        for (int k = 1; k < 10; ++k) {
            // After the delete, slot k holds the old slot k before the deleted one and the old
            // slot k + 1 from there on. With 5 forecasts and slot 3 deleted, slots 3 and 4 take
            // the old 4 and 5, and slots 5 to 9 take the old empty slots.
            const int da = k < c.eliminata ? k : k + 1;
            for (int j = 0; j < RecordMetodo::Righe; ++j)
                for (int pos = 1; pos <= RecordMetodo::Posizioni; ++pos)
                    ASSERT_EQ(dopo.byte(k, j, pos), prima.byte(da, j, pos)) << k << " " << j << " " << pos;
        }
        // The last slot is cleared, since nothing moves into it.
        for (int j = 0; j < RecordMetodo::Righe; ++j)
            for (int pos = 1; pos <= RecordMetodo::Posizioni; ++pos)
                ASSERT_EQ(dopo.byte(10, j, pos), 0);
    }
}

// Refused here: no slot chosen, a typed name other than the listed one, a slot past 10, and a
// method never listed. The file must stay byte for byte, and deleting from a missing method must
// not create its file.
TEST_F(SalvaPrevisioneTest, ARefusedDeleteWritesNothing) {
    metodo(QStringLiteral("Metodo 1"), 5);
    const QByteArray prima = file(QStringLiteral("Metodo 1"));
    const RecordMetodo elencato = record(QStringLiteral("Metodo 1"));
    EXPECT_FALSE(
        EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), std::nullopt, elencato).ok());
    EXPECT_FALSE(EliminaPrevisione(QStringLiteral("Metodo 2"), QStringLiteral("Metodo 1"), 2, elencato).ok());
    EXPECT_FALSE(EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), 11, elencato).ok());
    EXPECT_FALSE(EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), 2, std::nullopt).ok())
        << "a method never listed";
    EXPECT_EQ(file(QStringLiteral("Metodo 1")), prima);
    EXPECT_FALSE(EliminaPrevisione(QStringLiteral("Manca"), QStringLiteral("Manca"), 1, RecordMetodo()).ok());
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Manca.dat")));
}

TEST_F(SalvaPrevisioneTest, AFileThatCannotBeWrittenIsAFailure) {
    metodo(QStringLiteral("Metodo 1"), 5);
    const QByteArray prima = file(QStringLiteral("Metodo 1"));
    {
        // A 4096-byte file limit sits below the 12600 bytes a method file takes, so both the save
        // and the delete must fail to write. Neither may leave the file changed.
        const LimiteFile limite(4096);
        ASSERT_TRUE(limite.attivo());
        EXPECT_EQ(SalvaPrevisione(richiesta()), E::Errore);
        EXPECT_FALSE(
            EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), 2, RecordMetodo::daByte(prima))
                .ok());
    }
    EXPECT_EQ(file(QStringLiteral("Metodo 1")), prima);
}

// The window listed three forecasts (draws 300, 299, 298) and shows the second; another program has since rewritten
// the method, or removed it. A delete or a save of that forecast would land on another one (slot 2 now holds draw
// 298): nothing is written, and the reason says that the method changed.
TEST_F(SalvaPrevisioneTest, AMethodChangedSinceItWasListedIsNotWrittenOver) {
    // Forecast k gets draw e as {e / 100, e % 100} and ambata e % 90. For example, 299 becomes {2,
    // 99} with ambata 29. The record is returned, so tests can compare against what was written.
    const auto conEstrazioni = [this](std::initializer_list<int> estrazioni) {
        RecordMetodo r;
        int k = 0;
        for (const int e : estrazioni) {
            scriviRiga(r, ++k, RecordMetodo::RigaEstrazione, {e / 100, e % 100});
            scriviRiga(r, k, RecordMetodo::RigaAmbate, {e % 90});
        }
        scrivi(QStringLiteral("Metodi/Metodo 1.dat"), r.bytes());
        return r;
    };
    const auto elimina = [](const RecordMetodo& elencato) {
        return EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), 2, elencato).errore();
    };
    const auto salva = [](const RecordMetodo& elencato) {
        QString motivo;
        const E esito = SalvaPrevisione(modifica(elencato), &motivo);
        // Refusals other than a save or an error are folded into one marker, so a wrong path shows
        // up in the comparison.
        return esito == E::Salvata || esito == E::Errore ? motivo : QStringLiteral("(another refusal)");
    };
    const QString cambiato = QStringLiteral(
        "Il metodo Metodo 1 è cambiato dopo che questa finestra lo ha letto: la previsione non è stata ");
    const struct {
        const char* caso;
        std::function<QString(const RecordMetodo&)> azione;
        QString motivo;
    } casi[] = {
        {"delete", elimina, cambiato + QStringLiteral("eliminata.")},
        {"save", salva, cambiato + QStringLiteral("salvata.")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // The listed record holds draws 300, 299 and 298. The file is then rewritten to 300 and
        // 298, so slot 2 now holds 298.
        const RecordMetodo elencato = conEstrazioni({300, 299, 298});
        const RecordMetodo altro = conEstrazioni({300, 298});
        EXPECT_EQ(c.azione(elencato), c.motivo);
        // The refused action left the rewritten file as it was.
        EXPECT_EQ(record(QStringLiteral("Metodo 1")), altro);
        // A file of the same bytes and another length holds the same method: 12600 zeros pad it.
        scrivi(QStringLiteral("Metodi/Metodo 1.dat"), altro.bytes().left(300));
        EXPECT_EQ(c.azione(altro), QString()) << "what was listed is there: the write goes through";
        // The save replaces slot 2 and keeps two forecasts; the delete leaves one.
        EXPECT_EQ(ContaPrevisioni(record(QStringLiteral("Metodo 1"))), c.caso == std::string_view("save") ? 2 : 1);
    }

    // The method gone since it was listed: nothing to delete, and no file made again.
    const RecordMetodo elencato = conEstrazioni({300, 299, 298});
    // The listed method is removed from disk before the actions are tried.
    ASSERT_TRUE(QFile::remove(percorso("Metodi/Metodo 1.dat")));
    EXPECT_EQ(elimina(elencato), cambiato + QStringLiteral("eliminata."));
    QString motivo;
    // The edit gives FileMancante, yet its reason still starts with the message that the method
    // changed. No file may be created.
    EXPECT_EQ(SalvaPrevisione(modifica(elencato), &motivo), E::FileMancante);
    EXPECT_EQ(motivo, cambiato + QStringLiteral("salvata.")) << "the window's own words come first";
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Metodo 1.dat")));
}

// Since the window listed the method, another program has put something else in the file's place. That is a change
// like any other, and the message says so before the reason the method cannot be read; nothing is written, and
// nothing is made where a link leads. A save that creates a forecast listed nothing: it gives the reason alone.
TEST_F(SalvaPrevisioneTest, SomethingElseInPlaceOfAListedMethodIsAChange) {
    const QString file = percorso("Metodi/Metodo 1.dat");
    // The path in the system's encoding, for the POSIX symlink and unlink calls.
    const QByteArray disco = QFile::encodeName(file);
    const QString leggere = QStringLiteral("Impossibile leggere il metodo Metodo 1: ");
    const struct {
        const char* caso;
        std::function<bool()> metti;
        QString motivo;
    } casi[] = {
        {"a link to nothing", [&] { return ::symlink("Nessuno.dat", disco.constData()) == 0; },
         leggere + QStringLiteral("il collegamento simbolico rimanda a un file che non esiste")},
        {"a link that loops", [&] { return ::symlink("Metodo 1.dat", disco.constData()) == 0; },
         leggere + QStringLiteral("il collegamento simbolico rimanda a se stesso")},
        {"a folder", [&] { return QDir().mkdir(file); },
         leggere + QStringLiteral("Metodi/Metodo 1.dat è una cartella, non un file.")},
    };
    const QString cambiato = QStringLiteral(
        "Il metodo Metodo 1 è cambiato dopo che questa finestra lo ha letto: la previsione non è stata %1.\n");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Each case lists a three-forecast method, then puts something else in its file's place.
        metodo(QStringLiteral("Metodo 1"), 3);
        const RecordMetodo elencato = record(QStringLiteral("Metodo 1"));
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(c.metti());

        // A delete or an edit of a listed method gives the change line, a newline and then the
        // read error.
        EXPECT_EQ(EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"), 2, elencato).errore(),
                  cambiato.arg(QLatin1String("eliminata")) + c.motivo);
        QString motivo;
        EXPECT_EQ(SalvaPrevisione(modifica(elencato), &motivo), E::Errore);
        EXPECT_EQ(motivo, cambiato.arg(QLatin1String("salvata")) + c.motivo);
        // A plain new save listed nothing, so it gives the read error alone.
        EXPECT_EQ(SalvaPrevisione(richiesta(), &motivo), E::Errore);
        EXPECT_EQ(motivo, c.motivo);

        EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Nessuno.dat"))) << "nothing is made where the link leads";
        // unlink removes a link. If it fails, the thing in place is the folder, and rmdir removes
        // it.
        if (::unlink(disco.constData()) != 0)
            ASSERT_TRUE(QDir().rmdir(file));
    }
}

// In a method folder the user may not write to, on a read-only disk and on a full disk the system refuses the write:
// the save and the delete say why, naming the method, and the file stays as it was.
TEST_F(SalvaPrevisioneTest, AWriteTheDiskRefusesSaysWhy) {
    // The folder closed to writing, and the test run as an ordinary user, for whom that counts.
    const auto senzaPermesso = [](const QString& cartella, const std::function<bool()>& prepara,
                                  const std::function<int()>& prova) {
        // The method folder's parent.
        const QString programma = QFileInfo(cartella).path();
        const QString file = cartella + QStringLiteral("/Metodo 1.dat");
        // The parent and the file are handed over with owner access, and the method folder with
        // 0500, which can be read and entered but not written. A setup failure returns 121,
        // outside the 0 to 7 that the probe can return.
        if (!prepara() || !SenzaPrivilegi::affida(programma, 0700) || !SenzaPrivilegi::affida(file, 0600) ||
            !SenzaPrivilegi::affida(cartella, 0500))
            return 121;
        // The probe runs as the unprivileged user, for whom the folder's permissions apply.
        const int fine = SenzaPrivilegi::esegui(prova);
        // Given back to the tests' own user: the memory disks of the other cases cover only folders of theirs.
        for (const QString& p : {cartella, file, programma})
            if (::chown(QFile::encodeName(p).constData(), geteuid(), getegid()) != 0 ||
                !QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
                return 122;
        return fine;
    };
    // Every case runs through the same signature: the folder, a preparation that makes the file,
    // and a probe whose result is the test's verdict.
    const struct {
        const char* disco;
        int (*esegui)(const QString&, const std::function<bool()>&, const std::function<int()>&);
        QString motivo;
    } casi[] = {
        {"folder not writable", senzaPermesso,
         QStringLiteral("Impossibile scrivere il metodo Metodo 1: permesso negato")},
        {"read-only", DiscoSolaLettura::esegui,
         QStringLiteral("Impossibile scrivere il metodo Metodo 1: il disco è di sola lettura")},
        {"full", DiscoPieno::esegui, QStringLiteral("Impossibile scrivere il metodo Metodo 1: il disco è pieno")},
    };
    QDir().mkpath(percorso("Metodi"));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.disco);
        const int fine = c.esegui(
            percorso("Metodi"),
            [this] {
                metodo(QStringLiteral("Metodo 1"), 3);
                // The preparation succeeds only if the method file was written at its full size.
                return file(QStringLiteral("Metodo 1")).size() == RecordMetodo::Dimensione;
            },
            [&] {
                const QByteArray prima = file(QStringLiteral("Metodo 1"));
                QString motivo;
                const bool salvata = SalvaPrevisione(richiesta(), &motivo) == E::Errore && motivo == c.motivo;
                const Esito<void> eliminata = EliminaPrevisione(QStringLiteral("Metodo 1"), QStringLiteral("Metodo 1"),
                                                                2, RecordMetodo::daByte(prima));
                // The probe returns a bitmask: 1 when the save's reason is wrong, 2 when the
                // delete's reason is wrong, 4 when the file changed. Zero means all three checks
                // held.
                return (salvata ? 0 : 1) | (eliminata.errore() == c.motivo ? 0 : 2) |
                       (file(QStringLiteral("Metodo 1")) == prima ? 0 : 4);
            });
        // Without a mount namespace the read-only disk cannot be made, and the test is skipped.
        if (fine == DiscoSolaLettura::NonDisponibile)
            GTEST_SKIP() << "the system gives no mount namespace for a memory disk";
        EXPECT_EQ(fine, 0) << "1: the save, 2: the delete did not say why; 4: the file changed";
    }
}

TEST_F(SalvaPrevisioneTest, ASecondLineSaysWhyTheMethodOrTheForecastWasRefused) {
    metodo(QStringLiteral("Metodo 1"), 2);
    // Tubo.dat is a FIFO, and Cartella.dat is a folder where a method file would be.
    const Tubo tubo(percorso("Metodi/Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    QDir().mkpath(percorso("Metodi/Cartella.dat"));
    const QString soloUnFile =
        QStringLiteral("Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario.");

    const auto salva = [](const QString& metodo, const QString& ambate, QString& motivo) {
        RichiestaSalvataggio r = richiesta();
        r.metodo = metodo;
        r.testi.ambate = ambate;
        // The reason is cleared before each save, so an empty result proves the save set none.
        motivo.clear();
        return SalvaPrevisione(r, &motivo);
    };
    QString motivo;
    EXPECT_EQ(salva(QStringLiteral("Tubo"), QStringLiteral("5"), motivo), E::Errore);
    EXPECT_EQ(motivo, soloUnFile);
    EXPECT_EQ(salva(QStringLiteral("Cartella"), QStringLiteral("5"), motivo), E::Errore);
    EXPECT_TRUE(motivo.contains(QStringLiteral("Metodi/Cartella.dat è una cartella"))) << motivo.toStdString();
    // A 0 among the ambate is rejected with a stated reason, while the letter in "2l" and a
    // missing file are refused without one.
    EXPECT_EQ(salva(QStringLiteral("Metodo 1"), QStringLiteral("5;0;7"), motivo), E::Errore);
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("La previsione non si può memorizzare così come è scritta")))
        << motivo.toStdString();
    EXPECT_EQ(salva(QStringLiteral("Metodo 1"), QStringLiteral("2l"), motivo), E::Errore);
    EXPECT_TRUE(motivo.isEmpty());
    EXPECT_EQ(salva(QStringLiteral("Manca"), QStringLiteral("5"), motivo), E::FileMancante);
    EXPECT_TRUE(motivo.isEmpty());

    // A listed method whose file has since been replaced by a FIFO: a change, and why it cannot be read.
    const Esito<void> eliminata = EliminaPrevisione(QStringLiteral("Tubo"), QStringLiteral("Tubo"), 1, RecordMetodo());
    EXPECT_FALSE(eliminata.ok());
    EXPECT_EQ(eliminata.errore(), QStringLiteral("Il metodo Tubo è cambiato dopo che questa finestra lo ha letto: la "
                                                 "previsione non è stata eliminata.\n") +
                                      soloUnFile);
    // The FIFO was never opened, and the other method still has its two forecasts.
    EXPECT_FALSE(tubo.aperto());
    EXPECT_EQ(ContaPrevisioni(record(QStringLiteral("Metodo 1"))), 2);
}

TEST_F(SalvaPrevisioneTest, AFirstStartCreatesTheTwoEmptyMethodsOnce) {
    // A first start creates Metodo 1 and Metodo 2, both as empty files.
    ASSERT_TRUE(CreaMetodiIniziali().ok());
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), (QStringList{QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2")}));
    EXPECT_EQ(file(QStringLiteral("Metodo 1")), QByteArray());
    EXPECT_TRUE(QFileInfo(percorso("Metodi/Metodo 2.dat")).isFile());

    // A folder that exists is the user's: a method deleted from it does not come back.
    QFile::remove(percorso("Metodi/Metodo 2.dat"));
    metodo(QStringLiteral("Metodo 1"), 2);
    ASSERT_TRUE(CreaMetodiIniziali().ok());
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), QStringList{QStringLiteral("Metodo 1")});
    EXPECT_EQ(ContaPrevisioni(record(QStringLiteral("Metodo 1"))), 2);
}
