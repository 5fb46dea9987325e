// The forecast editor: its two modes, the draw panel, listing and picking forecasts, save and delete with their
// messages, and a forecast that comes back as it was typed.
#include "forecasts/finestre/frmInsPrev.h"
#include "app/archivio/ArchivioEstr.h"
#include "forecasts/core/FileMetodi.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ColoreVb.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCornice.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/Tubo.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string_view>
#include <unistd.h>

using R = RecordMetodo;

namespace {
// Title expected on the refusal and confirmation boxes. The box after a successful save carries
// the program's title, and the "Previsione Eliminata!" box carries none.
const QString Attenzione = QStringLiteral("Attenzione");
// First line of the prompt for a forecast that was not written. Several tests append a second
// line, after a newline, that gives the file's or the system's reason.
const QString Errore = QStringLiteral("Errore nella creazione del metodo!");
} // namespace

// Fixture: the main frame from ConCornice over a 40-draw archive written as archivion71.dat, plus
// the starting methods. Each test opens the editor through the frame's menu and reaches its
// controls by object name, as the user's clicks and keys would.
class frmInsPrevTest : public ConCornice {
protected:
    void SetUp() override {
        ConCornice::SetUp();
        ASSERT_TRUE(archivioProva(40).scriviIn(percorso("archivion71.dat")).ok()); // draw 40 is 26/6/1999
        // The starting methods give cmbMetodo its two entries. The refusal tests below expect
        // "Metodo 1" to read back as an empty QByteArray, that is, to hold no forecast.
        ASSERT_TRUE(CreaMetodiIniziali().ok());
    }
    void apri(bool modifica) {
        // mnuGestione22 opens the editor in edit mode and mnuGestione21 in create mode. A later
        // test shows that mnuGestione21 only brings an editor that is already open to the front,
        // keeping its mode.
        frame->findChild<QAction*>(modifica ? "mnuGestione22" : "mnuGestione21")->trigger();
        prendi();
    }
    // The editor now open.
    void prendi() {
        // Lets queued events run first, so that after a save or a delete the window found is the
        // one now open in the frame.
        QCoreApplication::processEvents();
        w = frame->figlio<frmInsPrev>();
        // A fatal assertion inside a void helper only returns from the helper, so the calling test
        // goes on with w as it is.
        ASSERT_NE(w, nullptr);
    }
    template <class T = QLineEdit> T* c(const char* nome) const {
        // A missing control is a non-fatal failure naming it, and nullptr is returned to the
        // caller.
        T* t = w->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(t, nullptr) << nome;
        return t;
    }
    QString testo(const char* nome) const { return c(nome)->text(); }
    QString etichetta(const char* nome) const { return c<QLabel>(nome)->text(); }
    // QTest clicks at the button's centre when no position is given.
    void clic(const char* nome) { QTest::mouseClick(c<xpcmdbutton>(nome), Qt::LeftButton); }
    // An entry picked from a combo box's list, as the user does it.
    void scegli(const char* combo, int indice) {
        QComboBox* b = c<QComboBox>(combo);
        b->setCurrentIndex(indice);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a choice made in
        // the list. The explicit emit makes the pick look like the user's, so the window reacts as
        // it would to a mouse pick.
        emit b->activated(indice);
    }
    void scegliMetodo(const QString& nome) {
        QComboBox* b = c<QComboBox>("cmbMetodo");
        int i = b->findText(nome);
        // A name not in the list, such as "Metodo 7" or "Tubo", is appended first so that there is
        // an index to pick. The combo keeps that extra entry for the rest of the test.
        if (i < 0) {
            b->addItem(nome); // a name the user typed and picked again
            i = b->count() - 1;
        }
        scegli("cmbMetodo", i);
    }
    void digita(const char* nome, const QString& t) {
        // Cleared first, so the keys replace the field's text instead of adding to it.
        c(nome)->clear();
        QTest::keyClicks(c(nome), t);
    }
    // A forecast typed into the fields.
    void compila(const QString& ruote, const QString& ambate, const QString& ambi = {}, const QString& sorti = {},
                 const QString& telefono = {}) {
        // Fields in the order ruote, ambate, ambi, sorti (txtSup), telefono (txtNum). Arguments
        // left out clear their field to empty.
        digita("txtRuote", ruote);
        digita("txtAmbate", ambate);
        digita("txtAmbi", ambi);
        digita("txtSup", sorti);
        digita("txtNum", telefono);
    }
    QByteArray metodo(const QString& nome) const {
        return leggi(QStringLiteral("Metodi/") + nome + QStringLiteral(".dat"));
    }
    RecordMetodo record(const QString& nome) const { return RecordMetodo::daByte(metodo(nome)); }
    // A method of n forecasts, forecast k calculated at draw k and playing the ambata k.
    void metodoDi(const QString& nome, int n) {
        RecordMetodo r;
        // Worked example: k = 3 writes estrazione {0, 3}, date {3, 3, 19, 99}, ruote {1}, 5 colpi
        // and ambata 3. The edit list then shows it as "Previsione n.3 del 03/03/1999".
        for (int k = 1; k <= n; ++k) {
            scriviRiga(r, k, R::RigaEstrazione, {0, k});
            scriviRiga(r, k, R::RigaData, {k, 3, 19, 99});
            scriviRiga(r, k, R::RigaRuote, {1});
            scriviRiga(r, k, R::RigaColpi, {5});
            scriviRiga(r, k, R::RigaAmbate, {k});
        }
        scrivi(QStringLiteral("Metodi/") + nome + QStringLiteral(".dat"), r.bytes());
    }
    QScrollBar* scroll() const { return c<QScrollBar>("VScroll1"); }
    QStringList voci() const {
        // The texts of cmbPrevisione's entries, in list order.
        QStringList v;
        for (int i = 0; i < c<QComboBox>("cmbPrevisione")->count(); ++i)
            v << c<QComboBox>("cmbPrevisione")->itemText(i);
        return v;
    }

    // A QPointer reads as null once the window is deleted, and tests compare it with frame->figlio
    // to tell a reused window from a fresh one.
    QPointer<frmInsPrev> w;
};

