// What the in-play and winners scans do to their window: the progress bar, one yield per method file, the end state.
#pragma once

// The window contract of a scan. The scan calls these in the order its steps need them and never reaches the
// window any other way.
class FormScansione {
public:
    virtual ~FormScansione() = default;

    // The progress bar prgbar, as the control holds it.
    virtual int prgbarValue() const = 0;
    virtual void setPrgbarValue(int value) = 0;
    virtual void setPrgbarMax(int max) = 0;

    // Lets pending window events run once, after a method file. False when the window went away meanwhile: the
    // scan then stops and calls nothing more.
    virtual bool cedi() = 0;

    // The end state: the label that says nothing was found, the report viewer, the print button.
    virtual void setLblPrevVisible(bool visible) = 0;
    virtual void setRichTextBox1Visible(bool visible) = 0;
    virtual void setBtnStampaEnabled(bool enabled) = 0;
};
