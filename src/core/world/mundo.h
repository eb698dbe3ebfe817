#pragma once
// All state of one game. Routines take the world by reference; tests build small worlds of their own.
#include <cstdint>
#include <vector>

#include "world/aleatorio.h"
#include "world/estado_jogo.h"
#include "world/tipos.h"

struct Mundo {
    std::vector<jogador_> jogadores;
    std::vector<time_> times;
    std::vector<tecnico_> tecnicos;
    std::vector<pais_> paises;
    std::vector<selecao_> selecoes;
    std::vector<arbitro_> arbitros;
    estado_jogo_ estado;
    aleatorio rng;

    // Uniform 0..n-1 from the world's generator; n <= 0 gives 0.
    std::int32_t Random(std::int32_t n);
};
