#pragma once
// The match observer that plays the sounds the core asks for, through the game's sound module, reading
// the sound option (`opsom`) of the game in progress at every request. The live match screens build on it.
#include "match/observador.h"

struct estado_jogo_;
class som;

class observador_som : public observador_partida {
  public:
    observador_som(::som& sons, const estado_jogo_& estado) : sons_(sons), estado_(estado) {}

    void som(std::string_view alias) override;

  private:
    ::som& sons_;
    const estado_jogo_& estado_;
};
