// The main frame: menus, toolbar, the settings it passes to the windows it shows, start and stop.
#pragma once

#include "platform/finestre/MdiFrame.h"

#include <QHash>
#include <functional>

class QAction;
class QToolBar;

class frmPrincipale : public MdiFrame {
    Q_OBJECT
public:
    using Fabbrica = std::function<ChildWindow*(frmPrincipale*)>;

    explicit frmPrincipale(QWidget* parent = nullptr);

    // Makes the child window `nome` known to the frame; the menus and buttons that open it use this.
    static void registraFinestra(const QString& nome, Fabbrica crea);
    // Shows the child window `nome` (one instance; an open one comes to the front).
    ChildWindow* mostra(const QString& nome);
    // The same, handing the window what the frame passes it first: a new window before its load, an open one
    // before it comes to the front.
    ChildWindow* mostra(const QString& nome, const std::function<void(ChildWindow*)>& passa);

    // The method number 1..10 that the frame last chose (0 until first chosen); the statistics window gets it each
    // time the frame shows it.
    qint16 NumMetodo() const { return m_NumMetodo; }
    // The forecast editor's mode that the frame last chose: true modifies a forecast, false creates one.
    bool ModificaPrev() const { return m_ModificaPrev; }
    // What the "&Aggiorna via Internet" item does.
    static void registraAggiornamento(std::function<void(frmPrincipale*)> aggiorna);

    QToolBar* Toolbar1() const { return m_toolbar; }

    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);

    // Shows the sums-and-distances window, leaving the open windows open; the item "Somma/Distanza Estratti" of
    // "&Utility" calls it.
    void ApriSomdif();

    // Operations that nothing in the program invokes.
    void ApriMetodo(int n);
    void ApriMetodo1() { ApriMetodo(1); }
    void ApriMetodo2() { ApriMetodo(2); }
    void ApriMetodo3() { ApriMetodo(3); }
    void ApriMetodo4() { ApriMetodo(4); }
    void ApriMetodo5() { ApriMetodo(5); }
    void ApriMetodo6() { ApriMetodo(6); }
    void ApriMetodo7() { ApriMetodo(7); }
    void ApriMetodo8() { ApriMetodo(8); }
    void ApriMetodo9() { ApriMetodo(9); }
    void ApriMetodo10() { ApriMetodo(10); }
    void ApriStatistica(int n);
    void ApriStatistica1() { ApriStatistica(1); }
    void ApriStatistica2() { ApriStatistica(2); }
    void ApriStatistica3() { ApriStatistica(3); }
    void ApriStatistica4() { ApriStatistica(4); }
    void ApriStatistica5() { ApriStatistica(5); }
    void ApriStatistica6() { ApriStatistica(6); }
    void ApriStatistica7() { ApriStatistica(7); }
    void ApriStatistica8() { ApriStatistica(8); }
    void ApriStatistica9() { ApriStatistica(9); }
    void ApriStatistica10() { ApriStatistica(10); }
    void ApriMetodo2Diretto();
    bool ApriSitoWeb1();
    bool ApriSitoWeb2();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void creaMenu();
    void creaToolbar();
    QAction* voce(QMenu* menu, const QString& name, const QString& caption, void (frmPrincipale::*slot)());

    void mnu1Inserisci_Click();
    void mnu1Modifica_Click();
    void mnu1Aggiorna_Click();
    void mnuMetodi_Click();
    void mnu1metodo1_Click();
    void mnuGestione21_Click();
    void mnuGestione22_Click();
    void mnuUtility1_Click();
    void mnuUtility2_Click();
    void mnuUtility3_Click();
    void mnuInformazioni2_Click();

    // The windows that take a setting of the frame, shown with it.
    void mostraStatistica();
    void mostraInsPrev();

    QToolBar* m_toolbar = nullptr;
    qint16 m_NumMetodo = 0;
    bool m_ModificaPrev = false;
};
