#pragma once
// When the game saves itself, by the options' "Salvar automaticamente" (0 "Não salvar", 1 "A cada 3 jogos",
// 2 "A cada jogo", 3 "Início do ano"). The screens ask at each of the moments below; the count of main
// screens lives for the run, not in the saved game.
#include <cstdint>

enum class ocasiao_salvamento {
    tela_principal,   // a coach's main screen was built (not the first after a new game, season or load)
    inicio_temporada, // the first main screen of a new season
    escalar_time,     // the coach pressed "Escalar Time"
    fecha_opcoes,     // the options screen was closed
};

struct salvamento_automatico_ {
    std::int32_t telas = 0; // main screens since the last save of "A cada 3 jogos"
};

// Whether to save now. `tem_nome`: the game already has its file (closing the options only saves, asking
// for the name, a game that has none yet). Counts the main screens for "A cada 3 jogos".
bool salvar_agora(std::int32_t opsalvar, ocasiao_salvamento ocasiao, bool tem_nome,
                  salvamento_automatico_& contagem);