TEST_F(frmInsPrevTest, CreateModeLayoutAndLoad) {
    apri(false);
    EXPECT_FALSE(w->modifica());
    EXPECT_EQ(w->Caption(), QStringLiteral("Inserisci Previsione"));
    // The MDI subwindow's size is given in twips and converted by Twips::size.
    EXPECT_EQ(w->subWindow()->size(), Twips::size(12930, 8970));
    // Create mode hides the forecast picker's frame and the delete button; edit mode shows both.
    EXPECT_FALSE(c<QGroupBox>("Frame10")->isVisible());
    EXPECT_FALSE(c<xpcmdbutton>("btnElimina")->isVisible());

    // The draw panel: the last draw, the scroll bar one past it.
    EXPECT_EQ(scroll()->minimum(), 1);
    // The bar's maximum is one past the 40 draws and it starts there, while the labels show draw
    // 40, the last one, dated 26/6/1999.
    EXPECT_EQ(scroll()->maximum(), 41);
    EXPECT_EQ(scroll()->value(), 41);
    EXPECT_EQ(scroll()->pageStep(), 10);
    EXPECT_EQ(etichetta("lblnestr"), QStringLiteral("40"));
    EXPECT_EQ(etichetta("lbldataestr"), QStringLiteral("26/6/1999"));
    // The first cell of the draw grid holds the first number of draw 40, and EstrVis reports the
    // draw shown, not the bar's value.
    EXPECT_EQ(w->txtestrText(0), QStringLiteral("86"));
    EXPECT_EQ(w->EstrVis(), 40);
    EXPECT_EQ(w->griglia().txtestr(7)->parentWidget(), c<QGroupBox>("Frame2"));
    EXPECT_EQ(w->griglia().txtestr(7)->geometry(), Twips::rect(1440 + 600 * 2, 960 + 360, 495, 375));
    EXPECT_EQ(c<QLabel>("Label3")->geometry(), Twips::rect(240, 1080 + 3600, 1095, 255));
    EXPECT_EQ(c<QLabel>("Label21")->geometry(), Twips::rect(240, 1080 + 360, 975, 255));

    auto* colpi = c<QComboBox>("cmbColpi");
    // Colpi is a fixed list from 1 to 30, starting on 10. A stored value outside it leaves no
    // entry chosen, as a later test shows.
    ASSERT_EQ(colpi->count(), 30);
    EXPECT_EQ(colpi->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(colpi->itemText(29), QStringLiteral("30"));
    EXPECT_EQ(colpi->currentText(), QStringLiteral("10"));
    EXPECT_FALSE(colpi->isEditable());
    auto* metodi = c<QComboBox>("cmbMetodo");
    EXPECT_TRUE(metodi->isEditable());
    // The two starting methods are listed, but none is chosen, so a save needs one picked or
    // typed.
    EXPECT_EQ(metodi->count(), 2);
    EXPECT_EQ(metodi->itemText(1), QStringLiteral("Metodo 2"));
    EXPECT_EQ(metodi->currentText(), QString()) << "no method chosen";

    const struct {
        const char *nome, *titolo;
        QRect posto;
    } cornici[] = {
        {"Frame1", "Seleziona Metodo", Twips::rect(5160, 240, 3495, 975)},
        {"Frame2", "Estrazione di Calcolo", Twips::rect(120, 240, 4935, 5175)},
        {"Frame3", "Previsione da Salvare", Twips::rect(5160, 1320, 7575, 7095)},
        {"Frame5", "Colpi di gioco", Twips::rect(6000, 1560, 1455, 1095)},
        {"Frame9", "Sorti Superiori", Twips::rect(120, 3000, 7095, 1095)},
    };
    // Each frame's title and place, in twips converted by Twips::rect.
    for (const auto& f : cornici) {
        EXPECT_EQ(c<QGroupBox>(f.nome)->title(), QString::fromUtf8(f.titolo));
        EXPECT_EQ(c<QGroupBox>(f.nome)->geometry(), f.posto) << f.nome;
    }
    EXPECT_EQ(c<QGroupBox>("Frame3")->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(etichetta("Label6"), QStringLiteral("Es.:15-50;25-12;66-10"));
    EXPECT_EQ(c("txtRuote")->parentWidget(), c<QGroupBox>("Frame4"));

    const struct {
        const char *nome, *caption, *tooltip;
        QRect posto;
    } pulsanti[] = {
        {"btnElabora", "&Salva", "Salva Previsione", Twips::rect(600, 5760, 1335, 375)},
        {"btnCancella", "&Esci", "Chiudi la finestra", Twips::rect(2640, 5760, 1335, 375)},
        {"btnElimina", "&Elimina", "Elimina la previsione", Twips::rect(1680, 6480, 1335, 375)},
    };
    // btnCancella ("&Esci") and btnElimina ("&Elimina") share the access key E.
    for (const auto& p : pulsanti) {
        EXPECT_EQ(c<xpcmdbutton>(p.nome)->Caption(), QString::fromLatin1(p.caption));
        EXPECT_EQ(c<xpcmdbutton>(p.nome)->toolTip(), QString::fromLatin1(p.tooltip));
        EXPECT_EQ(c<xpcmdbutton>(p.nome)->geometry(), p.posto);
    }

    // Picking a method in create mode lists nothing.
    metodoDi(QStringLiteral("Metodo 1"), 2);
    scegliMetodo(QStringLiteral("Metodo 1"));
    // In create mode, picking a method that holds two forecasts lists nothing and shows no
    // message.
    EXPECT_EQ(c<QComboBox>("cmbPrevisione")->count(), 0);
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
}

TEST_F(frmInsPrevTest, EditModeAndTheScrollRule) {
    apri(true);
    EXPECT_TRUE(w->modifica());
    EXPECT_EQ(w->Caption(), QStringLiteral("Modifica Previsione"));
    EXPECT_TRUE(c<QGroupBox>("Frame10")->isVisible());
    EXPECT_TRUE(c<xpcmdbutton>("btnElimina")->isVisible());
    // Worked example of the rule: values 1 and 2 both show draw 1, 3 shows draw 2, and 41 shows
    // draw 40. Value v shows draw v − 1, but never below 1.
    const struct { int valore, estrazione; } casi[] = {{1, 1}, {2, 1}, {3, 2}, {41, 40}};
    for (const auto& v : casi) {
        scroll()->setValue(v.valore);
        EXPECT_EQ(etichetta("lblnestr"), QString::number(v.estrazione));
        EXPECT_EQ(w->EstrVis(), v.estrazione);
    }
}

TEST_F(frmInsPrevTest, AnEmptyArchiveShowsTheFreeSlotAndASaveIsRefused) {
    QFile::remove(percorso("archivion71.dat"));
    apri(false);
    // With no archive the bar has a single position, and the date label shows "0/0/000". A
    // complete forecast is still refused with Errore, and nothing is written to the method.
    EXPECT_EQ(scroll()->maximum(), 1);
    EXPECT_EQ(etichetta("lbldataestr"), QStringLiteral("0/0/000"));
    scegliMetodo(QStringLiteral("Metodo 1"));
    compila(QStringLiteral("Ba"), QStringLiteral("5"));
    clic("btnElabora");
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{Errore});
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), QByteArray());
}

