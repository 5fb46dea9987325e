// The property pages and the design host: filling, the changed flag, the order of applying and its failures.
#include "progressbar/BrivoProgressBar.h"
#include "progressbar/HostProgettazione.h"
#include "progressbar/INFO.h"
#include "progressbar/Properties.h"
#include "progressbar/StandardColor.h"
#include "progressbar/StandardFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Converts a rectangle in twips to pixels at 15 twips per pixel, rounding each coordinate on its
// own. For example, twips(90, 120, 2700, 240) gives (6, 8, 180, 16), and twips(2976, 768, 2736,
// 240) gives (198, 51, 182, 16) once 198.4, 51.2 and 182.4 are rounded.
QRect twips(int l, int t, int w, int h) {
    return QRect(qRound(l / 15.0), qRound(t / 15.0), qRound(w / 15.0), qRound(h / 15.0));
}
} // namespace

// Each test gets a fresh bar and a fresh page, and the page reads nothing from the bar until
// setSelectedControls is called.
class PaginaProprietaTest : public ::testing::Test {
protected:
    BrivoProgressBar barra;
    Properties pagina;

    // The helpers look fields up by object name. findChild returns nullptr when no child has that
    // name, so scrivi needs a name the page really uses.
    QLineEdit* campo(const char* nome) { return pagina.findChild<QLineEdit*>(nome); }
    QCheckBox* casella(const char* nome) { return pagina.findChild<QCheckBox*>(nome); }
    void scrivi(const char* nome, const QString& testo) { campo(nome)->setText(testo); }
};

TEST_F(PaginaProprietaTest, FieldsLabelsAndTabOrder) {
    EXPECT_EQ(pagina.windowTitle(), "Properties");
    // The page is 395 by 233 pixels, the same size the host test expects of every tab.
    EXPECT_EQ(pagina.size(), QSize(395, 233));
    const struct {
        const char* nome;
        QRect posizione;
        const char* testo;
    } campi[] = {
        {"lblMax", twips(90, 120, 2700, 240), "Max:"},
        {"txtMax", twips(90, 370, 2700, 330), ""},
        {"lblValue", twips(90, 770, 2700, 240), "Value:"},
        {"txtValue", twips(90, 1020, 2700, 330), ""},
        {"lblBarStyle", twips(2976, 768, 2736, 240), "BarStyle:"},
        {"txtBarStyle", twips(2976, 1020, 2736, 330), ""},
        {"chkEnabled", twips(2988, 1440, 2700, 285), "Enabled"},
        {"chkValueVisible", twips(108, 1440, 2700, 285), "ValueVisible"},
        {"lblBorderStyle", twips(3000, 120, 2700, 240), "BorderStyle:"},
        {"txtBorderStyle", twips(3000, 370, 2700, 330), ""},
    };
    // Every widget is checked through the generic text property, which labels, line edits and
    // check boxes all have. Before any filling, the line edits are empty.
    for (const auto& c : campi) {
        SCOPED_TRACE(c.nome);
        QWidget* w = pagina.findChild<QWidget*>(c.nome);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.posizione);
        EXPECT_EQ(w->property("text").toString(), QString::fromUtf8(c.testo));
    }
    // Starting at txtMax, the focus chain is walked and the first six widgets that accept Tab
    // focus are collected, which gives the tab order.
    QStringList ordine;
    // The labels take no focus; the fields follow one another in the chain.
    for (QWidget* w = campo("txtMax"); ordine.size() < 6; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            ordine << w->objectName();
    EXPECT_EQ(ordine,
              (QStringList{"txtMax", "txtValue", "txtBarStyle", "chkEnabled", "chkValueVisible", "txtBorderStyle"}));
}

