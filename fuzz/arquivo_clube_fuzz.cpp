// Any bytes as a club file: the reader, the slot queries, the squad loader and the editor's save take
// every input; the bytes saved read back to the same record.
#include <cstring>

#include "comum_fuzz.h"
#include "database/arquivo_clube.h"
#include "database/carrega_elenco.h"
#include "world/mundo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    arquivo_clube_ a = arquivo_clube_de_bytes(bytes_de(dados, n));
    (void)cabecalho_jogavel(a.cabecalho);
    (void)elenco_clube_completo(a.elenco);
    int ocupados = 0;
    for (int k = 1; k <= slots_clube; ++k)
        ocupados += slot_ocupado(a.elenco, k) ? 1 : 0;
    const contagem_elenco_ c = conta_elenco(a.elenco, 1, slots_clube);
    exige(c.goleiros + c.linha == ocupados, "contagem do elenco igual aos slots ocupados");
    const int livre = primeiro_slot_livre(a.elenco, primeiro_junior, ultimo_junior);
    exige(livre == -1 || (livre >= primeiro_junior && livre <= ultimo_junior), "slot livre de júnior");

    Mundo m;
    m.rng.semeia(n);
    exige(carrega_elenco(m, a.elenco, 0) == ocupados, "jogadores carregados");
    for (const jogador_& j : m.jogadores)
        exige(j.posicao >= goleiro && j.posicao <= atacante, "posição do jogador");

    const std::int32_t ids[] = {5, 900};
    prepara_gravacao_clube(a, ids);
    const auto regravado = bytes_arquivo_clube(a);
    const arquivo_clube_ relido = arquivo_clube_de_bytes(regravado);
    exige(std::memcmp(&relido, regravado.data(), regravado.size()) == 0,
          "arquivo gravado lido de volta igual");
    return 0;
}