TEST_F(frmInsPrevTest, AnUnreadableArchiveIsToldOnceAndNoForecastIsFiledWithoutItsDraw) {
    QFile::remove(percorso("archivion71.dat"));
    archivioIlleggibile();
    // The unreadable archive is reported once, when the window opens. The draw label then stays
    // empty, and moving the bar to 1 does not bring a draw in.
    apri(false);
    ASSERT_EQ(DialogSeam::messaggi(), QStringList{MsgArchivioIlleggibile()});
    EXPECT_EQ(etichetta("lblnestr"), QString());
    scroll()->setValue(1);
    scegliMetodo(QStringLiteral("Metodo 1"));
    compila(QStringLiteral("Ba"), QStringLiteral("5"));
    clic("btnElabora");
    // The archive message is not repeated on save; only Errore follows it, and the method stays
    // empty.
    EXPECT_EQ(DialogSeam::messaggi(), (QStringList{MsgArchivioIlleggibile(), Errore}));
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), QByteArray());
}

TEST_F(frmInsPrevTest, SaveInCreateModeThenAFreshWindow) {
    apri(false);
    scroll()->setValue(11); // draw 10, dated 28/3/1999
    scegliMetodo(QStringLiteral("Metodo 2"));
    compila(QStringLiteral("Ba-Ca-Tutte"), QStringLiteral("21;36"), QStringLiteral("15-50;25-12"),
            QStringLiteral("15-50-66-71;25-12-10"), QStringLiteral("899.50.60.66"));
    // Colpi 30 is the last entry of the list.
    c<QComboBox>("cmbColpi")->setCurrentText(QStringLiteral("30"));
    // Kept to prove that a successful save replaces the window with a fresh one.
    QPointer<frmInsPrev> vecchia = w;
    clic("btnElabora");

    // The success box: exactly one, OK only, with the program's title.
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt, QStringLiteral("La previsione è stata salvata!"));
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbOKOnly);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Quorvane Previsioni"));
    const RecordMetodo r = record(QStringLiteral("Metodo 2"));
    ASSERT_EQ(metodo(QStringLiteral("Metodo 2")).size(), 12600);
    // The first n bytes of row j of slot 1.
    const auto riga = [&](int j, int n) {
        std::vector<int> v;
        for (int pos = 1; pos <= n; ++pos)
            v.push_back(r.byte(1, j, pos));
        return v;
    };
    EXPECT_EQ(riga(0, 8), (std::vector<int>{0, 10, 89, 9, 50, 60, 66, 0}));
    // Date row: day 28, month 3, then 19 and 99 for 1999.
    EXPECT_EQ(riga(1, 4), (std::vector<int>{28, 3, 19, 99}));
    // Ruote row: Ba, Ca and Tutte stored as 1, 2 and 12, then 0. A later test reads 11, 3, 12 back
    // as "Naz-Fi-Tutte".
    EXPECT_EQ(riga(2, 4), (std::vector<int>{1, 2, 12, 0}));
    EXPECT_EQ(riga(3, 1), (std::vector<int>{30}));
    // The ambate 21 and 36, closed by 0.
    EXPECT_EQ(riga(4, 3), (std::vector<int>{21, 36, 0}));
    // Each ambo is followed by 99, and the list is closed by 0.
    EXPECT_EQ(riga(5, 7), (std::vector<int>{15, 50, 99, 25, 12, 99, 0}));
    // Sorti are stored like ambi: each group followed by 99, the whole closed by 0.
    EXPECT_EQ(riga(6, 10), (std::vector<int>{15, 50, 66, 71, 99, 25, 12, 10, 99, 0}));
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), QByteArray()) << "the other method is untouched";

    // The fresh window is in create mode with empty fields. Colpi is back on 10, no method is
    // chosen and the bar is back on draw 40.
    prendi();
    EXPECT_NE(w.data(), vecchia.data());
    EXPECT_FALSE(w->modifica());
    EXPECT_EQ(w->testi(), (TestiPrevisione{{}, {}, QStringLiteral("10"), {}, {}, {}}));
    EXPECT_EQ(c<QComboBox>("cmbMetodo")->currentText(), QString());
    EXPECT_EQ(etichetta("lblnestr"), QStringLiteral("40"));

    // The next save goes into the next slot.
    scegliMetodo(QStringLiteral("Metodo 2"));
    compila(QStringLiteral("Naz"), QStringLiteral("7"));
    clic("btnElabora");
    // The second save fills slot 2 with draw 40, the draw the fresh window shows.
    EXPECT_EQ(ContaPrevisioni(record(QStringLiteral("Metodo 2"))), 2);
    EXPECT_EQ(record(QStringLiteral("Metodo 2")).estrazione(2), 40);
}

TEST_F(frmInsPrevTest, RefusedSavesShowTheirMessageAndLeaveWindowAndFileAsTheyWere) {
    // "Pieno" gets 10 forecasts, which the message below reports as leaving no room for a new one.
    metodoDi(QStringLiteral("Pieno"), 10);
    // The "Pieno" case also has bad ruote ("Ba - Ca" is refused in its own case) and the ambata
    // "x", yet it gets the full-method message, so that check comes before the ruote are read.
    // "Metodo 9" has no file and is the one case shown with OK only.
    const struct {
        const char* metodo;
        const char *ruote, *ambate, *ambi, *telefono;
        const char* messaggio;
        int stile;
    } casi[] = {
        {"  ", "Ba", "5", "", "", "Bisogna scegliere il metodo al quale deve appartenere la previsione!",
         vb::vbExclamation},
        {"Metodo 1", " ", "5", "", "", "Attenzione scegliere almeno una ruota di gioco!", vb::vbExclamation},
        {"Metodo 1", "Ba", " ", " ", "", "Scegliere almeno una combinazione da giocare!", vb::vbExclamation},
        {"Metodo 9", "Ba", "5", "", "", "Non esiste il file del metodo selezionato!", vb::vbOKOnly},
        {".", "Ba", "5", "", "", "Errore nella creazione del metodo!\nIl nome del metodo \".\" non è valido.",
         vb::vbExclamation},
        {" .. ", "Ba", "5", "", "", "Errore nella creazione del metodo!\nIl nome del metodo \" .. \" non è valido.",
         vb::vbExclamation},
        {"Pieno", "Ba - Ca", "x", "", "",
         "Il metodo contiene già 10 previsioni: non c'è posto per una nuova previsione!\nElimina una previsione del "
         "metodo o scegli un altro metodo.",
         vb::vbExclamation},
        {"Metodo 1", "Ba - Ca", "5", "", "", "Errore nell'inserimento delle ruote!", vb::vbExclamation},
        {"Metodo 1", "Ba--Ca", "5", "", "", "Errore nell'inserimento delle ruote!", vb::vbExclamation},
        {"Metodo 1", "Ba", "",
         "1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;"
         "1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;"
         "1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;1-2;",
         "", "Il numero degli ambi inseriti supera il limite massimo possibile!", vb::vbExclamation},
        {"Metodo 1", "Ba", "256", "", "", "Errore nella creazione del metodo!", vb::vbExclamation},
        {"Metodo 1", "Ba", "5", "15", "", "Errore nella creazione del metodo!", vb::vbExclamation},
        {"Metodo 1", "Ba", "5", "", "   ", "Errore nella creazione del metodo!", vb::vbExclamation},
    };
    apri(false);
    for (const auto& k : casi) {
        SCOPED_TRACE(k.messaggio);
        DialogSeam::azzera();
        // setEditText writes the name without picking an entry, as typing would.
        c<QComboBox>("cmbMetodo")->setEditText(QString::fromUtf8(k.metodo));
        compila(QString::fromUtf8(k.ruote), QString::fromUtf8(k.ambate), QString::fromUtf8(k.ambi), {},
                QString::fromUtf8(k.telefono));
        // Bar value 6 shows draw 5, which every refusal must leave in place.
        scroll()->setValue(6);
        // Taken before the click, so each refusal is compared with the state it started from.
        const TestiPrevisione prima = w->testi();
        const QByteArray uno = metodo(QStringLiteral("Metodo 1")), pieno = metodo(QStringLiteral("Pieno"));
        clic("btnElabora");
        ASSERT_EQ(DialogSeam::mostrati().size(), 1);
        EXPECT_EQ(DialogSeam::mostrati()[0].prompt, QString::fromUtf8(k.messaggio));
        EXPECT_EQ(DialogSeam::mostrati()[0].stile, k.stile);
        EXPECT_EQ(DialogSeam::mostrati()[0].titolo, Attenzione);
        EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), uno);
        EXPECT_EQ(metodo(QStringLiteral("Pieno")), pieno);
        // Queued events run, so a window closed by the refusal would already be gone.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->figlio<frmInsPrev>(), w.data()) << "the window stays";
        EXPECT_EQ(w->testi(), prima);
        EXPECT_EQ(c<QComboBox>("cmbMetodo")->currentText(), QString::fromUtf8(k.metodo));
        EXPECT_EQ(etichetta("lblnestr"), QStringLiteral("5"));
    }
    // No file is made for a missing name, nor at the paths that "." and ".." would give.
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Metodo 9.dat")));
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/..dat")));
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/...dat")));
}