TEST_F(PaginaProprietaTest, FillingFromDefaultsMarksThePageChanged) {
    EXPECT_FALSE(pagina.Changed());
    // Filling from a bar at its defaults writes Max 100, Value 0, BarStyle 0, BorderStyle 1 and
    // checks both boxes. Since the fields held other text before, these writes count as changes.
    pagina.setSelectedControls({&barra});
    EXPECT_EQ(campo("txtMax")->text(), "100");
    EXPECT_EQ(campo("txtValue")->text(), "0");
    EXPECT_EQ(campo("txtBarStyle")->text(), "0");
    EXPECT_EQ(campo("txtBorderStyle")->text(), "1");
    EXPECT_EQ(casella("chkEnabled")->checkState(), Qt::Checked);
    EXPECT_EQ(casella("chkValueVisible")->checkState(), Qt::Checked);
    EXPECT_TRUE(pagina.Changed());

    // Filling again with the same values changes no field, so nothing is marked.
    pagina.setChanged(false);
    pagina.setSelectedControls({&barra});
    EXPECT_FALSE(pagina.Changed());
    // Any field the designer edits marks it.
    for (const char* nome : {"txtMax", "txtValue", "txtBarStyle", "txtBorderStyle"}) {
        pagina.setChanged(false);
        // keyClicks appends to the current text, so txtMax goes from 100 to 1005. Any edit of the
        // text marks the page.
        QTest::keyClicks(campo(nome), "5");
        EXPECT_TRUE(pagina.Changed()) << nome;
    }
    for (const char* nome : {"chkEnabled", "chkValueVisible"}) {
        pagina.setChanged(false);
        // A click toggles the box, which marks the page just as a text edit does.
        QTest::mouseClick(casella(nome), Qt::LeftButton, {}, QPoint(5, casella(nome)->height() / 2));
        EXPECT_TRUE(pagina.Changed()) << nome;
    }
}

TEST_F(PaginaProprietaTest, ApplyingValueBeforeMaxFailsWhenBothAreRaised) {
    // Value is applied before Max, so with Max still 100, Value 150 is refused with error 100.
    // BorderStyle comes before both and is already set by then.
    pagina.setSelectedControls({&barra});
    scrivi("txtBorderStyle", "0");
    scrivi("txtMax", "200");
    scrivi("txtValue", "150");
    // Running the same apply twice shows that a refused apply leaves the fields as they were, so
    // it fails again the same way.
    for (int volta = 0; volta < 2; ++volta) {
        const ErroreBrivo e = pagina.PropertyPage_ApplyChanges();
        EXPECT_EQ(e.Number, 100);
        EXPECT_EQ(e.Source, "Value");
        EXPECT_EQ(e.Description, "Property Value ust be minor than Property Max.");
        // What came before Value is set, Value is stored as text, Max is not reached.
        EXPECT_EQ(barra.BorderStyle(), 0);
        EXPECT_EQ(barra.Value(), 150);
        EXPECT_EQ(barra.Max(), 100);
    }

    // Two applies do it: Max first with Value where it was, then Value.
    BrivoProgressBar altra;
    // Filled from a fresh bar, the page holds Value 0. The first apply therefore raises Max to 200
    // with nothing refused, and the second sets Value 150 under the new Max.
    pagina.setSelectedControls({&altra});
    scrivi("txtMax", "200");
    EXPECT_FALSE(pagina.PropertyPage_ApplyChanges().presente());
    scrivi("txtValue", "150");
    EXPECT_FALSE(pagina.PropertyPage_ApplyChanges().presente());
    EXPECT_EQ(altra.Max(), 200);
    EXPECT_EQ(altra.Value(), 150);
    // The percentage is Value over Max: 150 / 200 gives 75 %.
    EXPECT_EQ(altra.testoPercentuale(), "75 %");
}

