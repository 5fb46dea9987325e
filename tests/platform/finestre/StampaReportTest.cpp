// Printing a report: the question, printing the whole content (to a PDF file or the real default printer),
// and a failing job.
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/VisoreReport.h"
#include "tests/support/CartellaTemporanea.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

// A report long enough for several pages, with a recognisable first and last line.
QByteArray reportLungo() {
    // The first line carries a UTF-8 degree sign, so the PDF text check also covers a character
    // outside ASCII. With the 150 numbered lines and the closing one, the report has 152 lines.
    QByteArray r = "Estrazione n\xc2\xb0 6900 del 12/03/2005\r\n";
    for (int i = 1; i <= 150; ++i)
        r += "Previsione n. " + QByteArray::number(i) + "  Ambata 12 su Ba al colpo 3\r\n";
    r += "Fine del rapporto\r\n";
    return r;
}

// Counts page objects in the raw PDF bytes: "/Type /Page" not followed by a letter, so the
// "/Pages" tree nodes are left out. Latin-1 maps each byte to one character, so the binary parts
// of the file cannot break the conversion.
int pagineDelPdf(const QByteArray& pdf) {
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = pagina.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

// The PDF's text when poppler's pdftotext is at hand; an empty text otherwise.
QString testoDelPdf(const QString& pdf) {
    // Without pdftotext on the path the caller gets an empty text and skips its text checks.
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programma.isEmpty())
        return QString();
    QProcess p;
    // The output file "-" sends the extracted text to standard output, which is read back below.
    p.start(programma, {pdf, QStringLiteral("-")});
    // The result of the wait is not checked: after 30 seconds, whatever output has arrived is
    // returned.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs a program and returns its standard output. It returns an empty text when the program does
// not finish within 30 seconds or crashes; a non-zero exit code still returns the output.
QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

class StampaReportTest : public CartellaTemporanea {
protected:
    // The base SetUp runs first, so the temporary folder exists before the report is written into
    // it. Each test then starts with the long report loaded and the PDF seam reset with an empty
    // path.
    void SetUp() override {
        CartellaTemporanea::SetUp();
        StampaSeam::suPdf(QString());
        scrivi("Esiti.txt", reportLungo());
        visore.LoadFile(percorso("Esiti.txt"));
    }
    void TearDown() override {
        // Reset again so that a PDF path set by one test does not carry into the next.
        StampaSeam::suPdf(QString());
        CartellaTemporanea::TearDown();
    }

    VisoreReport visore;
};

TEST_F(StampaReportTest, AnswerNoPrintsNothingAndChangesNothing) {
    for (const QString& domanda : {QStringLiteral("Stampo la previsione?"), QStringLiteral("Stampo la statistica?")}) {
        // Clears the dialogs recorded in the previous round, so the size check below counts only
        // this question's dialogs.
        DialogSeam::azzera();
        StampaSeam::suPdf(percorso("stampa.pdf"));
        const QString prima = visore.toPlainText();
        DialogSeam::rispondi(vb::vbNo);
        EXPECT_EQ(stampaReport(visore, domanda), EsitoStampa::NonRichiesta);

        const auto mostrati = DialogSeam::mostrati();
        ASSERT_EQ(mostrati.size(), 1) << "only the question";
        EXPECT_EQ(mostrati[0].prompt, domanda);
        EXPECT_EQ(mostrati[0].titolo, QStringLiteral("Zelvaro"));
        EXPECT_EQ(mostrati[0].stile, vb::vbYesNo) << "Yes and No, no icon";
        EXPECT_FALSE(QFile::exists(percorso("stampa.pdf")));
        EXPECT_EQ(visore.toPlainText(), prima);
    }
}

TEST_F(StampaReportTest, YesPrintsTheWholeContentNotJustWhatIsSelectedOrVisible) {
    StampaSeam::suPdf(percorso("stampa.pdf"));
    // A 300 by 100 widget shows only a few lines, and the selection covers characters 5 to 20.
    // Finding at least 3 pages and the last line in the PDF shows that the whole document is
    // printed regardless.
    visore.resize(300, 100);
    QTextCursor c = visore.textCursor();
    c.setPosition(5);
    c.setPosition(20, QTextCursor::KeepAnchor);
    visore.setTextCursor(c);

    DialogSeam::rispondi(vb::vbYes);
    EXPECT_EQ(stampaReport(visore, QStringLiteral("Stampo la previsione?")), EsitoStampa::Stampata);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1) << "no message after a good print";

    const QByteArray pdf = leggi("stampa.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GE(pagineDelPdf(pdf), 3) << "152 lines take several pages";
    const QString testo = testoDelPdf(percorso("stampa.pdf"));
    // The text checks run only when pdftotext exists; the page count above runs on every machine.
    if (!testo.isEmpty()) {
        EXPECT_TRUE(testo.contains(QStringLiteral("Estrazione n° 6900 del 12/03/2005")));
        EXPECT_TRUE(testo.contains(QStringLiteral("Previsione n. 150")));
        EXPECT_TRUE(testo.contains(QStringLiteral("Fine del rapporto")));
    }
}

TEST_F(StampaReportTest, FailingJobWarnsAndTheProgramGoesOn) {
    // A file in folders that do not exist cannot be written, so the job fails after the Yes, and
    // the second dialog is the warning.
    StampaSeam::suPdf(percorso("manca/la/cartella/stampa.pdf"));
    DialogSeam::rispondi(vb::vbYes);
    EXPECT_EQ(stampaReport(visore, QStringLiteral("Stampo la previsione?")), EsitoStampa::Fallita);
    const auto mostrati = DialogSeam::mostrati();
    ASSERT_EQ(mostrati.size(), 2);
    EXPECT_TRUE(mostrati[1].prompt.startsWith(QStringLiteral("La stampa su"))) << mostrati[1].prompt.toStdString();
    EXPECT_EQ(mostrati[1].stile, vb::vbExclamation);
    EXPECT_EQ(mostrati[1].titolo, QStringLiteral("Attenzione"));
    EXPECT_FALSE(visore.toPlainText().isEmpty());
}

// Prints through the system's real default printer when that is a cups-pdf queue (as .ci/run sets up), and
// waits for the job to complete and its PDF to appear. Any other machine skips it: a real printer would waste
// paper, and the test never changes the machine's printers.
TEST_F(StampaReportTest, RealDefaultPrinterCompletesTheJob) {
    // There are three reasons to skip, in this order: no default printer, no lpstat to follow the
    // job, or a default queue whose device, as lpstat -v lists it, is not a cups-pdf one.
    const QString stampante = QPrinterInfo::defaultPrinterName();
    if (stampante.isEmpty())
        GTEST_SKIP() << "no default printer on this machine (.ci/run sets up a cups-pdf one)";
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (lpstat.isEmpty())
        GTEST_SKIP() << "lpstat is missing, so the job cannot be followed";
    if (!esegui(lpstat, {QStringLiteral("-v"), stampante}).contains(QStringLiteral("cups-pdf:/")))
        GTEST_SKIP() << "the default printer " << stampante.toStdString()
                     << " is not a cups-pdf queue; not printing on a real device";

    // Where cups-pdf writes: its configured folder for known users and the one for anonymous jobs.
    QString uscita = QStringLiteral("${HOME}/PDF");
    // These defaults are replaced only by configuration lines of exactly two whitespace-separated
    // words whose first word is Out or AnonDirName. A line whose first word is anything else, such
    // as one starting with a comment sign, is ignored.
    QString anonima = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly))
        for (const QString& riga : QString::fromLocal8Bit(conf.readAll()).split(QLatin1Char('\n'))) {
            const QStringList parti = riga.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
            if (parti.size() == 2 && parti[0] == QLatin1String("Out"))
                uscita = parti[1];
            else if (parti.size() == 2 && parti[0] == QLatin1String("AnonDirName"))
                anonima = parti[1];
        }
    // USER, or LOGNAME when USER is unset, fills ${USER}. With a home of /home/u, "${HOME}/PDF"
    // becomes "/home/u/PDF".
    const QString utente = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    uscita.replace(QStringLiteral("${HOME}"), QDir::homePath()).replace(QStringLiteral("${USER}"), utente);
    const QStringList cartelle{uscita, anonima};

    // Lists the ids of the queue's completed jobs: the first space-separated word of each line
    // lpstat prints.
    const auto completati = [&] {
        QStringList id;
        for (const QString& riga :
             esegui(lpstat, {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), stampante})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            id << riga.section(QLatin1Char(' '), 0, 0);
        return id;
    };
    // Taken before printing, so only a job that completes afterwards counts as this test's.
    const QStringList giaCompletati = completati();

    // The job is named after the report file, and cups-pdf names the PDF after the job.
    const QString nome = QStringLiteral("VarnelloProva%1x%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    // The process id and the milliseconds in nome make it unique, so a PDF left by an earlier run
    // cannot match.
    scrivi(nome + QStringLiteral(".txt"), reportLungo());
    visore.LoadFile(percorso(nome + QStringLiteral(".txt")));
    DialogSeam::rispondi(vb::vbYes);
    ASSERT_EQ(stampaReport(visore, QStringLiteral("Stampo la previsione?")), EsitoStampa::Stampata);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);

    QString lavoro, pdf;
    QElapsedTimer attesa;
    attesa.start();
    // Polls every 250 ms for up to 120000 ms (two minutes) until both a newly completed job and a
    // PDF whose file name contains nome have turned up in either folder.
    while ((lavoro.isEmpty() || pdf.isEmpty()) && attesa.elapsed() < 120000) {
        for (const QString& id : completati())
            if (!giaCompletati.contains(id))
                lavoro = id;
        for (const QString& cartella : cartelle)
            for (QDirIterator it(cartella, {QStringLiteral("*.pdf")}, QDir::Files); it.hasNext();) {
                const QString f = it.next();
                if (QFileInfo(f).fileName().contains(nome))
                    pdf = f;
            }
        QThread::msleep(250);
    }
    // This is an EXPECT rather than an ASSERT: a job id that was never seen is reported, but only
    // a missing PDF ends the test here.
    EXPECT_FALSE(lavoro.isEmpty()) << "no job of " << stampante.toStdString() << " completed within two minutes";
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF named after " << nome.toStdString() << " in "
                                << cartelle.join(QStringLiteral(", ")).toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
    f.close();
    // The queue turns text into drawn glyphs, so the pages are counted rather than read.
    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!info.isEmpty()) {
        // pdfinfo prints a "Pages: N" line, and its number must be at least 3, as for the PDF
        // written straight to a file.
        const auto pagine = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(esegui(info, {pdf}));
        ASSERT_TRUE(pagine.hasMatch());
        EXPECT_GE(pagine.captured(1).toInt(), 3);
    }
    // The PDF is removed only when every ASSERT above passed, since a failing one returns before
    // this line.
    QFile::remove(pdf);
}
