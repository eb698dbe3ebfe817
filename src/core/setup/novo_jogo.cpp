/*
 * Turns new-game settings into a prepared world and then into a playable one. prepara_ligas checks
 * the chosen countries against the scan's playable counts and builds a fresh Mundo with country
 * records and leagues. escolhe_clube marks human clubs on that world one at a time. novo_jogo
 * chains the scan, prepara_ligas and constroi_mundo, and constroi_mundo applies the human choices
 * itself. prepara_ligas and novo_jogo build their own Mundo and move it into the caller's only on
 * success.
 */
#include "setup/novo_jogo.h"

#include <algorithm>
#include <set>

#include "database/varre_clubes.h"
#include "season/monta_ligas.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

namespace {

// A country is offered for its leagues from this many playable clubs on.
constexpr int minimo_clubes_liga = 22;
// At least one league must fill two divisions of 20 (or four of 10).
constexpr int minimo_clubes_principal = 42;

// Stores the message and returns false, so a refusal is a single return statement.
bool recusa(std::string& erro, std::string mensagem) {
    erro = std::move(mensagem);
    return false;
}

void configura_real(const config_novo_jogo_& cfg, estado_jogo_& e) {
    e.modo_divisoes = cfg.modo_divisoes;
    e.pais_principal = cfg.pais_principal;
    e.jogar_copa = cfg.jogar_copa;
    // Whatever the screens sent, state championships are kept only with Brazil as main country,
    // and the second continental cup only together with the first.
    e.jogar_estaduais = cfg.jogar_estaduais && cfg.pais_principal == pais_brasil;
    e.jogar_continental1 = cfg.jogar_continental1;
    e.jogar_continental2 = cfg.jogar_continental2 && cfg.jogar_continental1;
    // The cup takes the main country's name; every country but Brazil gets "Copa " plus nome_pais.
    if (cfg.pais_principal == pais_brasil)
        e.nome_copa.define("Copa do Brasil");
    else
        e.nome_copa.define("Copa " + std::string(nome_pais(cfg.pais_principal)));
    e.grupos_copa_mundo = cfg.grupos_copa_mundo;
    e.jogar_copa_mundo = cfg.jogar_copa_mundo;
    e.jogar_eurocopa = cfg.jogar_eurocopa;
    e.jogar_copa_america = cfg.jogar_copa_america;
    e.continental_1a_temporada = cfg.continental_1a_temporada;
}

void configura_personalizado(const config_novo_jogo_& cfg, estado_jogo_& e) {
    // Only the leagues and the cup of clubs are played.
    e.modo_divisoes = 4;
    e.pais_principal = pais_personalizado;
    e.jogar_copa = cfg.jogar_copa;
    e.nome_copa.define("Copa Internacional");
}

} // namespace

