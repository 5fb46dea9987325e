// The forecast under check, as loaded from one slot of a method file.
#pragma once

#include <QString>
#include <vector>

struct AmboSecco {
    int primo = 0;
    int secondo = 0;
    friend bool operator==(const AmboSecco&, const AmboSecco&) = default;
};

// Owned by the run that checks the forecast; nothing of it is shared between runs.
struct PrevCorrente {
    int EstrCorrente = 0;       // calculation draw, set by the engine that selected the slot
    QString Telefono;           // the forecast's telephone text, possibly empty
    std::vector<int> colRuote;  // single wheels in file order; never 12, may repeat or lie outside 1..11
    bool Tutte = false;         // code 12 was in the wheel row
    std::vector<int> colAmbate; // single numbers
    std::vector<AmboSecco> colAmbiSecchi;
    std::vector<std::vector<int>> colSortiSup; // groups of numbers in typed order
};
