/*
 * Builds a national team from a stream seeded with the run seed, a label and the country id. Level
 * and reputation come from nivel_selecao, and the colours come from the country. A league country
 * first calls up its best players from the clubs by per-position quotas. When that yields fewer
 * players than posicoes_selecao lists, or the country has no league, the whole squad is generated
 * instead. marca_titulares runs last on whichever squad was kept.
 */
#include "selecoes.h"

#include <algorithm>
#include <map>
#include <set>

#include "cores.h"
#include "elenco.h"
#include "nomes_gerados.h"
#include "sorteio.h"
#include "textos.h"
#include "world/nomes.h"

namespace {

// Steps of four levels: 7..10 give 1, 23 and above give 5, and below 7 gives 0.
int reputacao_selecao(int nivel) {
    if (nivel >= 23) return 5;
    if (nivel >= 19) return 4;
    if (nivel >= 15) return 3;
    if (nivel >= 11) return 2;
    if (nivel >= 7) return 1;
    return 0;
}

struct candidato {
    const jogador_gerado* j;
    int nota;
};

// The best players of the country's own clubs, position by position.
std::vector<jogador_gerado> convoca(const pais_base& p, const std::vector<clube_gerado>& clubes, sorteio& s) {
    std::vector<std::vector<candidato>> por_posicao(5);
    for (const auto& c : clubes)
        for (const auto& j : c.profissionais) {
            if (j.pais != p.id || j.idade > 35) continue;
            // Club level counts 4 per point, a star adds 15 and a starter 8, plus s.n(6) of noise,
            // less a point per year beyond four from age 27; a level-10 starter aged 33 scores 40
            // + 8 + noise - 2.
            const int nota = c.nivel * 4 + (j.estrela ? 15 : 0) + (j.titular ? 8 : 0) + s.n(6) -
                             std::max(0, std::abs(j.idade - 27) - 4);
            // posicao indexes the five lists directly; only nationals of the country aged 35 or
            // under are considered.
            por_posicao[static_cast<std::size_t>(j.posicao)].push_back({&j, nota});
        }
    std::vector<jogador_gerado> r;
    // The quota per position, 25 in all, indexed like por_posicao.
    static constexpr int cota[5] = {3, 4, 4, 8, 6};
    for (int pos = 0; pos < 5; ++pos) {
        auto& lista = por_posicao[static_cast<std::size_t>(pos)];
        // stable_sort keeps club order among equal scores, so ties resolve the same way each run.
        std::stable_sort(lista.begin(), lista.end(),
                         [](const auto& a, const auto& b) { return a.nota > b.nota; });
        for (int k = 0; k < cota[pos] && k < static_cast<int>(lista.size()); ++k)
            r.push_back(*lista[static_cast<std::size_t>(k)].j);
    }
    return r;
}

std::vector<jogador_gerado> elenco_proprio(const pais_base& p, sorteio& s) {
    std::vector<jogador_gerado> r;
    std::set<std::string> usados;
    for (int posicao : posicoes_selecao()) {
        jogador_gerado j = gera_jogador(posicao, p.id, p.nivel_selecao, 19, 34, s);
        for (int tentativa = 0; tentativa < 12; ++tentativa) {
            j.nome = nome_jogador(lingua_do_pais(p.id, s), s);
            // Up to 12 draws for a name not yet used in this squad; after that, the last name
            // drawn is kept even if it repeats.
            if (usados.insert(j.nome).second) break;
        }
        r.push_back(std::move(j));
    }
    // Stars by level: 22 and above gives 3, 18 and above gives 2, 13 and above gives 1; one player
    // can be drawn twice, giving fewer stars.
    const int estrelas = p.nivel_selecao >= 22   ? 3
                         : p.nivel_selecao >= 18 ? 2
                         : p.nivel_selecao >= 13 ? 1
                                                 : 0;
    for (int k = 0; k < estrelas; ++k)
        r[static_cast<std::size_t>(s.entre(3, static_cast<int>(r.size()) - 1))].estrela = true;
    return r;
}

} // namespace

std::string sigla_selecao(int pais) {
    // Where the first three letters of two names meet, or read badly, the usual abbreviation.
    static const std::map<int, std::string> proprias{
        {1, "AFS"},   {10, "ALG"},  {15, "AUT"},  {35, "CPV"},  {43, "CHN"},  {44, "CHP"},
        {50, "CMA"},  {51, "CRC"},  {58, "SLV"},  {64, "SLO"},  {99, "IRQ"},  {101, "IRN"},
        {143, "NZL"}, {145, "GAL"}, {148, "PNG"}, {157, "RDC"}, {159, "TCH"}, {184, "TAH"}};
    // A fixed abbreviation wins; otherwise the first three characters of the country's slug are
    // uppercased, ASCII letters only.
    if (const auto it = proprias.find(pais); it != proprias.end()) return it->second;
    std::string r = slug(nome_pais(pais), 3);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return r;
}

selecao_gerada gera_selecao(const pais_base& p, const std::vector<clube_gerado>& clubes,
                            std::uint64_t semente) {
    sorteio s(semente, "selecao", p.id);
    selecao_gerada t;
    t.pais = p.id;
    t.nivel = std::clamp(p.nivel_selecao, 1, 25);
    t.reputacao = reputacao_selecao(t.nivel);
    t.imagem = "sel_" + std::to_string(p.id);
    t.tecnico = nome_tecnico(p.lingua, s);
    t.visual.cor1 = p.cor1;
    t.visual.cor2 = p.cor2;
    t.visual.cor3 = terceira_cor(p.cor1, p.cor2, s);
    t.visual.siglas = sigla_selecao(p.id);
    t.cor_texto = cor_de_texto(p.cor1, p.cor2);

    // Only league countries try a call-up; others go straight to a generated squad.
    t.jogadores = p.clubes == tipo_clubes::liga ? convoca(p, clubes, s) : std::vector<jogador_gerado>{};
    if (t.jogadores.size() < posicoes_selecao().size()) t.jogadores = elenco_proprio(p, s);
    marca_titulares(t.jogadores);
    return t;
}