TEST_F(frmInsPrevTest, EditModeListsTheForecastsOfTheMethodPicked) {
    metodoDi(QStringLiteral("Metodo 1"), 3);
    apri(true);
    // Fields are typed before the method is picked, to see which ones the pick clears.
    compila(QStringLiteral("Ba"), QStringLiteral("5"), QStringLiteral("1-2"), QStringLiteral("3-4"),
            QStringLiteral("899"));
    scegliMetodo(QStringLiteral("Metodo 1"));
    // One entry per forecast, named by its slot and by the date row: day k of March 1999 from
    // metodoDi.
    EXPECT_EQ(voci(), (QStringList{"Previsione n.1 del 01/03/1999", "Previsione n.2 del 02/03/1999",
                                   "Previsione n.3 del 03/03/1999"}));
    // Each entry's item data holds its slot number: index 2 holds slot 3.
    EXPECT_EQ(c<QComboBox>("cmbPrevisione")->itemData(2).toInt(), 3);
    EXPECT_EQ(c<QComboBox>("cmbPrevisione")->currentText(), QString()) << "no entry chosen";
    // The pick empties ruote, ambate, ambi and sorti, which were typed as Ba, 5, 1-2 and 3-4.
    EXPECT_EQ(w->testi(), (TestiPrevisione{QStringLiteral("899"), {}, QStringLiteral("10"), {}, {}, {}}))
        << "the telephone and the colpi keep their contents";

    // A method without a file: the message, and the list stays empty.
    scegliMetodo(QStringLiteral("Metodo 7"));
    // A name with no file gives the missing-file message, OK only, and leaves the list empty.
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("Non esiste il file del metodo selezionato!")});
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbOKOnly);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, Attenzione);
    EXPECT_TRUE(voci().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Metodo 7.dat")));

    // An empty method lists nothing.
    scegliMetodo(QStringLiteral("Metodo 2"));
    EXPECT_TRUE(voci().isEmpty());

    // Typing a name, even with Enter, picks nothing: the list comes from picking an entry only.
    QLineEdit* testoMetodo = c<QComboBox>("cmbMetodo")->lineEdit();
    // The count is kept to show that Return adds no entry for the typed name.
    const int nomi = c<QComboBox>("cmbMetodo")->count();
    testoMetodo->clear();
    QTest::keyClicks(testoMetodo, QStringLiteral("metodo 1"));
    QTest::keyClick(testoMetodo, Qt::Key_Return);
    EXPECT_EQ(c<QComboBox>("cmbMetodo")->currentText(), QStringLiteral("metodo 1"));
    EXPECT_TRUE(voci().isEmpty());
    EXPECT_EQ(c<QComboBox>("cmbMetodo")->count(), nomi);
}

TEST_F(frmInsPrevTest, PickingAForecastShowsItsDrawAndRebuildsItsFields) {
    RecordMetodo r;
    // Slot 1 holds only its draw, 2. Slot 2 is the forecast that gets picked, at list index 1.
    scriviRiga(r, 1, R::RigaEstrazione, {0, 2});
    scriviRiga(r, 2, R::RigaEstrazione, {0, 7, 89, 9, 0, 60});
    scriviRiga(r, 2, R::RigaData, {19, 3, 19, 99});
    scriviRiga(r, 2, R::RigaRuote, {11, 3, 12});
    scriviRiga(r, 2, R::RigaColpi, {4});
    scriviRiga(r, 2, R::RigaAmbate, {21, 36, 120});
    scriviRiga(r, 2, R::RigaAmbi, {15, 50, 99, 99});
    scriviRiga(r, 2, R::RigaSorti, {15, 50, 66, 71, 99, 25, 12, 10, 99});
    scrivi(QStringLiteral("Metodi/Metodo 1.dat"), r.bytes());

    apri(true);
    // Bar value 31 shows draw 30 until the forecast is picked.
    scroll()->setValue(31);
    scegliMetodo(QStringLiteral("Metodo 1"));
    scegli("cmbPrevisione", 1);
    // The pick shows the forecast's own draw, 7, with its date read from the archive.
    EXPECT_EQ(etichetta("lblnestr"), QStringLiteral("7"));
    EXPECT_EQ(etichetta("lbldataestr"), ArchivioEstr::carica().valore().testoData(7));
    EXPECT_EQ(scroll()->value(), 31) << "the scroll bar does not move";
    // Rebuilt from the bytes: 89, 9, 0, 60 give "899.00.60". Ruote 11, 3, 12 give "Naz-Fi-Tutte".
    // The ambi 15, 50, 99, 99 give "15-50;", with the trailing 99 giving the ";".
    EXPECT_EQ(w->testi(),
              (TestiPrevisione{"899.00.60", "Naz-Fi-Tutte", "4", "21;36;120", "15-50;", "15-50-66-71;25-12-10"}));

    // Colpi outside the list leave no choice, and a save then changes nothing.
    r.setByte(2, R::RigaColpi, 1, 45);
    // Slot 2's colpi is rewritten to 45, outside the list of 1 to 30.
    scrivi(QStringLiteral("Metodi/Metodo 1.dat"), r.bytes());
    // Picked again so the window reads the rewritten file.
    scegliMetodo(QStringLiteral("Metodo 1"));
    scegli("cmbPrevisione", 1);
    EXPECT_EQ(c<QComboBox>("cmbColpi")->currentIndex(), -1);
    clic("btnElabora");
    // With no colpi chosen, the save is refused with Errore, and the file keeps the bytes written
    // by the test.
    EXPECT_EQ(DialogSeam::messaggi().last(), Errore);
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), r.bytes());
}