TEST_F(PaginaProprietaTest, ApplyStopsAtTheFirstRefusedField) {
    // Each case puts one bad text in one field and expects the error number of the first refused
    // field. abc and the empty text give 13, BorderStyle 2 and BarStyle 8 give 380, and BarStyle
    // 99999 and Max 1e10 give 6.
    const struct {
        const char* campo;
        const char* testo;
        int errore;
    } casi[] = {
        {"txtBorderStyle", "abc", 13}, {"txtBorderStyle", "2", 380}, {"txtBarStyle", "8", 380},
        {"txtBarStyle", "99999", 6},   {"txtValue", "", 13},         {"txtMax", "1e10", 6},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QString("%1 = %2").arg(c.campo, c.testo).toStdString());
        BrivoProgressBar nuova;
        pagina.setSelectedControls({&nuova});
        scrivi("txtMax", "50"); // comes last, so never reached
        // The bar starts enabled, so unchecking the box shows whether the apply got as far as
        // Enabled before it stopped.
        casella("chkEnabled")->setChecked(false);
        scrivi(c.campo, QString::fromUtf8(c.testo));
        EXPECT_EQ(pagina.PropertyPage_ApplyChanges().Number, c.errore);
        // Max stays 100 in every case, including the one where Max itself is refused.
        EXPECT_EQ(nuova.Max(), 100);
        // Enabled comes third: set before a BarStyle or Value failure, not before a BorderStyle one.
        EXPECT_EQ(nuova.Enabled(), QByteArray(c.campo) == "txtBorderStyle");
    }
}

TEST_F(PaginaProprietaTest, AGreyCheckBoxAppliesTrue) {
    barra.letValueVisible(false);
    barra.letEnabled(false);
    pagina.setSelectedControls({&barra});
    EXPECT_EQ(casella("chkValueVisible")->checkState(), Qt::Unchecked);
    EXPECT_EQ(casella("chkEnabled")->checkState(), Qt::Unchecked);
    // A partially checked box is neither checked nor unchecked, yet applying it sets the property
    // to true.
    casella("chkValueVisible")->setCheckState(Qt::PartiallyChecked);
    casella("chkEnabled")->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(pagina.PropertyPage_ApplyChanges().presente());
    EXPECT_TRUE(barra.ValueVisible());
    EXPECT_TRUE(barra.Enabled());
}

TEST_F(PaginaProprietaTest, OnlyTheFirstSelectedControlIsReadAndWritten) {
    BrivoProgressBar seconda;
    barra.letMax(50);
    seconda.letMax(70);
    // With two controls selected, the fields show the first control's values: 50, not 70.
    pagina.setSelectedControls({&barra, &seconda});
    EXPECT_EQ(campo("txtMax")->text(), "50");
    scrivi("txtMax", "60");
    scrivi("txtBarStyle", "3");
    // Apply writes only to the first control, so the second keeps Max 70 and BarStyle 0.
    EXPECT_FALSE(pagina.PropertyPage_ApplyChanges().presente());
    EXPECT_EQ(barra.Max(), 60);
    EXPECT_EQ(barra.BarStyle(), 3);
    EXPECT_EQ(seconda.Max(), 70);
    EXPECT_EQ(seconda.BarStyle(), 0);
}

class HostProgettazioneTest : public ::testing::Test {
protected:
    BrivoProgressBar prima, seconda;
    // The host is built over both bars and fills its pages from them at construction, which is why
    // Apply is enabled from the start.
    HostProgettazione host{{&prima, &seconda}};
    QPushButton* applica() { return host.findChild<QPushButton*>("btnApplica"); }
    // Returns the first of the host's pages that is of type T, or nullptr when there is none.
    template <class T> T* pagina() {
        for (PaginaProprieta* p : host.pagine())
            if (auto* t = qobject_cast<T*>(p))
                return t;
        return nullptr;
    }
};

