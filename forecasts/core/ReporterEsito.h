// What an engine does with the hits of the outcome rules: write a report line, build a text, count.
#pragma once

#include "forecasts/core/Colpito.h"

// The rules call colpito() once per hit, at the moment they find it, in the order of the rules: within a
// colpo the ambate (by ambata, then wheel), the ambi secchi (by pair: the first wheel with its all-wheels
// check, then the other wheels), the sorti superiori (by group, then wheel). A reporter formats or counts;
// it never decides whether something is a hit.
class ReporterEsito {
public:
    virtual ~ReporterEsito() = default;
    virtual void colpito(const Colpito& c) = 0;
    // The colpo loop starts examining colpo c; an engine that keeps its current colpo takes it here.
    virtual void inizioColpo(int /*colpo*/) {}
};