TEST_F(frmInsPrevTest, EditModeSaveReplacesTheChosenForecastOnly) {
    metodoDi(QStringLiteral("Metodo 1"), 5);
    metodoDi(QStringLiteral("Metodo 2"), 5);
    apri(true);
    scegliMetodo(QStringLiteral("Metodo 1"));
    compila(QStringLiteral("Ve"), QStringLiteral("9"));
    clic("btnElabora");
    // Picking a method without picking a forecast leaves the save nothing to replace.
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{Errore}) << "no forecast chosen";

    // Index 2 is slot 3, the forecast of draw 3.
    scegli("cmbPrevisione", 2);
    digita("txtAmbate", QStringLiteral("77"));
    // A name typed after the list was made does not receive the listed method's slot.
    c<QComboBox>("cmbMetodo")->setEditText(QStringLiteral("Metodo 2"));
    DialogSeam::azzera();
    const QByteArray due = metodo(QStringLiteral("Metodo 2"));
    clic("btnElabora");
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{Errore});
    // The save is refused, and "Metodo 2" keeps its bytes.
    EXPECT_EQ(metodo(QStringLiteral("Metodo 2")), due);

    c<QComboBox>("cmbMetodo")->setEditText(QStringLiteral("Metodo 1"));
    DialogSeam::azzera();
    clic("btnElabora");
    // With the listed method's name back, the save goes through into slot 3.
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("La previsione è stata salvata!")});
    const RecordMetodo r = record(QStringLiteral("Metodo 1"));
    // Slot 3 is replaced in place: there are still 5 forecasts, slot 3 now plays 77, and its date
    // row keeps the century byte 19.
    EXPECT_EQ(ContaPrevisioni(r), 5);
    EXPECT_EQ(r.estrazione(3), 3) << "the draw shown is the forecast's own";
    EXPECT_EQ(r.byte(3, R::RigaAmbate, 1), 77);
    EXPECT_EQ(r.byte(3, R::RigaData, 3), 19);
    // The following slot is untouched.
    EXPECT_EQ(r.estrazione(4), 4);

    // The fresh window keeps the edit mode, also when the frame then passes the create mode to it: the menu's
    // "Crea Previsione" only brings the open editor to the front.
    prendi();
    EXPECT_TRUE(w->modifica());
    const QPointer<frmInsPrev> riaperta = w;
    frame->findChild<QAction*>("mnuGestione21")->trigger();
    // The frame's own mode is now create, yet the open editor keeps edit mode.
    EXPECT_FALSE(frame->ModificaPrev());
    prendi();
    EXPECT_EQ(w, riaperta);
    EXPECT_TRUE(w->modifica());
    EXPECT_EQ(w->Caption(), QStringLiteral("Modifica Previsione"));
    EXPECT_TRUE(c<xpcmdbutton>("btnElimina")->isVisible());
}

TEST_F(frmInsPrevTest, DeleteAsksMovesTheLaterForecastsDownAndReopens) {
    metodoDi(QStringLiteral("Metodo 1"), 5);
    apri(true);
    clic("btnElimina");
    // Delete with nothing chosen is refused before any question is asked.
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("Nessuna previsione selezionata!")});
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);

    scegliMetodo(QStringLiteral("Metodo 1"));
    scegli("cmbPrevisione", 2);
    const QByteArray prima = metodo(QStringLiteral("Metodo 1"));
    DialogSeam::azzera();
    // The question answered No: nothing is written.
    DialogSeam::rispondi(vb::vbNo);
    clic("btnElimina");
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("Sicuro di eliminare la previsione?")});
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbYesNo);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, Attenzione);
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), prima);

    // Text typed into the list without picking an entry is no choice.
    c<QComboBox>("cmbPrevisione")->setEditText(QStringLiteral("Previsione n.3"));
    DialogSeam::azzera();
    clic("btnElimina");
    EXPECT_EQ(DialogSeam::messaggi(), (QStringList{QStringLiteral("Sicuro di eliminare la previsione?"),
                                                   QStringLiteral("Errore nell'eliminaizione della previsione!")}));
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), prima);

    // The forecast is picked again so that the delete below has a real choice.
    scegli("cmbPrevisione", 2);
    DialogSeam::azzera();
    QPointer<frmInsPrev> vecchia = w;
    clic("btnElimina");
    // Two boxes: the question, then "Previsione Eliminata!" with OK only and no title.
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_EQ(DialogSeam::mostrati()[1].prompt, QStringLiteral("Previsione Eliminata!"));
    EXPECT_EQ(DialogSeam::mostrati()[1].stile, vb::vbOKOnly);
    EXPECT_EQ(DialogSeam::mostrati()[1].titolo, QString());
    const RecordMetodo r = record(QStringLiteral("Metodo 1"));
    // Deleting slot 3 of 5 moves the later ones down: slot 3 now plays 4 and slot 4 plays 5.
    EXPECT_EQ(ContaPrevisioni(r), 4);
    EXPECT_EQ(r.byte(3, R::RigaAmbate, 1), 4);
    EXPECT_EQ(r.byte(4, R::RigaAmbate, 1), 5);

    prendi();
    EXPECT_NE(w.data(), vecchia.data());
    EXPECT_TRUE(w->modifica());
    scegliMetodo(QStringLiteral("Metodo 1"));
    EXPECT_EQ(voci().size(), 4);
    // The entry at index 2 is now the old forecast 4, still dated 04/03/1999 from its date row.
    EXPECT_EQ(voci()[2], QStringLiteral("Previsione n.3 del 04/03/1999"));
}

