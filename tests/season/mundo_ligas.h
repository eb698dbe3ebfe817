#pragma once
// A small world of one country in play: full divisions (club i of division d at place i, standings
// equal to the lists) and a regional pool after them; every club has its own coach.
#include <cstdint>
#include <string>

#include "season/competicoes.h"
#include "season/monta_ligas.h"
#include "setup/valores_iniciais.h"
#include "world/mundo.h"

namespace teste_ligas {

inline std::int32_t acrescenta_clube(Mundo& m, std::int32_t pais, std::int32_t divisao, std::int32_t nivel) {
    const auto i = static_cast<std::int32_t>(m.times.size());
    time_ t;
    t.nome.define("Clube " + std::to_string(i));
    t.pais = pais;
    t.divisao = divisao;
    t.nivel = nivel;
    t.tecnico = i;
    t.cd = 50;
    t.ct = 50;
    m.times.push_back(t);
    tecnico_ c;
    c.time = i;
    m.tecnicos.push_back(c);
    return i;
}

inline Mundo mundo_ligas(std::int32_t modo, std::int32_t divisoes, std::int32_t regionais,
                         std::int32_t pais = pais_brasil, std::uint64_t semente = 11) {
    Mundo m;
    m.rng.semeia(semente);
    m.estado.modo_divisoes = modo;
    m.estado.temporada = 3;
    m.estado.rodada_liga = 1;
    m.estado.turno_liga = 1;
    pais_ p = novo_pais(pais);
    p.num_divisoes = divisoes;
    const std::int32_t tamanho = clubes_por_divisao(modo);
    for (std::int32_t d = 1; d <= divisoes; ++d)
        for (std::int32_t i = 0; i < tamanho; ++i) {
            const std::int32_t c = acrescenta_clube(m, pais, d, 20 - d);
            p.divisoes[d - 1][i] = c;
            p.classificacao[d - 1][i] = c;
        }
    for (std::int32_t r = 0; r < regionais; ++r)
        acrescenta_clube(m, pais, 0, 1 + r % 12);
    m.paises.push_back(p);
    m.estado.num_clubes = static_cast<std::int32_t>(m.times.size());
    for (std::int32_t d = 0; d <= max_divisoes; ++d)
        m.precos_sugeridos[static_cast<std::size_t>(d)] = precos_divisao(d);
    m.financas.assign(m.times.size(), financas_{});
    monta_registro(m);
    return m;
}

} // namespace teste_ligas
