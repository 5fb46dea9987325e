// Message box seam: titles, default answers, queued answers; what a reader hears of a real input box.
#include "platform/finestre/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Shows a real box through `mostra` and, once it is up, hands the label that carries `testo` to `guarda`, then
// closes the box.
void conScatola(const std::function<void()>& mostra, const QString& testo,
                const std::function<void(const QLabel&)>& guarda) {
    DialogSeam::attiva(false);
    bool trovata = false;
    QTimer attesa;
    attesa.setInterval(10);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        QWidget* scatola = QApplication::activeModalWidget();
        if (!scatola)
            return;
        attesa.stop();
        for (const QLabel* l : scatola->findChildren<QLabel*>())
            if (l->text() == testo) {
                trovata = true;
                guarda(*l);
            }
        scatola->close();
    });
    attesa.start();
    mostra();
    DialogSeam::attiva(true);
    EXPECT_TRUE(trovata) << "a label holds the text exactly as given";
}
} // namespace

TEST(MessageBoxTest, SeamRecordsTitlesAndAnswers) {
    DialogSeam::azzera();
    EXPECT_EQ(MsgBox("Salvo?", vb::vbYesNo, QStringLiteral("Attenzione")), vb::vbYes) << "first button by default";
    DialogSeam::rispondi(vb::vbNo);
    EXPECT_EQ(MsgBox("Salvo?", vb::vbYesNo), vb::vbNo);
    EXPECT_EQ(MsgBox("Vuoto", vb::vbOKOnly, QString()), vb::vbOK);

    const auto shown = DialogSeam::mostrati();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(shown[1].titolo, QStringLiteral("Quorvane Previsioni")) << "no title: the program's title";
    EXPECT_EQ(shown[2].titolo, QString()) << "an empty title stays empty";
}

TEST(MessageBoxTest, InputBoxCancelGivesEmptyText) {
    DialogSeam::azzera();
    DialogSeam::digita("12/03/2003");
    DialogSeam::annullaInput();
    EXPECT_EQ(InputBox("Data?", "Cerca Estrazione"), QStringLiteral("12/03/2003"));
    EXPECT_EQ(InputBox("Data?", "Cerca Estrazione"), QString());
    EXPECT_EQ(DialogSeam::mostrati().at(0).titolo, QStringLiteral("Cerca Estrazione"));
}

TEST(MessageBoxTest, TheProgramGivesTheTitleOfBoxesWithoutOne) {
    DialogSeam::azzera();
    const QString delProgramma = titoloProgramma();
    setTitoloProgramma(QStringLiteral("Altro programma"));
    MsgBox("Senza titolo");
    InputBox("Senza titolo");
    MsgBox("Con titolo", vb::vbOKOnly, QStringLiteral("Attenzione"));
    setTitoloProgramma(delProgramma);
    const auto shown = DialogSeam::mostrati();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].titolo, QStringLiteral("Altro programma"));
    EXPECT_EQ(shown[1].titolo, QStringLiteral("Altro programma"));
    EXPECT_EQ(shown[2].titolo, QStringLiteral("Attenzione"));
}

// Messages carry method names, paths and typed values: a name that looks like markup shows as typed, on one line in
// the box's own font, in the message boxes and in the input box alike.
TEST(MessageBoxTest, TextIsShownAsPlainText) {
    const QString testo = QStringLiteral("<h1>Grande<br>Titolo");
    const auto unaRiga = [](const QLabel& l) {
        EXPECT_LT(l.sizeHint().height(), 2 * l.fontMetrics().lineSpacing()) << "one line, no heading";
    };
    conScatola([&] { MsgBox(testo, vb::vbExclamation, QStringLiteral("Attenzione")); }, testo, unaRiga);
    conScatola([&] { MsgBox(testo, vb::vbYesNo); }, testo, unaRiga);
    conScatola([&] { InputBox(testo, QStringLiteral("Cerca Estrazione")); }, testo, unaRiga);
}

TEST(MessageBoxTest, AReaderHearsTheInputBoxFieldByItsQuestion) {
    const QString domanda = QStringLiteral("Inserisci il numero dell'estrazione (compreso tra 1 e 30) da ricercare");
    QString nome;
    DialogSeam::attiva(false);
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible()) {
                if (QLineEdit* campo = box->findChild<QLineEdit*>())
                    nome = QAccessible::queryAccessibleInterface(campo)->text(QAccessible::Name);
                box->reject();
            }
    });
    InputBox(domanda, QStringLiteral("Cerca Estrazione"));
    DialogSeam::attiva(true);
    EXPECT_EQ(nome.toStdString(), domanda.toStdString());
}

// A short message under a long title: the box leaves room for the whole title beside a title bar's icon and buttons.
TEST(MessageBoxTest, ABoxIsWideEnoughToShowItsWholeTitle) {
    const QString titolo = QStringLiteral("Quorvane Previsioni - Aggiornamento dell'archivio delle estrazioni");
    QFont grassetto = QApplication::font("QMdiSubWindowTitleBar");
    grassetto.setBold(true);
    const int serve = QFontMetrics(grassetto).horizontalAdvance(titolo) + 100;
    conScatola([&] { MsgBox(QStringLiteral("Fatto."), vb::vbOKOnly, titolo); }, QStringLiteral("Fatto."),
               [&](const QLabel& l) { EXPECT_GE(l.window()->width(), serve); });
}
