// What the statistics run drives and reads of its window: three buttons, the progress bar, the stop flag, the yield.
#pragma once

class FormStatistica {
public:
    virtual ~FormStatistica() = default;

    virtual void setPrgbarValue(int valore) = 0;
    virtual void setPrgbarMax(int massimo) = 0;
    virtual void setPrgbarVisible(bool visibile) = 0;
    virtual void setBtnStopEnabled(bool abilitato) = 0;
    virtual void setBtnElaboraEnabled(bool abilitato) = 0;
    virtual void setBtnCancellaEnabled(bool abilitato) = 0;

    // The stop flag: cleared by the run when it starts, set by the window's stop button, read before each draw.
    virtual bool Interrompi() const = 0;
    virtual void setInterrompi(bool valore) = 0;

    // Lets pending window events run once; the run calls it after each draw.
    virtual void cedi() = 0;
};
