// A multiple-document frame and its child windows: one instance each, the open-close rules and placement.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <functional>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QWindow;
class ChildWindow;

class MdiFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiFrame(QWidget* parent = nullptr);
    ~MdiFrame() override;

    QMdiArea* area() const { return m_area; }

    // The frame's position on the screen, in twips.
    int Top() const;
    int Left() const;
    void setTopLeft(int topTwips, int leftTwips);

    // The open child windows, oldest first; windows already unloaded are not among them.
    QList<ChildWindow*> figli() const;
    ChildWindow* figlio(const QString& nome) const;
    template <class T> T* figlio() const {
        for (ChildWindow* w : figli())
            if (auto* t = qobject_cast<T*>(w))
                return t;
        return nullptr;
    }

    // Unloads every open child window except `tranne`.
    void chiudiFigli(ChildWindow* tranne = nullptr);

    // Shows the child window `nome`: an open one comes to the front without loading again; otherwise
    // crea() makes it, it joins the frame, its Form_Load runs and it is shown.
    ChildWindow* mostraFiglio(const QString& nome, const std::function<ChildWindow*()>& crea);

    // The control that takes the focus when a child window closes and no other is left (the frame when none).
    void setFuocoSenzaFigli(QWidget* controllo) { m_fuocoSenzaFigli = controllo; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class ChildWindow;
    void aggiungi(ChildWindow* w);
    // Brings the frame, title bar and window manager's borders included, onto the available area of its screen: a
    // side longer than that area shrinks to it, and the frame moves onto it as little as it must; a frame that
    // fits keeps its size and place. The window manager tells its borders only once it has put the frame on the
    // screen, and may change them later: the frame is fitted when it is first shown, with the borders known then,
    // and again each time it finds them changed. Between these times the user's own moves and sizes stay as the
    // user left them.
    void staNelloSchermo();
    // Fits the frame once the events of the moment have been handled.
    void adattaPoi();
    // After a child has closed: a focus that went with it goes to the active child, or with none to the control
    // set above.
    void riprendiFuoco();
    // Grows the frame, as far as its screen allows, until the client area holds `posto` (in the client area's
    // coordinates) whole; it grows only on the side that lacks room, and a side grown past the screen's edge moves
    // back onto it.
    void faiSpazio(const QRect& posto);
    // Scrolls the client area until the control, which has just taken the focus in a child window, lies whole in the
    // part of the area that shows on the screen (its top left corner where it is larger than that part).
    void mostraFuoco(QWidget* controllo);

    QMdiArea* m_area = nullptr;
    QList<QPointer<ChildWindow>> m_figli;
    // The child whose Form_Activate ran last.
    QPointer<ChildWindow> m_attivo;
    QPointer<QWidget> m_fuocoSenzaFigli;
    // The application's focus changes reach the frame only while it is whole: hiding its widgets as it is destroyed
    // moves the focus too.
    QMetaObject::Connection m_seguiFuoco;
    // The window manager's borders that the frame was last fitted with; none before the window manager has shown it.
    std::optional<QMargins> m_bordiAdattati;
    bool m_adattamentoInCoda = false;
    QPointer<QWindow> m_finestraOsservata; // the frame's own window, whose showing the frame hears of
};

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    ChildWindow(MdiFrame* frame, const QString& nome);

    MdiFrame* frame() const { return m_frame; }
    QMdiSubWindow* subWindow() const { return m_sub; }
    bool scaricata() const { return m_unloaded; }

    // The window's load work; runs once, when the window is first shown.
    virtual void Form_Load() {}
    // Runs each time the window becomes the frame's active child in place of another (or of none), the first time
    // right after its load; the frame regaining the focus from another program is no activation.
    virtual void Form_Activate() {}
    // Closes the window for good (it is deleted once control returns to the event loop).
    void Unload();

    void setCaption(const QString& caption);
    QString Caption() const { return windowTitle(); }

    // Gives the focus to the control of this window that had it last, or else to the first one Tab reaches; with
    // no control to take it, to the window's own frame.
    void prendiFuoco();

signals:
    void unloaded();

protected:
    // The child-window convention: close the other children (when asked), take the size, then sit at the offsets
    // from the top-left corner of the frame's client area, wherever the frame stands. All values in twips.
    void convenzione(int width, int height, int topOffset, int leftOffset, bool chiudiAltri = true);
    // A fixed dialog border at the size the window has now: no minimise and maximise boxes, no resizing.
    void bordoFisso();
    // The window's own last word before it goes; return false to stay open.
    virtual bool Form_QueryUnload() { return true; }
    void closeEvent(QCloseEvent* e) override;

private:
    friend class MdiFrame;
    MdiFrame* m_frame;
    QMdiSubWindow* m_sub = nullptr;
    bool m_unloaded = false;
};
