// The world construction of a new game: the chosen club files become clubs, coaches and players with
// their money, stadiums and contracts, and the season's competitions are set up.
#include <algorithm>
#include <vector>

#include "careers/emails.h"
#include "club/contratos.h"
#include "club/elenco_time.h"
#include "club/financas.h"
#include "database/banco_nomes.h"
#include "database/carrega_elenco.h"
#include "database/exame_base.h"
#include "database/remedio_base.h"
#include "database/varre_clubes.h"
#include "season/calendario.h"
#include "setup/clubes_estrangeiros.h"
#include "setup/mercado_inicial.h"
#include "setup/novo_jogo.h"
#include "setup/valores_iniciais.h"
#include "world/contrato.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

void avisa(const progresso_fn& progresso, std::int32_t percentual) {
    if (progresso) progresso(percentual);
}

bool recusa(std::string& erro, std::string mensagem) {
    erro = std::move(mensagem);
    return false;
}

// The human choices of the configuration, applied afresh: whatever the selection screen marked on the
// prepared world is replaced by them.
bool aplica_humanos(Mundo& m, const config_novo_jogo_& cfg, std::string& erro) {
    for (time_& t : m.times)
        t.humano = 0;
    std::fill(std::begin(m.estado.clubes_humanos), std::end(m.estado.clubes_humanos), -1);
    if (m.estado.pais_principal != pais_personalizado)
        for (pais_& p : m.paises)
            p.tem_humano = 0;
    const auto n = static_cast<std::int32_t>(cfg.humanos.size());
    if (n != m.estado.num_humanos)
        return recusa(erro, "Escolheram time " + std::to_string(n) + " de " +
                                std::to_string(m.estado.num_humanos) + " técnicos humanos.");
    for (std::int32_t h = 1; h <= n; ++h) {
        const humano_novo_jogo_& humano = cfg.humanos[static_cast<std::size_t>(h - 1)];
        if (humano.nome.empty()) return recusa(erro, "Digite o nome do técnico " + std::to_string(h) + ".");
        if (humano.nacionalidade < 0 || humano.nacionalidade >= paises_reais)
            return recusa(erro, "Escolha a nacionalidade do técnico " + std::to_string(h) + ".");
        if (!escolhe_clube(m, h, humano.clube, erro)) return false;
    }
    return true;
}

// Step 5: the club file of every club, read whole and judged by the scan's own test, so a club the scan
// offered is accepted here. Only a file that changed since the scan stops the construction: such a club
// would enter a league without players. A new start scans again and leaves the file out.
bool le_arquivos(const Mundo& m, const std::filesystem::path& pasta, std::vector<arquivo_clube_>& arquivos,
                 std::string& erro) {
    arquivos.resize(m.times.size());
    for (std::size_t i = 0; i < m.times.size(); ++i) {
        const std::string& nome = m.arquivos_clubes[i];
        const std::filesystem::path caminho = pasta / "teams" / std::u8string(nome.begin(), nome.end());
        const std::string time = m.times[i].nome.utf8();
        const exame_clube_ e = examina_arquivo_clube(caminho);
        if (!e.aberto)
            return recusa(erro, "O arquivo do time " + time + " não foi encontrado: teams/" + nome +
                                    ". A base de times mudou depois da escolha dos times; comece o jogo de "
                                    "novo, e esse time ficará de fora. " +
                                    remedio_base);
        if (!e.jogavel)
            return recusa(erro,
                          "O arquivo do time " + time + " está danificado (" +
                              (e.defeito.empty() ? std::string("o elenco está incompleto") : e.defeito) +
                              "): teams/" + nome +
                              ". A base de times mudou depois da escolha dos times; comece o jogo de "
                              "novo, e esse time ficará de fora. " +
                              remedio_base);
        arquivos[i] = e.arquivo;
    }
    return true;
}

// Step 7: the club's fields from its file, its stadium and its cash.
void preenche_clube(Mundo& m, std::int32_t i, const cabecalho_clube_& h, bool estrangeiro) {
    time_& t = m.times[static_cast<std::size_t>(i)];
    t.nivel = h.nivel;
    t.nome = h.nome;
    t.cor1 = h.cor_fundo;
    t.cor2 = h.cor_texto;
    t.imagem.define_cp1252(h.imagem.cp1252());
    t.estadio = h.estadio;
    t.estado = h.estado;
    t.reputacao = h.reputacao;
    t.grupo_cor = h.grupo_cor;
    t.camisa = 1;
    // Foreign clubs need their id as much as the others: built-in tables name clubs by it.
    t.id = h.id;
    t.pais = m.estado.pais_principal == pais_personalizado ? pais_personalizado : h.pais;
    t.cd = 100;
    t.ct = 100;
    if (estrangeiro) t.divisao = divisao_estrangeiro(nivel_valido(t.nivel));
    const auto lugares = lugares_estadio(h.capacidade, t.divisao);
    const auto precos = precos_divisao(t.divisao);
    for (std::size_t s = 0; s < 4; ++s) {
        t.lugares[s] = lugares[s];
        t.precos[s] = precos[s];
    }
    // Whole units plus 1..99 hundredths.
    t.caixa = caixa_divisao(t.divisao, m.estado.jogar_estaduais) * escala_dinheiro +
              (1 + m.Random(99)) * (escala_dinheiro / 100);
}

