#!/usr/bin/python3
# A screen reader's side of the accessibility bus, for the tests: it finds an object of the program under test and
# performs one of its actions, saying how long the program took to answer, or it listens to the program's events.
#
#   client_atspi.py azione <pid> <role> <name> <action>   prints the seconds the action took to answer
#   client_atspi.py ascolta <pid> <events> <seconds>      prints "pronto", then "<event> <role>|<name>|<detail1>|<text>"
#                                                         a line for each event of the program of the kinds given
#                                                         (joined by ","; the text an event carries, or nothing),
#                                                         and of each change of an object's name, by which the
#                                                         tests mark a point in what the program tells, until the
#                                                         time is up
#   client_atspi.py fuoco <pid>                           prints what a reader reads of the focused object:
#                                                         "<role>|<name>|<text>|<value>|<selected>|<description>",
#                                                         the text and value where it offers them, the names of the
#                                                         items selected in the list it holds, joined by ";", and
#                                                         its description
#
# Exit status 77: pyatspi is missing (the test skips); 1: the program or the object was not found.
import sys
import threading
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi non è installato", file=sys.stderr)
    sys.exit(77)


def programma(pid, secondi=10):
    # The program registers itself on the bus once it is up; it may take a moment.
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def azione(pid, ruolo, nome, nome_azione):
    app = programma(pid)
    if app is None:
        print("il programma non è sul bus", file=sys.stderr)
        return 1
    oggetto = pyatspi.findDescendant(app, lambda o: o is not None and o.name == nome and o.getRoleName() == ruolo)
    if oggetto is None:
        print("nessun oggetto %r con il ruolo %r" % (nome, ruolo), file=sys.stderr)
        return 1
    azioni = oggetto.queryAction()
    nomi = [azioni.getName(i) for i in range(azioni.nActions)]
    if nome_azione not in nomi:
        print("l'oggetto offre solo %r" % nomi, file=sys.stderr)
        return 1
    inizio = time.monotonic()
    azioni.doAction(nomi.index(nome_azione))
    print("%.3f" % (time.monotonic() - inizio), flush=True)
    return 0


def nello_stato(oggetto, stato):
    try:
        return oggetto.getState().contains(stato)
    except Exception:
        return False


def figli(oggetto):
    try:
        return [f for f in oggetto if f is not None]
    except Exception:
        return []


def focalizzato(oggetto):
    # The innermost object that says it has the focus (a window says so of a control inside it too). Only what is on
    # the screen can hold it: the hidden parts of the program are not walked.
    for f in figli(oggetto):
        if nello_stato(f, pyatspi.STATE_SHOWING) or f.getRoleName() in ("frame", "window"):
            trovato = focalizzato(f)
            if trovato is not None:
                return trovato
    return oggetto if nello_stato(oggetto, pyatspi.STATE_FOCUSED) else None


def fuoco(pid):
    app = programma(pid)
    if app is None:
        print("il programma non è sul bus", file=sys.stderr)
        return 1
    # The active window first; where no window manager marks one, any window.
    finestre = sorted(figli(app), key=lambda f: not nello_stato(f, pyatspi.STATE_ACTIVE))
    oggetto = next((o for o in map(focalizzato, finestre) if o is not None), None)
    if oggetto is None:
        print("nessun oggetto ha il fuoco", file=sys.stderr)
        return 1
    try:
        t = oggetto.queryText()
        testo = t.getText(0, t.characterCount)
    except NotImplementedError:
        testo = ""
    try:
        valore = "%g" % oggetto.queryValue().currentValue
    except NotImplementedError:
        valore = ""
    scelti = [v.name for lista in figli(oggetto) if lista.getRoleName() == "list"
              for v in figli(lista) if nello_stato(v, pyatspi.STATE_SELECTED)]
    print("%s|%s|%s|%s|%s|%s" % (oggetto.getRoleName(), oggetto.name, testo, valore, ";".join(scelti),
                                 oggetto.description), flush=True)
    return 0


# The change of an object's name, by which a test marks a point in what the program tells: the bus keeps the order
# in which the program tells things, so what comes before the mark was told before it.
SEGNO = "object:property-change:accessible-name"


def ascolta(pid, eventi, secondi):
    def ricevuto(e):
        try:
            if e.host_application.get_process_id() != pid:
                return
            testo = e.any_data if isinstance(e.any_data, str) else ""
            print("%s %s|%s|%d|%s" % (e.type, e.source.getRoleName(), e.source.name, e.detail1, testo), flush=True)
        except Exception:
            pass

    for evento in set(eventi.split(",") + [SEGNO]):
        pyatspi.Registry.registerEventListener(ricevuto, evento)
    threading.Timer(0.2, lambda: print("pronto", flush=True)).start()
    threading.Timer(secondi, pyatspi.Registry.stop).start()
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    # Longer than any wait of the tests: an answer that does not come is seen as late, not as an error.
    pyatspi.setTimeout(30000, 30000)
    if sys.argv[1] == "azione":
        sys.exit(azione(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]))
    if sys.argv[1] == "fuoco":
        sys.exit(fuoco(int(sys.argv[2])))
    sys.exit(ascolta(int(sys.argv[2]), sys.argv[3], float(sys.argv[4])))
