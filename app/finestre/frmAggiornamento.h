// The download window "Aggiornamento via Internet": fetches the second server's file with a progress bar.
#pragma once

#include "app/archivio/Scaricamento.h"
#include "platform/finestre/MdiFrame.h"

class PopPulsante;
class QProgressBar;
class QPushButton;

class frmAggiornamento : public ChildWindow {
    Q_OBJECT
public:
    explicit frmAggiornamento(MdiFrame* frame);
    // The window has no load work of its own; this only gives it its designed client size.
    void Form_Load() override;
    QSize sizeHint() const override;

    // How long the download may take in all (tests shorten it).
    void setDurataMassimaMs(int ms) { m_durataMassimaMs = ms; }

    void btninizia_Click();
    void btnAnnulla_Click();

private:
    static QPixmap immagineAnnulla();

    QProgressBar* m_progressBar1 = nullptr;
    QPushButton* m_btninizia = nullptr;
    PopPulsante* m_btnAnnulla = nullptr;
    int m_durataMassimaMs = Scaricamento::DurataMassimaMs;
};