// "Modifica Previsione" shows forecast 2 of three (draws 300, 299, 298); another program then rewrites the method
// with 300 and 298 alone, so that slot 2 holds the forecast of draw 298. Neither a delete nor a save may land on it:
// nothing is written, the message says the method changed, and the list is made again from the file as it is now,
// where the same action goes through.
TEST_F(frmInsPrevTest, AWriteOverAMethodChangedOutsideIsRefusedAndTheMethodShownAsItIsNow) {
    // An archive of 300 draws, so that draws 298 to 300 exist.
    ASSERT_TRUE(archivioProva(300).scriviIn(percorso("archivion71.dat")).ok());
    const auto metodoCon = [this](std::initializer_list<int> estrazioni) {
        RecordMetodo r;
        int k = 0;
        for (const int e : estrazioni) {
            ++k;
            // Worked example: 300 is stored as {3, 0} and plays 30 (300 % 90); 298 is stored as
            // {2, 98} and plays 28. Day k makes the entries read "01/03/1999", "02/03/1999" and so
            // on.
            scriviRiga(r, k, R::RigaEstrazione, {e / 100, e % 100});
            scriviRiga(r, k, R::RigaData, {k, 3, 19, 99});
            scriviRiga(r, k, R::RigaRuote, {1});
            scriviRiga(r, k, R::RigaColpi, {5});
            scriviRiga(r, k, R::RigaAmbate, {e % 90});
        }
        scrivi(QStringLiteral("Metodi/Metodo 1.dat"), r.bytes());
    };
    // The tail of the refusal, where %1 is "eliminata" or "salvata".
    const QString cambiato =
        QStringLiteral("\nIl metodo Metodo 1 è cambiato dopo che questa finestra lo ha letto: la "
                       "previsione non è stata %1.\nLa finestra mostra ora il metodo com'è adesso.");
    const struct {
        const char* pulsante;
        QString errore;
        const char* fatto;
        QString riuscito;
    } casi[] = {
        {"btnElimina", QStringLiteral("Errore nell'eliminaizione della previsione!"), "eliminata",
         QStringLiteral("Previsione Eliminata!")},
        {"btnElabora", Errore, "salvata", QStringLiteral("La previsione è stata salvata!")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.pulsante);
        // The delete path must answer the confirmation Yes; the save path retypes the ambata
        // instead.
        const bool elimina = caso.pulsante == std::string_view("btnElimina");
        metodoCon({300, 299, 298});
        apri(true);
        scegliMetodo(QStringLiteral("Metodo 1"));
        scegli("cmbPrevisione", 1);
        ASSERT_EQ(etichetta("lblnestr"), QStringLiteral("299"));
        // Rewritten behind the window's back, so that slot 2 now holds draw 298.
        metodoCon({300, 298});
        const QByteArray altro = metodo(QStringLiteral("Metodo 1"));

        DialogSeam::azzera();
        if (elimina)
            DialogSeam::rispondi(vb::vbYes);
        // Kept to prove that the window stays open after the refusal.
        const QPointer<frmInsPrev> prima = w;
        const TestiPrevisione scelti = w->testi();
        clic(caso.pulsante);
        ASSERT_FALSE(DialogSeam::mostrati().isEmpty());
        EXPECT_EQ(DialogSeam::mostrati().last().prompt, caso.errore + cambiato.arg(QLatin1String(caso.fatto)));
        EXPECT_EQ(DialogSeam::mostrati().last().stile, vb::vbExclamation);
        EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), altro) << "the other program's change stays";
        ASSERT_EQ(frame->figlio<frmInsPrev>(), prima.data()) << "the window stays open";
        EXPECT_EQ(voci(), (QStringList{QStringLiteral("Previsione n.1 del 01/03/1999"),
                                       QStringLiteral("Previsione n.2 del 02/03/1999")}));
        // The list is rebuilt from the file as it is now, with two entries and none chosen.
        EXPECT_EQ(c<QComboBox>("cmbPrevisione")->currentIndex(), -1);
        EXPECT_EQ(w->testi(), scelti) << "the fields keep what they showed";

        // Read again, the method takes the action, on the forecast now shown.
        scegli("cmbPrevisione", 1);
        ASSERT_EQ(etichetta("lblnestr"), QStringLiteral("298"));
        DialogSeam::azzera();
        if (elimina)
            DialogSeam::rispondi(vb::vbYes);
        else
            digita("txtAmbate", QStringLiteral("77"));
        clic(caso.pulsante);
        EXPECT_EQ(DialogSeam::messaggi().last(), caso.riuscito);
        const RecordMetodo r = record(QStringLiteral("Metodo 1"));
        // The delete leaves only slot 1. The save keeps both slots and writes 77 into slot 2.
        EXPECT_EQ(ContaPrevisioni(r), elimina ? 1 : 2);
        EXPECT_EQ(r.estrazione(1), 300);
        if (!elimina) {
            EXPECT_EQ(r.estrazione(2), 298);
            EXPECT_EQ(r.byte(2, R::RigaAmbate, 1), 77);
        }
        // A success replaced the window, so it is fetched again and closed, and the next pass
        // opens a fresh editor.
        prendi();
        clic("btnCancella");
        QCoreApplication::processEvents();
        DialogSeam::azzera();
    }
}

