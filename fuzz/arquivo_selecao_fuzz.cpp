// Any bytes as a national-team file: the reader, the slot queries and the game's national-team
// construction take every input, and a team is formed only from a valid record of a known country.
#include "comum_fuzz.h"
#include "database/arquivo_selecao.h"
#include "world/mundo.h"
#include "world/paises.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    const registro_selecao_ r = registro_selecao_de_bytes(bytes_de(dados, n));
    int ocupados = 0;
    for (int k = 1; k <= slots_selecao; ++k)
        ocupados += slot_ocupado(r, k) ? 1 : 0;
    const contagem_elenco_ c = conta_elenco(r);
    exige(c.goleiros + c.linha == ocupados, "contagem do elenco igual aos slots ocupados");
    (void)primeiro_slot_livre(r, true);

    Mundo m;
    m.rng.semeia(n);
    monta_selecoes(m, std::span<const registro_selecao_>(&r, 1), 0);
    const bool aceitavel = selecao_valida(r) && r.pais >= 0 && r.pais < paises_reais;
    exige(m.selecoes.size() <= (aceitavel ? 1u : 0u), "seleção só de registro válido");
    for (std::size_t i = 1; i < m.jogadores.size(); ++i) {
        const jogador_& j = m.jogadores[i];
        exige(j.forca >= 0 && j.forca <= 100, "força do jogador");
        exige(j.posicao >= goleiro && j.posicao <= atacante, "posição do jogador");
    }
    return 0;
}