bool prepara_ligas(const config_novo_jogo_& cfg, const lista_clubes_& lista, Mundo& m, std::string& erro) {
    if (cfg.num_humanos < 1 || cfg.num_humanos > max_humanos)
        return recusa(erro, "O número de técnicos humanos deve ser de 1 a 10.");

    Mundo novo;
    // Only the random generator carries over, so the draws continue from the caller's state while
    // everything else starts empty.
    novo.rng = m.rng;
    preenche_arbitros(novo);
    estado_jogo_& e = novo.estado;
    e.num_humanos = cfg.num_humanos;
    std::fill(std::begin(e.clubes_humanos), std::end(e.clubes_humanos), -1);
    std::fill(std::begin(e.tecnicos_humanos), std::end(e.tecnicos_humanos), -1);
    for (std::size_t i = 0; i < cfg.opcoes.ver4.size(); ++i)
        e.ver_continentais[i] = cfg.opcoes.ver4[i];

    if (!cfg.personalizado) {
        // The set drops duplicate country ids and sorts them, so records are created in ascending
        // id order.
        const std::set<std::int32_t> escolhidos(cfg.paises.begin(), cfg.paises.end());
        if (escolhidos.empty()) return recusa(erro, "Selecione pelo menos uma liga");
        // Ids outside the real countries count as 0 playable clubs, so they fail the 22-club check
        // below instead of indexing jogaveis_por_pais.
        auto jogaveis = [&](std::int32_t pais) {
            return pais >= 0 && pais < paises_reais ? lista.jogaveis_por_pais[static_cast<std::size_t>(pais)]
                                                    : 0;
        };
        // At least one chosen country must reach 42. For example, countries with 30 and 45
        // playable clubs pass here, while 30 and 40 are refused.
        if (std::none_of(escolhidos.begin(), escolhidos.end(),
                         [&](std::int32_t p) { return jogaveis(p) >= minimo_clubes_principal; }))
            return recusa(erro, "Selecione pelo menos uma liga com 42 times");
        // Every chosen country needs 22. With 45 and 21, the second country is refused by name.
        for (std::int32_t p : escolhidos)
            if (jogaveis(p) < minimo_clubes_liga)
                return recusa(erro, "A liga " + std::string(nome_pais(p)) +
                                        " não tem times suficientes (são precisos pelo menos 22).");
        if (cfg.pais_principal < 0 || cfg.pais_principal >= paises_reais)
            return recusa(erro, "Escolha o país principal do jogo.");
        if (cfg.modo_divisoes != 2 && cfg.modo_divisoes != 4)
            return recusa(erro, "Escolha divisões de 10 ou de 20 times.");
        configura_real(cfg, e);
        // All records are pushed before any league is built; monta_ligas addresses a record by its
        // index c.
        for (std::int32_t p : escolhidos)
            novo.paises.push_back(novo_pais(p));
        for (std::size_t c = 0; c < novo.paises.size(); ++c)
            monta_ligas(novo, lista, static_cast<std::int32_t>(c));
    } else {
        const std::set<std::int32_t> escolhidos(cfg.paises.begin(), cfg.paises.end());
        // This is a copy, so relabelling countries leaves the caller's scan untouched.
        lista_clubes_ unida = lista;
        int clubes = 0;
        for (clube_varrido_& c : unida.clubes)
            if (escolhidos.count(c.cabecalho.pais) && c.cabecalho.pais < paises_reais) {
                c.cabecalho.pais = static_cast<std::uint8_t>(pais_personalizado);
                if (cabecalho_jogavel(c.cabecalho)) ++clubes;
            }
        if (clubes < minimo_clubes_principal)
            return recusa(erro, "Selecione países que somem pelo menos 42 times.");
        configura_personalizado(cfg, e);
        pais_ unico = novo_pais(pais_personalizado);
        // The single record gets the has-human flag here, since every human club belongs to it;
        // aplica_humanos does not reset this flag for the custom country.
        unico.tem_humano = 1;
        novo.paises.push_back(unico);
        monta_ligas(novo, unida, 0);
    }
    // This is reached only after every check, so a refusal never replaces m.
    m = std::move(novo);
    return true;
}

bool escolhe_clube(Mundo& m, std::int32_t humano, std::int32_t clube, std::string& erro) {
    if (humano < 1 || humano > max_humanos)
        return recusa(erro, "O número do técnico humano deve ser de 1 a 10.");
    // Only the clubs of the prepared leagues are offered.
    if (clube < 0 || clube >= m.estado.num_clubes || !indice_valido(m.times, clube))
        return recusa(erro,
                      "Escolha um time das ligas do jogo para o técnico " + std::to_string(humano) + ".");
    time_& t = m.times[static_cast<std::size_t>(clube)];
    if (t.divisao < 1 && !m.estado.quarta_regional)
        return recusa(erro,
                      "Escolha um time das ligas do jogo para o técnico " + std::to_string(humano) + ".");
    // The check comes before marking, so a second coach picking the same club is refused and the
    // first coach keeps it.
    if (t.humano) return recusa(erro, "Este time já é de um treinador humano");
    t.humano = 1;
    m.estado.clubes_humanos[humano - 1] = clube;
    // clube_atual follows the latest choice, so once all coaches have chosen it holds the last
    // coach's club.
    m.estado.clube_atual = clube;
    const std::int32_t p = indice_pais(m, t.pais);
    // When the club's country has no record, no flag is set.
    if (p >= 0) m.paises[static_cast<std::size_t>(p)].tem_humano = 1;
    return true;
}

bool novo_jogo(const config_novo_jogo_& cfg, Mundo& m, std::string& erro, const progresso_fn& progresso) {
    // One scan feeds both steps, so the foreign clubs come from the same scan the leagues were
    // checked against.
    const lista_clubes_ lista = varre_clubes(cfg.pasta);
    Mundo preparado;
    // The caller's generator is copied in, and prepara_ligas copies it again into its own fresh
    // world.
    preparado.rng = m.rng;
    if (!prepara_ligas(cfg, lista, preparado, erro)) return false;
    if (!constroi_mundo(preparado, cfg, erro, progresso, &lista)) return false;
    m = std::move(preparado);
    return true;
}
