/*
 * Holds the rules behind the new-game option screens, kept apart from the screens themselves. The
 * country lists are all built from the playable-club counts in `lista_clubes_`. Competition boxes
 * are seeded from the options file by `caixas_iniciais`, edited one click at a time by
 * `marca_caixa`, and copied into the new-game configuration by `aplica_caixas`. State-championship
 * settings start from a default system per state, are overridden by the file's `p_e`/`p_d` lists
 * when those values fit the state, and are written back in the same two keys. The custom-world
 * sums count each chosen country once and are checked against two club thresholds.
 */
#include "setup/opcoes_novo_jogo.h"

#include <set>

#include "database/varre_clubes.h"
#include "season/monta_ligas.h"
#include "setup/novo_jogo.h"
#include "world/formatacao.h"
#include "world/nomes.h"
#include "world/paises.h"

namespace {

// One row per state-championship system: `clubes` is how many playable clubs a state needs for it,
// `desempate` its default final tie-break. For example, code 3 reads `sistemas[2]` = {16, 1}.
struct sistema_estadual_ {
    std::int32_t clubes;
    std::int32_t desempate;
};

// Codes 1..9 at positions 0..8.
constexpr std::array<sistema_estadual_, num_sistemas_estaduais> sistemas{{
    {6, 1},
    {20, 0},
    {16, 1},
    {16, 1},
    {12, 1},
    {12, 1},
    {12, 1},
    {10, 1},
    {8, 1},
}};

// A state's championship screen row needs more than this many clubs.
constexpr int maximo_clubes_estado_sem_lista = 5;

// Turns a box into its slot in `marcada`, so the enumerator order must stay 0..7 in step with the
// array.
std::size_t posicao(caixa_competicao c) {
    return static_cast<std::size_t>(c);
}

// Reads the remembered option field of each box. `grupos_copa_mundo` has no field, so it always
// starts unticked, and a value outside the enum also gives false.
bool valor_opcao(const opcoes_& o, caixa_competicao c) {
    switch (c) {
    case caixa_competicao::copa:
        return o.jc;
    case caixa_competicao::estaduais:
        return o.est;
    case caixa_competicao::continental1:
        return o.inter1;
    case caixa_competicao::continental2:
        return o.inter2;
    case caixa_competicao::copa_mundo:
        return o.jcm;
    case caixa_competicao::grupos_copa_mundo:
        return false;
    case caixa_competicao::eurocopa:
        return o.jec;
    case caixa_competicao::copa_america:
        return o.jca;
    }
    return false;
}

} // namespace

// An id outside 0..paises_reais-1 gives 0 instead of indexing past `jogaveis_por_pais`.
int jogaveis_pais(const lista_clubes_& lista, std::int32_t pais) {
    if (pais < 0 || pais >= paises_reais) return 0;
    return lista.jogaveis_por_pais[static_cast<std::size_t>(pais)];
}

std::vector<std::int32_t> paises_oferecidos(const lista_clubes_& lista) {
    std::vector<std::int32_t> r;
    for (std::int32_t p = 0; p < paises_reais; ++p)
        if (jogaveis_pais(lista, p) >= minimo_clubes_oferecido) r.push_back(p);
    return r;
}

std::vector<std::int32_t> paises_com_clubes(const lista_clubes_& lista) {
    std::vector<std::int32_t> r;
    for (std::int32_t p = 0; p < paises_reais; ++p)
        if (jogaveis_pais(lista, p) > 0) r.push_back(p);
    return r;
}

// `pais_brasil` wins wherever it sits in the list. Otherwise the first entry is used, and an empty
// list gives -1.
std::int32_t pais_padrao(const std::vector<std::int32_t>& paises) {
    for (std::int32_t p : paises)
        if (p == pais_brasil) return p;
    return paises.empty() ? -1 : paises.front();
}

// ---- competition boxes ----

std::string_view chave_caixa(caixa_competicao c) {
    // `grupos_copa_mundo` gets an empty key because it is not stored in the options file.
    switch (c) {
    case caixa_competicao::copa:
        return "jc";
    case caixa_competicao::estaduais:
        return "est";
    case caixa_competicao::continental1:
        return "inter1";
    case caixa_competicao::continental2:
        return "inter2";
    case caixa_competicao::copa_mundo:
        return "jcm";
    case caixa_competicao::grupos_copa_mundo:
        return "";
    case caixa_competicao::eurocopa:
        return "jec";
    case caixa_competicao::copa_america:
        return "jca";
    }
    return "";
}