// "Modifica Previsione", a forecast picked and retyped; then another program changes the method file. The save or the
// delete is refused with a message that says the method changed, whatever took its place, and the window keeps what
// the user typed, the colpi, the method's name and the draw shown. Its list shows the method as it is now with no
// forecast chosen, so that a second "Salva" or "Elimina" finds none and writes nothing.
TEST_F(frmInsPrevTest, ARefusalOverAChangedMethodKeepsWhatWasTypedAndChoosesNoForecast) {
    const QString file = percorso("Metodi/Metodo 1.dat");
    // The path in the local 8-bit encoding, for the POSIX calls below.
    const QByteArray disco = QFile::encodeName(file);
    const QString cambiato = QStringLiteral(
        "\nIl metodo Metodo 1 è cambiato dopo che questa finestra lo ha letto: la previsione non è stata %1.");
    const QString riletto = QStringLiteral("\nLa finestra mostra ora il metodo com'è adesso.");
    const QString leggere = QStringLiteral("\nImpossibile leggere il metodo Metodo 1: ");
    const QString mancante = QStringLiteral("Non esiste il file del metodo selezionato!");
    const QString eliminazione = QStringLiteral("Errore nell'eliminaizione della previsione!");
    const struct {
        const char* caso;
        std::function<void()> cambia;
        QString motivo;  // after the line that says the method changed
        int voci;        // listed after the refusal
        QString dinuovo; // a second "Salva"
    } casi[] = {
        {"rewritten", [&] { metodoDi(QStringLiteral("Metodo 1"), 2); }, {}, 2, Errore},
        {"removed", [&] { ASSERT_EQ(::unlink(disco.constData()), 0); }, {}, 0, mancante},
        {"a link to nothing",
         [&] {
             ASSERT_EQ(::unlink(disco.constData()), 0);
             ASSERT_EQ(::symlink("Nessuno.dat", disco.constData()), 0);
         },
         leggere + QStringLiteral("il collegamento simbolico rimanda a un file che non esiste"), 0,
         Errore + leggere + QStringLiteral("il collegamento simbolico rimanda a un file che non esiste")},
        {"a folder",
         [&] {
             ASSERT_EQ(::unlink(disco.constData()), 0);
             ASSERT_TRUE(QDir().mkdir(file));
         },
         leggere + QStringLiteral("Metodi/Metodo 1.dat è una cartella, non un file."), 0,
         Errore + leggere + QStringLiteral("Metodi/Metodo 1.dat è una cartella, non un file.")},
    };
    // Each change is tried under save, then under delete.
    for (const bool elimina : {false, true}) {
        for (const auto& k : casi) {
            SCOPED_TRACE(std::string(k.caso) + (elimina ? ", delete" : ", save"));
            // Clears what the previous case left. unlink removes a file or a link; if it fails,
            // the path is the folder from the last case, which rmdir removes.
            if (::unlink(disco.constData()) != 0)
                QDir().rmdir(file);
            metodoDi(QStringLiteral("Metodo 1"), 3);
            apri(true);
            scegliMetodo(QStringLiteral("Metodo 1"));
            // Index 2 picks slot 3, the forecast of draw 3.
            scegli("cmbPrevisione", 2);
            digita("txtAmbate", QStringLiteral("44;45"));
            digita("txtNum", QStringLiteral("899.7"));
            c<QComboBox>("cmbColpi")->setCurrentText(QStringLiteral("7"));
            const TestiPrevisione digitati = w->testi();
            const QString estrazione = etichetta("lblnestr"), data = etichetta("lbldataestr");
            const int valore = scroll()->value();
            ASSERT_EQ(estrazione, QStringLiteral("3"));
            k.cambia();
            // Taken after the change, to check that neither the refusal nor the retries turn the
            // link or the folder back into a file.
            const QFileInfo dopoCambio(file);
            const QByteArray altro = metodo(QStringLiteral("Metodo 1"));

            DialogSeam::azzera();
            if (elimina)
                DialogSeam::rispondi(vb::vbYes);
            clic(elimina ? "btnElimina" : "btnElabora");
            // Only a save over a removed file is reported with the missing-file text and OK only.
            // A delete keeps its own error text in every case.
            const bool senzaFile = !elimina && k.voci == 0 && k.motivo.isEmpty();
            // Worked example: saving after "a folder" gives Errore, then the "salvata" line, then
            // the folder reason, then the line that says the window shows the method as it is now.
            const QString atteso = (elimina     ? eliminazione
                                    : senzaFile ? mancante
                                                : Errore) +
                                   cambiato.arg(QLatin1String(elimina ? "eliminata" : "salvata")) + k.motivo + riletto;
            EXPECT_EQ(DialogSeam::messaggi().last(), atteso);
            EXPECT_EQ(DialogSeam::mostrati().last().stile, senzaFile ? vb::vbOKOnly : vb::vbExclamation);
            EXPECT_EQ(w->testi(), digitati);
            EXPECT_EQ(etichetta("lblnestr"), estrazione);
            EXPECT_EQ(etichetta("lbldataestr"), data);
            EXPECT_EQ(scroll()->value(), valore);
            EXPECT_EQ(c<QComboBox>("cmbMetodo")->currentText(), QStringLiteral("Metodo 1"));
            EXPECT_EQ(voci().size(), k.voci);
            EXPECT_EQ(c<QComboBox>("cmbPrevisione")->currentIndex(), -1);
            EXPECT_EQ(c<QComboBox>("cmbPrevisione")->currentText(), QString());

            // No forecast is chosen now: neither button writes anything.
            DialogSeam::azzera();
            clic("btnElabora");
            // The retried save finds no forecast chosen. Where the file is gone or unreadable, it
            // reports that instead: the missing-file text, or Errore with the reason.
            EXPECT_EQ(DialogSeam::messaggi(), QStringList{k.dinuovo});
            DialogSeam::azzera();
            clic("btnElimina");
            EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("Nessuna previsione selezionata!")});
            EXPECT_EQ(w->testi(), digitati);
            EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), altro);
            EXPECT_EQ(QFileInfo(file).isSymLink(), dopoCambio.isSymLink());
            EXPECT_EQ(QFileInfo(file).isDir(), dopoCambio.isDir());
            // Saving through the dangling link must not create its target.
            EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/Nessuno.dat"))) << "nothing is made where the link leads";
            // Closed so that the next case opens a fresh editor.
            clic("btnCancella");
            QCoreApplication::processEvents();
        }
    }
}

// A save or a delete that the system refuses says why after the window's own message.
TEST_F(frmInsPrevTest, AWriteThatFailsSaysWhy) {
    metodoDi(QStringLiteral("Metodo 1"), 3);
    const QByteArray prima = metodo(QStringLiteral("Metodo 1"));
    const QString motivo =
        QStringLiteral("\nImpossibile scrivere il metodo Metodo 1: il file supera la dimensione massima consentita");
    apri(true);
    scegliMetodo(QStringLiteral("Metodo 1"));
    // Index 1 picks slot 2.
    scegli("cmbPrevisione", 1);
    {
        // While limite exists, the writes are expected to fail with the reason in motivo. The
        // braces end it before the file is compared.
        const LimiteFile limite(4096);
        ASSERT_TRUE(limite.attivo());
        DialogSeam::azzera();
        clic("btnElabora");
        EXPECT_EQ(DialogSeam::messaggi(), QStringList{Errore + motivo});
        DialogSeam::azzera();
        DialogSeam::rispondi(vb::vbYes);
        clic("btnElimina");
        // The confirmation comes first, then the delete error with the same reason.
        EXPECT_EQ(DialogSeam::messaggi(),
                  (QStringList{QStringLiteral("Sicuro di eliminare la previsione?"),
                               QStringLiteral("Errore nell'eliminaizione della previsione!") + motivo}));
    }
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), prima);
    // The failed writes leave the list and its choice as they were.
    EXPECT_EQ(voci().size(), 3) << "the window stays as it was";
    EXPECT_EQ(c<QComboBox>("cmbPrevisione")->currentIndex(), 1);
}

