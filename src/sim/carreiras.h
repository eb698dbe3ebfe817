#pragma once
// The coaches' careers in a simulated run: the stand-in coaches answer the job offers and the firing
// notices by the computer rules while the run counts the firings and hirings of every season; at the end
// each human coach's clubs and whether he was fired are printed.
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "match/decisoes.h"

struct Mundo;

class decisoes_carreiras : public decisoes_computador {
  public:
    void mostra_demissao(const Mundo& m, const aviso_demissao_& a) override;
    // Firing notices shown to each human coach (resignations aside), by coach record.
    std::map<std::int32_t, std::int32_t> demissoes;
    // The same by season.
    std::map<std::int32_t, std::int64_t> demissoes_temporada;
};

struct carreiras_sim_ {
    // Per season (from 1): coaches fired and coaches hired.
    std::map<std::int32_t, std::int64_t> demitidos;
    std::map<std::int32_t, std::int64_t> contratados;
};

// After a played day: the changes of coach of the last day's firings (m.trocas_tecnicos, emptied at
// every day's advance, so each change is counted once).
void conta_trocas(const Mundo& m, carreiras_sim_& c);
// The human firings seen by the stand-ins, and the hirings of the record of hires, into the figures.
void fecha_carreiras(const Mundo& m, const decisoes_carreiras& d, carreiras_sim_& c);

// "Técnicos humanos": each human coach's clubs, in the order he took them, with the season, and how
// many times he was fired; then the firings and hirings of each season.
void imprime_carreiras(std::ostream& o, const Mundo& m, const decisoes_carreiras& d, const carreiras_sim_& c);