// Only the national cup reports itself as playable. Every other box is therefore disabled in
// `caixas_iniciais` and `marca_caixa`.
bool competicao_disponivel(caixa_competicao c) {
    // The state championships, the continental and world club cups and the national-team tournaments
    // come with later versions; each returns true here when it lands.
    return c == caixa_competicao::copa;
}

// A box starts ticked only when it is both available and remembered as true.
caixas_competicoes_ caixas_iniciais(const opcoes_& opcoes, disponibilidade_fn disponivel) {
    caixas_competicoes_ r;
    for (int i = 0; i < num_caixas_competicao; ++i) {
        const auto c = static_cast<caixa_competicao>(i);
        r.marcada[posicao(c)] = disponivel(c) && valor_opcao(opcoes, c);
    }
    // If the options file has `inter2` on and `inter1` off, the second continental box is still
    // cleared, so it never opens ticked alone.
    if (!r[caixa_competicao::continental1]) r.marcada[posicao(caixa_competicao::continental2)] = false;
    return r;
}

// Returns false without touching anything for an unavailable box. Otherwise it reports only
// whether the clicked box changed. For example, unticking a ticked continental1 while continental2
// is ticked returns true, and the cascade clears continental2 as well.
bool marca_caixa(caixas_competicoes_& caixas, caixa_competicao c, bool marcar,
                 disponibilidade_fn disponivel) {
    // Ticking continental2 is not checked against continental1 here; `aplica_caixas` drops
    // continental2 when continental1 is off.
    if (!disponivel(c)) return false;
    const bool antes = caixas[c];
    caixas.marcada[posicao(c)] = marcar;
    if (c == caixa_competicao::continental1 && !marcar)
        caixas.marcada[posicao(caixa_competicao::continental2)] = false;
    return antes != marcar;
}

std::string rotulo_caixa(caixa_competicao c, std::int32_t pais_principal) {
    // The continent decides only the two continental captions: European names in Europe, South
    // American names anywhere else.
    const bool europa = continente_de(pais_principal) == continente_europa;
    switch (c) {
    case caixa_competicao::copa:
        return pais_principal == pais_brasil ? "Jogar Copa do Brasil"
                                             : "Jogar Copa do(a) " + std::string(nome_pais(pais_principal));
    case caixa_competicao::estaduais:
        return "Jogar Estaduais";
    case caixa_competicao::continental1:
        return europa ? "Jogar Copa dos Campeões" : "Jogar Taça Libertadores";
    case caixa_competicao::continental2:
        return europa ? "Jogar Liga Europa da UEFA" : "Jogar Copa Sul-Americana";
    case caixa_competicao::copa_mundo:
        return "Jogar Copa do Mundo";
    case caixa_competicao::grupos_copa_mundo:
        return "Grupos reais em 2014";
    case caixa_competicao::eurocopa:
        return "Jogar Eurocopa";
    case caixa_competicao::copa_america:
        return "Jogar Copa América";
    }
    return {};
}

bool mostra_estaduais(std::int32_t pais_principal) {
    return pais_principal == pais_brasil;
}

std::string rotulo_pais_principal(std::int32_t pais) {
    return adjetivo_liga(pais);
}

// Re-applies two rules, so the configuration follows them even if the boxes do not: state
// championships need `mostra_estaduais` for the main country, and continental2 needs continental1.
void aplica_caixas(const caixas_competicoes_& caixas, config_novo_jogo_& cfg) {
    cfg.jogar_copa = caixas[caixa_competicao::copa];
    cfg.jogar_estaduais = caixas[caixa_competicao::estaduais] && mostra_estaduais(cfg.pais_principal);
    cfg.jogar_continental1 = caixas[caixa_competicao::continental1];
    cfg.jogar_continental2 = caixas[caixa_competicao::continental2] && caixas[caixa_competicao::continental1];
    cfg.jogar_copa_mundo = caixas[caixa_competicao::copa_mundo];
    cfg.grupos_copa_mundo = caixas[caixa_competicao::grupos_copa_mundo];
    cfg.jogar_eurocopa = caixas[caixa_competicao::eurocopa];
    cfg.jogar_copa_america = caixas[caixa_competicao::copa_america];
}

// ---- state championships ----

const std::array<std::int32_t, num_estados> sistemas_padrao_estados{1, 1, 1, 1, 7, 9, 1, 1, 8, 1, 5, 1, 1, 9,
                                                                    1, 9, 1, 6, 3, 1, 1, 1, 4, 8, 1, 2, 1};