TEST_F(HostProgettazioneTest, ShowsTheFourPagesInOrderAndAppliesWhatChanged) {
    auto* schede = host.findChild<QTabWidget*>("schede");
    QStringList nomi, titoli;
    for (int i = 0; i < schede->count(); ++i) {
        nomi << schede->widget(i)->objectName();
        titoli << schede->tabText(i);
    }
    EXPECT_EQ(nomi, (QStringList{"Properties", "StandardFont", "StandardColor", "INFO"}));
    // The tab titles differ from the page names for the font and colour pages.
    EXPECT_EQ(titoli, (QStringList{"Properties", "Carattere", "Colore", "INFO"}));
    for (int i = 0; i < schede->count(); ++i)
        EXPECT_EQ(schede->widget(i)->size(), QSize(395, 233)) << i;

    // Filled from the first control: the Properties page counts as changed, so Apply is offered.
    EXPECT_TRUE(applica()->isEnabled());
    pagina<Properties>()->findChild<QLineEdit*>("txtValue")->setText("150");
    pagina<Properties>()->findChild<QLineEdit*>("txtMax")->setText("200");
    // Clicking Apply runs the same ordered apply: Value 150 is checked against the old Max 100 and
    // refused. The error is shown as "Errore number: description", and Apply stays enabled for
    // another try.
    QTest::mouseClick(applica(), Qt::LeftButton);
    EXPECT_EQ(host.ultimoErrore().Number, 100);
    EXPECT_EQ(host.findChild<QLabel*>("lblErrore")->text(),
              "Errore 100: Property Value ust be minor than Property Max.");
    EXPECT_TRUE(applica()->isEnabled());

    // Value 20 fits under the old Max 100, so this apply passes both fields, Value first and then
    // Max 200. The error label is emptied, and Apply is disabled because nothing is left changed.
    pagina<Properties>()->findChild<QLineEdit*>("txtValue")->setText("20");
    QTest::mouseClick(applica(), Qt::LeftButton);
    EXPECT_FALSE(host.ultimoErrore().presente());
    EXPECT_TRUE(host.findChild<QLabel*>("lblErrore")->text().isEmpty());
    EXPECT_EQ(prima.Max(), 200);
    EXPECT_EQ(prima.Value(), 20);
    EXPECT_EQ(seconda.Max(), 100);
    EXPECT_FALSE(applica()->isEnabled());
}

TEST_F(HostProgettazioneTest, FontAndColourPagesGiveTheirValuesToEverySelectedControl) {
    auto* font = pagina<StandardFont>();
    EXPECT_EQ(font->findChild<QComboBox*>("cmbCarattere")->currentText(), prima.ValueFont().family());
    font->findChild<QComboBox*>("cmbDimensione")->setCurrentText("14");
    font->findChild<QCheckBox*>("chkCorsivo")->setChecked(true);
    EXPECT_TRUE(font->Changed());

    auto* colore = pagina<StandardColor>();
    colore->findChild<QComboBox*>("cmbProprieta")->setCurrentText("BarColor");
    auto* lista = colore->findChild<QListWidget*>("lstColori");
    const QList<QListWidgetItem*> rosso = lista->findItems("Rosso", Qt::MatchExactly);
    ASSERT_EQ(rosso.size(), 1);
    // Selecting an item and emitting itemClicked does what a click on the list would, giving the
    // colour to the property chosen in cmbProprieta.
    lista->setCurrentItem(rosso.first());
    emit lista->itemClicked(rosso.first());
    colore->findChild<QComboBox*>("cmbProprieta")->setCurrentText("BackColor");
    // Switching to the palette at index 1 fills the list with the entries in which Finestra is
    // found.
    colore->findChild<QComboBox*>("cmbTavolozza")->setCurrentIndex(1);
    const QList<QListWidgetItem*> finestra = lista->findItems("Finestra", Qt::MatchExactly);
    ASSERT_EQ(finestra.size(), 1);
    lista->setCurrentItem(finestra.first());
    emit lista->itemClicked(finestra.first());

    // host.applica() returns true on success. Unlike the Properties page, the font and colour
    // pages write to every selected control.
    ASSERT_TRUE(host.applica());
    for (BrivoProgressBar* c : {&prima, &seconda}) {
        EXPECT_DOUBLE_EQ(c->ValueFont().pointSizeF(), 14);
        EXPECT_TRUE(c->ValueFont().italic());
        EXPECT_EQ(c->BarColor(), 0x0000FFu);
        EXPECT_EQ(c->BackColor(), 0x80000005u);
        EXPECT_EQ(c->ValueColor(), 0x800000u); // not chosen, not touched
    }
}

TEST_F(HostProgettazioneTest, InfoPageIsAnAboutBox) {
    auto* info = pagina<INFO>();
    ASSERT_NE(info, nullptr);
    // The page has exactly three labels, and since it edits nothing it is never marked changed.
    EXPECT_EQ(info->findChildren<QLabel*>().size(), 3);
    EXPECT_TRUE(info->findChild<QLabel*>("Label1")->text().contains("BrivoProgressBar 1.10"));
    EXPECT_FALSE(info->Changed());
}
