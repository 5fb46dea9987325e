// A child window that shows one draw of the archive: its index and date labels, the 55 cells and the browser.
#pragma once

#include "app/archivio/FormEstrazione.h"
#include "app/archivio/vista/AvvisoArchivio.h"
#include "app/archivio/vista/BarraEstrazioni.h"
#include "app/archivio/vista/GrigliaEstr.h"
#include "platform/finestre/MdiFrame.h"

#include <optional>

class QLabel;

class FinestraEstrazione : public ChildWindow, public FormEstrazione {
    Q_OBJECT
public:
    FinestraEstrazione(MdiFrame* frame, const QString& nome);

    // The window contract: labels, cells and scroll bar.
    void setLblnestr(const QString& t) override;
    void setLbldataestr(const QString& t) override;
    QString lbldataestr() const override;
    QString txtestrText(int k) const override { return m_griglia->testo(k); }
    void setTxtestrMask(int k, const QString& m) override { m_griglia->setMaschera(k, m); }
    void setTxtestrText(int k, const QString& t) override { m_griglia->setTesto(k, t); }
    void setVScroll1Max(int v) override;
    void setVScroll1Value(int v) override;
    void setArchivioLetto(const QByteArray& a) override { m_archivioLetto = a; }
    std::optional<QByteArray> archivioLetto() const override { return m_archivioLetto; }

    // The draw count for the browser; 0 when the archive cannot be read, which the window tells once.
    int contaEstrazioni();
    // Shows draw n through the archive store; an archive that cannot be read is told once. A window that shows a
    // draw in its own way (the sums window) puts its own display here.
    virtual void visualizza(int n);
    // Tells once why the archive cannot be read (AvvisoArchivio); an esito that is ok ends the silence.
    void avvisaArchivio(const Esito<void>& esito) { m_avvisoArchivio.avvisa(esito, this); }

    const GrigliaEstr& griglia() const { return *m_griglia; }
    QScrollBar* scrollBar() const { return VScroll1; }
    // The draw a scroll value stands for: v - 1, and 1 for the value 1.
    static int estrazioneDi(int valore) { return BarraEstrazioni::estrazioneDi(valore); }

protected:
    // The draw browser at `posto` in `contenitore`: Min 1, Max 1, small change 1, large change 10. It takes the
    // focus with Tab and a click, and its arrow keys, Page Up/Down, Home and End change the value as the mouse does.
    QScrollBar* creaVScroll1(QWidget* contenitore, const QRect& posto);
    // Asks for a draw with the find dialog: a number accepted moves the browser there, which runs its change, and
    // the draw is shown once more; a date is looked up by the archive store, which moves the browser.
    void cercaEstrazione();
    // The draw line in `contenitore`, from `left` at `top` (twips): "Estrazione n°", lblnestr (the index), "del",
    // lbldataestr (the date). `grande`: all four bold at 12 points; otherwise the two captions in the container's
    // font and the index and the date in its bold, all four at the top left.
    void creaRigaEstrazione(QWidget* contenitore, int left, int top, bool grande);

    // Made by each window where its layout puts them.
    QLabel* lblnestr = nullptr;
    QLabel* lbldataestrLbl = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::optional<GrigliaEstr> m_griglia;

private:
    AvvisoArchivio m_avvisoArchivio;
    std::optional<QByteArray> m_archivioLetto;
};