// Codes 1..9 map to rows 0..8. Any other code needs 0 clubs, which callers treat as invalid. For
// example, code 2 needs 20 clubs.
std::int32_t clubes_sistema_estadual(std::int32_t sistema) {
    if (sistema < 1 || sistema > num_sistemas_estaduais) return 0;
    return sistemas[static_cast<std::size_t>(sistema - 1)].clubes;
}

// An unknown code falls back to tie-break 1.
std::int32_t desempate_padrao_sistema(std::int32_t sistema) {
    if (sistema < 1 || sistema > num_sistemas_estaduais) return 1;
    return sistemas[static_cast<std::size_t>(sistema - 1)].desempate;
}

// Each state takes its default system, and then that system's tie-break.
config_estaduais_ estaduais_padrao() {
    config_estaduais_ c;
    for (std::size_t e = 0; e < num_estados_opcoes; ++e) {
        c.sistema[e] = sistemas_padrao_estados[e];
        c.desempate[e] = desempate_padrao_sistema(c.sistema[e]);
    }
    return c;
}

// Begins from the defaults, so a missing or rejected entry keeps the default value.
config_estaduais_ le_config_estaduais(const opcoes_& opcoes, const std::array<int, num_estados>& jogaveis) {
    config_estaduais_ c = estaduais_padrao();
    if (opcoes.p_e)
        for (std::size_t e = 0; e < num_estados_opcoes; ++e) {
            const std::int32_t v = (*opcoes.p_e)[e];
            // A file code is used only if it is in range and the state has enough playable clubs
            // for it. For example, a state with 14 playable clubs rejects code 3, which needs 16,
            // and keeps its default.
            if (v >= 1 && v <= num_sistemas_estaduais && jogaveis[e] >= clubes_sistema_estadual(v))
                c.sistema[e] = v;
        }
    // A state's default tie-break is that of its default system, whatever `p_e` chose.
    if (opcoes.p_d)
        for (std::size_t e = 0; e < num_estados_opcoes; ++e) {
            const std::int32_t v = (*opcoes.p_d)[e];
            // Only 0 and 1 are accepted as tie-breaks. Any other number leaves the default in
            // place.
            if (v == 0 || v == 1) c.desempate[e] = v;
        }
    return c;
}

void grava_config_estaduais(const std::filesystem::path& arquivo_opcoes, const config_estaduais_& c) {
    // Both lists are written in full, so a later `le_config_estaduais` reads back the same 27
    // entries.
    grava_opcao(arquivo_opcoes, "p_e", texto_lista_estados(c.sistema));
    grava_opcao(arquivo_opcoes, "p_d", texto_lista_estados(c.desempate));
}

std::vector<std::int32_t> estados_listados(const std::array<int, num_estados>& jogaveis) {
    std::vector<std::int32_t> r;
    for (std::int32_t e = 0; e < num_estados; ++e)
        if (jogaveis[static_cast<std::size_t>(e)] > maximo_clubes_estado_sem_lista) r.push_back(e);
    return r;
}

std::vector<std::int32_t> sistemas_permitidos(int clubes) {
    std::vector<std::int32_t> r;
    // With 12 clubs this gives codes 1, 5, 6, 7, 8 and 9. Codes 2, 3 and 4 need 16 or 20 clubs.
    for (std::int32_t s = 1; s <= num_sistemas_estaduais; ++s)
        if (clubes_sistema_estadual(s) <= clubes) r.push_back(s);
    return r;
}

// Falls back to code 1 when the stored code is unknown (it needs 0 clubs) or when the state has
// too few clubs for it.
std::int32_t sistema_mostrado(std::int32_t sistema, int clubes) {
    const std::int32_t precisa = clubes_sistema_estadual(sistema);
    return precisa > 0 && precisa <= clubes ? sistema : 1;
}

// ---- custom world ----

soma_personalizado_ soma_personalizado(const lista_clubes_& lista, const std::vector<std::int32_t>& paises) {
    soma_personalizado_ s;
    // Copying into a `std::set` counts a duplicated id once. Ids with no playable clubs, including
    // out-of-range ones, add neither a country nor clubs.
    for (std::int32_t p : std::set<std::int32_t>(paises.begin(), paises.end())) {
        const int n = jogaveis_pais(lista, p);
        if (n <= 0) continue;
        ++s.paises;
        s.clubes += n;
    }
    return s;
}

// Uses the combined club total only, whatever the number of countries.
bool pode_continuar_personalizado(const soma_personalizado_& s) {
    return s.clubes >= minimo_clubes_liga_principal;
}

// Strictly above the limit; exactly at the limit raises no warning.
bool passa_limite_personalizado(const soma_personalizado_& s) {
    return s.clubes > limite_clubes_personalizado;
}
