// The check window "Quorvane Previsione": one draw of the archive, the check of the forecasts calculated there,
// its three counters and its report.
#pragma once

#include "app/archivio/vista/FinestraEstrazione.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class SelezioneMetodo;
class VisoreReport;
class xpcmdbutton;
class xpgroupbox;

class frmMetodo : public FinestraEstrazione {
    Q_OBJECT
public:
    explicit frmMetodo(MdiFrame* frame);

    // Goes to the last draw of the archive, which shows and checks it.
    void Form_Load() override;

    // The index of the draw shown.
    int EstrVis() const { return m_EstrVis; }
    // The draw count taken at load, which bounds the browser; each check counts the archive afresh.
    int UltimaEstr() const { return m_UltimaEstr; }

    void VScroll1_Change();
    void cmbMetodo_Click();
    void optSelMetodo_Click(int Index);
    void btnTrova_Click();
    void btnStampa_Click();
    void btnAnnulla_Click();

    static constexpr quint32 GrigioCelle = 0x00C0C0C0;

signals:
    // A check of the draw shown has run and its counters and report are on show.
    void verificato();

private:
    // Runs the check of the draw shown with the current method choice, then shows its counters and report.
    void verifica();
    // A warning about the check just run, shown once the handler that ran it has returned; a cause already told
    // is not told again until a check completes.
    void avvisa(const QString& testo);
    void mostraAvviso();
    void grigiaCelle();

    xpcmdbutton* btnAnnulla = nullptr;
    xpcmdbutton* btnTrova = nullptr;
    xpgroupbox* xpgroupbox1 = nullptr;
    QLineEdit* txtgiocabili = nullptr;
    QLineEdit* txtvincenti = nullptr;
    QLineEdit* txtingioco = nullptr;
    SelezioneMetodo* Frame2 = nullptr;
    VisoreReport* RichTextBox1 = nullptr;
    xpcmdbutton* btnStampa = nullptr;

    int m_EstrVis = 1;
    int m_UltimaEstr = 0;
    QString m_avvisoInAttesa; // the warning waiting for the handler to return
    QString m_avvisoDato;     // the last warning shown, while its cause lasts
    bool m_avvisoProgrammato = false;
};