TEST_F(frmInsPrevTest, ASavedForecastComesBackAsTyped) {
    // Draws of two centuries: the forecast keeps the century of its draw.
    ArchivioEstr a = archivioProva(3);
    const QDate date[] = {QDate(1950, 7, 9), QDate(2000, 1, 3), QDate(2099, 12, 31)};
    for (int s = 1; s <= 3; ++s) {
        // Archive date bytes for draws 1 to 3 are day, month, year % 100 and year / 100. For
        // example, 31/12/2099 gives 31, 12, 99, 20.
        a.setByte(s, 0, 1, quint8(date[s - 1].day()));
        a.setByte(s, 0, 2, quint8(date[s - 1].month()));
        a.setByte(s, 0, 3, quint8(date[s - 1].year() % 100));
        a.setByte(s, 0, 4, quint8(date[s - 1].year() / 100));
    }
    ASSERT_TRUE(a.scriviIn(percorso("archivion71.dat")).ok());

    const TestiPrevisione digitati[] = {
        {"899.50.60.66", "ba-NAZ", "7", "21;36", "15-50;25-12;66-10", "15-50-66-71;25-12-10"},
        {"", "Tutte", "10", "", "15-50;", ""},
        {"2559.00.255", "Ve-Ge-Mi", "30", "91;255", "", "1;2-3"},
    };
    const char* voci[] = {"Previsione n.1 del 09/07/1950", "Previsione n.2 del 03/01/2000",
                          "Previsione n.3 del 31/12/2099"};
    apri(false);
    for (int i = 0; i < 3; ++i) {
        const TestiPrevisione& t = digitati[i];
        // Bar value i + 2 shows draw i + 1, so forecast i is filed at draw i + 1.
        scroll()->setValue(i + 2);
        scegliMetodo(QStringLiteral("Metodo 1"));
        compila(t.ruote, t.ambate, t.ambi, t.sorti, t.telefono);
        c<QComboBox>("cmbColpi")->setCurrentText(t.colpi);
        clic("btnElabora");
        ASSERT_EQ(DialogSeam::messaggi().last(), QStringLiteral("La previsione è stata salvata!"));
        prendi();
    }
    const RecordMetodo r = record(QStringLiteral("Metodo 1"));
    // The method's date row puts the century before the two-digit year, the reverse of the
    // archive: 1950 gives 19, 50 and 2000 gives 20, 0.
    EXPECT_EQ((std::vector<int>{r.byte(1, 1, 3), r.byte(1, 1, 4), r.byte(2, 1, 3), r.byte(2, 1, 4)}),
              (std::vector<int>{19, 50, 20, 0}));

    // The create-mode window is closed and reopened in edit mode, to read the three forecasts
    // back.
    clic("btnCancella");
    apri(true);
    ASSERT_TRUE(w->modifica());
    scegliMetodo(QStringLiteral("Metodo 1"));
    ASSERT_EQ(this->voci(), (QStringList{voci[0], voci[1], voci[2]}));
    for (int i = 0; i < 3; ++i) {
        scegli("cmbPrevisione", i);
        TestiPrevisione atteso = digitati[i];
        // Only the ruote change: "ba-NAZ" comes back as "Ba-Naz". The other fields return exactly
        // as typed, even "2559.00.255" and the ambata 255.
        atteso.ruote = QStringList{"Ba-Naz", "Tutte", "Ve-Ge-Mi"}[i];
        EXPECT_EQ(w->testi(), atteso) << i;
        EXPECT_EQ(etichetta("lblnestr"), QString::number(i + 1));
    }

    // Saved again unchanged, each stores the very same bytes.
    const QByteArray prima = metodo(QStringLiteral("Metodo 1"));
    for (int i = 0; i < 3; ++i) {
        scegliMetodo(QStringLiteral("Metodo 1"));
        scegli("cmbPrevisione", i);
        clic("btnElabora");
        prendi();
    }
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), prima);
}

TEST_F(frmInsPrevTest, AForecastThatWouldNotReadBackAsTypedIsNotSaved) {
    const struct {
        // Each case holds a number or an empty item that the stored rows could not give back as
        // typed. The message's second line names the rule that 0 closes the lists.
        const char *ambate, *ambi, *sorti, *telefono;
    } casi[] = {
        {"5;0;7", "", "", ""},   {"", "12-0-45;33-44", "", ""}, {"", "10-99", "", ""},         {"", "", ";15-50", ""},
        {"", ";;15-50", "", ""}, {"21", "", "", "5.50"},        {"21", "", "", "899.50.0.60"}, {"", "", "99", ""},
        {"", "", "099", ""},
    };
    apri(false);
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.ambate) + " | " + k.ambi + " | " + k.sorti + " | " + k.telefono);
        DialogSeam::azzera();
        c<QComboBox>("cmbMetodo")->setEditText(QStringLiteral("Metodo 1"));
        compila(QStringLiteral("Ba"), QString::fromLatin1(k.ambate), QString::fromLatin1(k.ambi),
                QString::fromLatin1(k.sorti), QString::fromLatin1(k.telefono));
        const TestiPrevisione prima = w->testi();
        clic("btnElabora");
        ASSERT_EQ(DialogSeam::mostrati().size(), 1);
        // The prompt is exactly two lines: Errore, then the reason.
        const QStringList righe = DialogSeam::mostrati()[0].prompt.split(QLatin1Char('\n'));
        ASSERT_EQ(righe.size(), 2);
        EXPECT_EQ(righe[0], Errore);
        EXPECT_TRUE(righe[1].contains(QStringLiteral("lo 0 chiude gli elenchi"))) << righe[1].toStdString();
        EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
        EXPECT_EQ(DialogSeam::mostrati()[0].titolo, Attenzione);
        EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), QByteArray()) << "nothing written";
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->figlio<frmInsPrev>(), w.data()) << "the window stays";
        EXPECT_EQ(w->testi(), prima);
    }

    // The same numbers written so that they read back are saved.
    DialogSeam::azzera();
    c<QComboBox>("cmbMetodo")->setEditText(QStringLiteral("Metodo 1"));
    compila(QStringLiteral("Ba"), QStringLiteral("5;7"), QStringLiteral("15-50;"), QStringLiteral("15-50"),
            QStringLiteral("899.0.60"));
    clic("btnElabora");
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("La previsione è stata salvata!")});
    EXPECT_EQ(ContaPrevisioni(record(QStringLiteral("Metodo 1"))), 1);
}

TEST_F(frmInsPrevTest, AFifoInPlaceOfAMethodIsNamedAndNeverWaitedOn) {
    // Tubo puts a FIFO at the method's path.
    const Tubo tubo(percorso("Metodi/Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    const QString nonUnFile =
        QStringLiteral("Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario.");
    apri(false);
    c<QComboBox>("cmbMetodo")->setEditText(QStringLiteral("Tubo"));
    compila(QStringLiteral("Ba"), QStringLiteral("5"));
    clic("btnElabora");
    // Errore is followed by the reason that the path is not a regular file.
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{Errore + QLatin1Char('\n') + nonUnFile});
    // aperto stays false: the window names the FIFO without opening it, so the save does not wait
    // for a writer.
    EXPECT_FALSE(tubo.aperto());
}

TEST_F(frmInsPrevTest, AFifoInPlaceOfAMethodPickedInEditModeIsNamed) {
    const Tubo tubo(percorso("Metodi/Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    apri(true);
    // Picked in edit mode, the FIFO gives the same reason, as an exclamation, and lists nothing.
    scegliMetodo(QStringLiteral("Tubo"));
    EXPECT_EQ(
        DialogSeam::messaggi(),
        QStringList{QStringLiteral("Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario.")});
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
    EXPECT_TRUE(voci().isEmpty());
    EXPECT_FALSE(tubo.aperto());
}

TEST_F(frmInsPrevTest, EsciClosesWithoutSaving) {
    apri(false);
    scegliMetodo(QStringLiteral("Metodo 1"));
    compila(QStringLiteral("Ba"), QStringLiteral("5"));
    clic("btnCancella");
    // Queued events run so that the closed window is gone from the frame. The typed forecast was
    // never written.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->figlio<frmInsPrev>(), nullptr);
    EXPECT_EQ(metodo(QStringLiteral("Metodo 1")), QByteArray());
}
