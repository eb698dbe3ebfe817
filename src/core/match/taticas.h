#pragma once
// The line-ups a human coach keeps between match days: the club's default line-up and the tactics saved
// under a name. Both are saved with the game, so their layout is fixed to the byte.
#include <cstdint>

#include "world/layout.h"
#include "world/texto_curto.h"

inline constexpr std::int32_t num_lugares = 18;       // 11 pitch shirts, then 7 bench shirts
inline constexpr std::int32_t num_lugares_campo = 11; // places 1..11; place 1 is the goalkeeper's
inline constexpr std::int32_t max_nome_tatica = 19;   // characters the name field accepts

#pragma pack(push, 1)

// The club's default line-up (at most one per club). Arrays hold places 1..11 / 1..18 from entry 0.
struct escalacao_padrao_ {
    std::int32_t clube = -1;
    std::int32_t slots_campo[num_lugares_campo] = {};
    std::int32_t jogadores[num_lugares] = {};
};

// A tactic saved under a name by a coach for a club; club and coach become -1 once it is deleted (the
// entry stays in the list).
struct tatica_salva_ {
    std::int32_t clube = -1;
    std::int32_t tecnico = -1;
    std::int32_t slots_campo[num_lugares_campo] = {};
    std::int32_t jogadores[num_lugares] = {};
    texto_curto<20> nome;
    // "d-m-a"; the counts never pass 10, so the text stays within 6 characters and the last byte of
    // the record is never written.
    texto_curto<10> formacao;
};

#pragma pack(pop)

QV_REGISTRO(escalacao_padrao_, 120);
QV_CAMPO_EM(escalacao_padrao_, clube, 0);
QV_CAMPO_EM(escalacao_padrao_, slots_campo, 4);
QV_CAMPO_EM(escalacao_padrao_, jogadores, 48);

QV_REGISTRO(tatica_salva_, 156);
QV_CAMPO_EM(tatica_salva_, clube, 0);
QV_CAMPO_EM(tatica_salva_, tecnico, 4);
QV_CAMPO_EM(tatica_salva_, slots_campo, 8);
QV_CAMPO_EM(tatica_salva_, jogadores, 52);
QV_CAMPO_EM(tatica_salva_, nome, 124);
QV_CAMPO_EM(tatica_salva_, formacao, 145);
