// The forecast editor: files a forecast calculated at the draw shown into a method, changes or deletes one.
#pragma once

#include "app/archivio/vista/FinestraEstrazione.h"
#include "forecasts/core/TestiPrevisione.h"

#include <optional>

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
    // The mode is the frame's ModificaPrev at load, unless given here (a window reopened after a save or a
    // delete keeps the mode of the one it replaces).
    explicit frmInsPrev(MdiFrame* frame, std::optional<bool> modifica = std::nullopt);

    void Form_Load() override;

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
    // Unloads the window and opens a fresh one in the same mode.
    void riapri();

    std::optional<bool> m_modoDato;
    bool m_modifica = false;
    int m_EstrVis = 0;
    // The method whose forecasts cmbPrevisione lists, as it was picked.
    QString m_metodoElencato;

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
