// The forecast editor: files a forecast calculated at the draw shown into a method, changes or deletes one.
#pragma once

#include "app/archivio/vista/FinestraEstrazione.h"
#include "forecasts/core/RecordMetodo.h"
#include "forecasts/core/TestiPrevisione.h"

#include <optional>
#include <utility>

class ComboModificabile;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class xpcmdbutton;

class frmInsPrev : public FinestraEstrazione {
    Q_OBJECT
public:
    // The editor in the mode ModificaPrev: true modifies a forecast, false creates one.
    explicit frmInsPrev(MdiFrame* frame, bool ModificaPrev = false);

    void Form_Load() override;

    // The mode the frame passes each time it shows the editor. It sets the mode of an editor not loaded yet; a
    // loaded one keeps its mode for its whole life, since its fields and lists belong to it (a save or a delete
    // reopens it in the same mode).
    void setModificaPrev(bool ModificaPrev);

    // The window contract: the draw panel's labels, cells and scroll bar.

    bool modifica() const { return m_modifica; }
    // The draw the scroll bar last chose.
    int EstrVis() const { return m_EstrVis; }
    // What the fields hold now.
    TestiPrevisione testi() const;

    void VScroll1_Change();
    void cmbMetodo_Click();
    void cmbPrevisione_Click();
    void btnElabora_Click();
    void btnElimina_Click();
    void btnCancella_Click();

private:
    // The slot of the forecast chosen in cmbPrevisione: an entry picked, its text not typed over.
    std::optional<int> slotScelto() const;
    // Lists the method's forecasts in cmbPrevisione, none chosen; the forecast's fields are not touched. A method
    // that cannot be listed leaves the list empty and gives its message and style. The name is taken by value: the
    // method listed before, which the list forgets first, may be the one listed again.
    std::optional<std::pair<QString, int>> elenca(QString metodo);
    // After a refused save or delete: when the method listed has changed meanwhile, the message says so and the
    // window lists the method as it is now, no forecast chosen, the fields and the draw shown as they were;
    // otherwise the window stays as it was.
    void rifiutato(const QString& messaggio, int stile);
    // Unloads the window and opens a fresh one in the same mode.
    void riapri();

    bool m_modifica = false;
    bool m_caricata = false;
    int m_EstrVis = 0;
    // The method whose forecasts cmbPrevisione lists, as it was picked, and its file as the list was made from it.
    QString m_metodoElencato;
    std::optional<RecordMetodo> m_elencato;

    QGroupBox* Frame1 = nullptr;
    ComboModificabile* cmbMetodo = nullptr;
    QGroupBox* Frame10 = nullptr;
    ComboModificabile* cmbPrevisione = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* txtNum = nullptr;
    QLineEdit* txtRuote = nullptr;
    QComboBox* cmbColpi = nullptr;
    QLineEdit* txtAmbate = nullptr;
    QLineEdit* txtAmbi = nullptr;
    QLineEdit* txtSup = nullptr;
    xpcmdbutton* btnElabora = nullptr;
    xpcmdbutton* btnCancella = nullptr;
    xpcmdbutton* btnElimina = nullptr;
};
