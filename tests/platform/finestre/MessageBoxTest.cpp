// Message box seam: titles, default answers, queued answers; what a reader hears of a real input box.
#include "platform/finestre/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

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