// Step 8: coach i belongs to club i; a human club's coach from the file waits for a job in a spare
// record after the clubs.
void monta_tecnicos(Mundo& m, const std::vector<arquivo_clube_>& arquivos, const config_novo_jogo_& cfg) {
    const auto clubes = static_cast<std::int32_t>(m.times.size());
    m.tecnicos.assign(static_cast<std::size_t>(clubes + max_humanos), tecnico_{});
    for (tecnico_& c : m.tecnicos) {
        c.time = -1;
        c.time_anterior = -1;
        c.marca_oferta = 1;
    }
    std::int32_t j = 0;
    for (std::int32_t i = 0; i < clubes; ++i) {
        time_& t = m.times[static_cast<std::size_t>(i)];
        tecnico_& c = m.tecnicos[static_cast<std::size_t>(i)];
        const cabecalho_clube_& h = arquivos[static_cast<std::size_t>(i)].cabecalho;
        c.nacionalidade = t.pais;
        if (t.humano) {
            tecnico_& reserva = m.tecnicos[static_cast<std::size_t>(clubes + j)];
            reserva.nome = h.tecnico;
            reserva.divisao = t.divisao;
            reserva.pais_trabalho = t.pais;
            reserva.nacionalidade = t.pais;
            reserva.time = -1;
            for (std::int32_t k = 0; k < max_humanos; ++k)
                if (m.estado.clubes_humanos[k] == i) {
                    const humano_novo_jogo_& humano = cfg.humanos[static_cast<std::size_t>(k)];
                    c.nome.define(humano.nome);
                    c.nacionalidade = humano.nacionalidade;
                }
            c.humano = 1;
            m.estado.tecnicos_humanos[j] = i;
            ++j;
        } else {
            c.nome = h.tecnico;
        }
        c.pais_trabalho = t.pais;
        c.time = i;
        c.divisao = t.divisao;
        c.ativo = 1;
        t.tecnico = i;
    }
}

// Step 20: the game-state values a game starts with.
void estado_inicial(Mundo& m) {
    estado_jogo_& e = m.estado;
    e.dia_atual = 1;
    e.rodada_liga = 1;
    e.turno_liga = 1;
    e.fase_copa = copa_grande(e.modo_divisoes, m.paises) ? 0 : 1;
    e.rodada_copa = 1;
    e.jogo_copa = 1;
    e.jogo_estadual = 1;
    e.fase_estadual = 1;
    e.temporada = 1;
    e.tecnico_atual = e.clube_atual;
    e.marca_validade = marca_validade_jogo;
    e.jogar_liga_africana = 1;
    e.jogar_liga_asiatica = 1;
    if (e.pais_principal == pais_personalizado) e.num_estrangeiros = 0;
    m.convites = {-1, -1, -1, -1};
    e.tipo_dia = e.jogar_estaduais ? tipo_estadual : tipo_liga;
}

} // namespace

bool constroi_mundo(Mundo& mundo, const config_novo_jogo_& cfg, std::string& erro,
                    const progresso_fn& progresso, const lista_clubes_* varredura) {
    Mundo m = mundo;
    if (m.arquivos_clubes.size() != m.times.size() ||
        m.estado.num_clubes != static_cast<std::int32_t>(m.times.size()))
        return recusa(erro, "As ligas do jogo ainda não foram montadas.");
    if (!aplica_humanos(m, cfg, erro)) return false;

    m.estado.flag_segundo_turno = 0;
    if (m.estado.quarta_regional) {
        const std::int32_t brasil = indice_pais(m, pais_brasil);
        if (brasil >= 0) {
            pais_& p = m.paises[static_cast<std::size_t>(brasil)];
            p.num_divisoes = std::min(p.num_divisoes, 3);
        }
    }
    if (!carrega_nomes(cfg.pasta, m.nomes_jogadores, erro)) return false;
    avisa(progresso, 10);

    std::fill(std::begin(m.estado.tecnicos_humanos), std::end(m.estado.tecnicos_humanos), -1);
    const std::int32_t nacionais = m.estado.num_clubes;
    if (m.estado.pais_principal != pais_personalizado)
        acrescenta_estrangeiros(m, varredura ? *varredura : varre_clubes(cfg.pasta), cfg.pasta);
    for (std::int32_t d = 0; d <= max_divisoes; ++d)
        m.precos_sugeridos[static_cast<std::size_t>(d)] = precos_divisao(d);
    // Step 4: one finance ledger per club.
    m.financas.assign(m.times.size(), financas_{});

    std::vector<arquivo_clube_> arquivos;
    if (!le_arquivos(m, cfg.pasta, arquivos, erro)) return false;
    // The first-season tier-1 continental groups are drawn here once those cups exist.
    avisa(progresso, 20);

    const auto clubes = static_cast<std::int32_t>(m.times.size());
    for (std::int32_t i = 0; i < clubes; ++i)
        preenche_clube(m, i, arquivos[static_cast<std::size_t>(i)].cabecalho, i >= nacionais);
    monta_tecnicos(m, arquivos, cfg);

    // Step 9: every club's squad in one piece, after the placeholder player 0.
    std::vector<std::int32_t> inicio(static_cast<std::size_t>(clubes) + 1);
    m.jogadores.clear();
    m.jogadores.reserve(static_cast<std::size_t>(clubes) * slots_clube + 1);
    jogador_ vazio;
    vazio.time = -1;
    m.jogadores.push_back(vazio);
    for (std::int32_t i = 0; i < clubes; ++i) {
        inicio[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(m.jogadores.size());
        carrega_elenco(m, arquivos[static_cast<std::size_t>(i)].elenco, i);
    }
    inicio[static_cast<std::size_t>(clubes)] = static_cast<std::int32_t>(m.jogadores.size());
    arquivos.clear();
    arquivos.shrink_to_fit();

    // Step 10: strength, value and salary of every player, then captain and set-piece taker.
    for (std::int32_t i = 0; i < clubes; ++i) {
        time_& t = m.times[static_cast<std::size_t>(i)];
        t.nivel = nivel_valido(t.nivel);
        const std::int32_t base = base_forca(t.nivel, i < nacionais, t.divisao, m.estado.modo_divisoes);
        const std::int32_t primeiro = inicio[static_cast<std::size_t>(i)];
        const std::int32_t fim = inicio[static_cast<std::size_t>(i) + 1];
        for (std::int32_t k = primeiro; k < fim; ++k) {
            jogador_& j = m.jogadores[static_cast<std::size_t>(k)];
            j.forca = forca_inicial(base, j.titular == 1, j.estrela != 0, j.junior != 0, m.rng);
            j.passe = std::int64_t{valor_mercado(j, t, m.estado.temporada)} * escala_dinheiro;
            j.salario = std::int64_t{salario_justo(j, t)} * escala_dinheiro;
        }
        define_capitao_e_batedor(m, i, primeiro, fim);
    }
    avisa(progresso, 30);

    for (pais_& p : m.paises)
        p.tamanho_copa = static_cast<std::int32_t>(
            std::count_if(m.times.begin(), m.times.end(), [&](const time_& t) { return t.pais == p.pais; }));
    // Step 12: each club's weekly salary bill.
    recalcula_folhas(m);
    conta_elencos(m, 0.0);
    for (std::int32_t i = 0; i < nacionais; ++i)
        if (m.times[static_cast<std::size_t>(i)].nelenco > 15)
            mercado_inicial(m, i, inicio[static_cast<std::size_t>(i)],
                            inicio[static_cast<std::size_t>(i) + 1]);
    // Here, once they exist: academy players for clubs with fewer than 7 juniors, the list of players for
    // sale, the national teams of the national-team tournaments and the has-human flags of the state
    // championships.
    avisa(progresso, 40);

    aplica_opcoes(cfg.opcoes, m.estado);
    aplica_opcoes_placar(cfg.opcoes, m.estado);
    estado_inicial(m);
    avisa(progresso, 60);

    m.jogadores[0].time = -1;
    competicoes_novo_jogo(m, progresso);
    const double hoje = data_do_dia(m);
    for (std::size_t k = 1; k < m.jogadores.size(); ++k)
        define_contrato(m.jogadores[k], hoje, 10 + m.Random(30));
    // The Copa América set-up of season 1 belongs here once national-team tournaments exist.
    if (m.arbitros.empty()) preenche_arbitros(m);
    sorteia_arbitros(m);
    dinheiro_inicial(m);
    m.emails.clear();
    reconstroi_indice_emails(m);
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h)
        envia_email(m, m.estado.clubes_humanos[h], email_boas_vindas, 0);

    mundo = std::move(m);
    avisa(progresso, 100);
    return true;
}
