/*
 * Builds the national teams and the referee roster, draws the day's referees, and answers
 * continent, host-city and strength questions about countries. monta_selecoes takes each usable
 * record whose file, or the world's club players, can field a squad. For it, it appends a selecao_
 * entry, a time_ entry and the players; the two entries point at each other by index, and
 * define_capitao_e_batedor then picks the captain and the taker from the new players alone.
 * sorteia_arbitros ranks the roster daily into the two pools of estado.arbitros_dia. The continent
 * table is built at compile time.
 */
#include "world/paises.h"

#include <algorithm>
#include <string>

#include "database/arquivo_selecao.h"
#include "database/exame_base.h"
#include "database/varre_clubes.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

namespace {

// ---- continents ----

constexpr std::int32_t america_sul[] = {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198};
constexpr std::int32_t africa[] = {1,   5,   10,  23,  28,  32,  33,  35,  36,  47,  50,  55,  57,
                                   61,  67,  73,  74,  75,  81,  82,  83,  109, 113, 116, 117, 123,
                                   126, 127, 129, 130, 133, 137, 140, 141, 156, 157, 161, 169, 170,
                                   172, 175, 177, 178, 186, 187, 188, 190, 194, 200, 201};
constexpr std::int32_t asia[] = {0,   9,   14,  18,  19,  30,  34,  37,  39,  41,  43,  45,
                                 48,  49,  59,  71,  87,  89,  95,  96,  98,  99,  107, 108,
                                 111, 112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149,
                                 155, 173, 174, 176, 182, 183, 185, 191, 196, 199};
constexpr std::int32_t america_norte[] = {6,   7,   8,   13,  17,  20,  22,  24,  38,  51, 53, 56,
                                          58,  68,  77,  79,  80,  84,  86,  90,  91,  93, 94, 106,
                                          139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
constexpr std::int32_t oceania[] = {69, 143, 148, 163, 184, 197};

// Country 131 is in the South American list, so continente_de gives South America for it while
// continente_selecao gives North America for its national team.
constexpr std::int32_t pais_mexico = 131;

// Each list writes its continent into the entries of its countries. A country in none of the lists
// keeps the zero of the value-initialised table, and a later loop overwrites an earlier one. The
// fill runs at compile time.
constexpr std::array<std::int8_t, paises_reais> monta_continentes() {
    std::array<std::int8_t, paises_reais> t{};
    for (std::int32_t p : america_sul)
        t[p] = continente_america_sul;
    for (std::int32_t p : africa)
        t[p] = continente_africa;
    for (std::int32_t p : asia)
        t[p] = continente_asia;
    for (std::int32_t p : america_norte)
        t[p] = continente_america_norte;
    for (std::int32_t p : oceania)
        t[p] = continente_oceania;
    return t;
}

constexpr auto continentes = monta_continentes();

// ---- referees ----

struct dados_arbitro {
    // One fixed referee: the name text and the technique and strictness grades that
    // tabela_arbitros copies.
    std::string_view nome;
    std::int8_t tecnica;
    std::int8_t rigor;
};

// Fictional names. Referees 1..25 form the national pool, 26..42 the international one.
constexpr std::array<dados_arbitro, num_arbitros> arbitros_fixos = {{
    {"Anselmo Teixeira Brum", 3, 3},   {"Clóvis Arantes Neto", 3, 3},     {"Dorival Pimentel Sá", 3, 4},
    {"Evandro Luz Cavalcanti", 3, 5},  {"Fabrício Moura Lacerda", 4, 4},  {"Gilmar Rezende Quintão", 5, 2},
    {"Heitor Vasques Amaral", 5, 4},   {"Ivanildo Tavares Bento", 5, 5},  {"Jairo Albuquerque Reis", 4, 3},
    {"Lourival Dantas Filho", 5, 3},   {"Márcio Pestana Corrêa", 3, 3},   {"Nivaldo Seabra Lins", 3, 5},
    {"Osmar Figueiró Paiva", 3, 5},    {"Péricles Gouveia Rocha", 3, 5},  {"Reinaldo Batalha Cunha", 3, 2},
    {"Sidnei Fontoura Melo", 3, 4},    {"Tarcísio Aragão Leal", 4, 4},    {"Ubiratan Falcão Prates", 5, 4},
    {"Valdir Coimbra Serpa", 3, 3},    {"Wanderlei Castanho Lima", 5, 3}, {"Adalberto Queiroga Vaz", 5, 5},
    {"Benedito Sampaio Torres", 3, 5}, {"Cláudio Marinho Esteves", 3, 2}, {"Domingos Varela Antunes", 5, 4},
    {"Edson Guimarães Peixoto", 4, 4}, {"Henrik Solvang", 5, 4},          {"Matteo Bracciali", 4, 2},
    {"Jean-Luc Ferrand", 5, 3},        {"Óscar Villaseñor", 5, 3},        {"Dariusz Wolanski", 5, 3},
    {"Stefan Kronauer", 5, 5},         {"Pieter van Doorn", 4, 5},        {"Miguel Arrieta Salas", 5, 4},
    {"Colm Fennessy", 5, 4},           {"Yusuf Karadeniz", 5, 3},         {"Anders Blønd", 4, 4},
    {"Tomás Echeverri", 5, 4},         {"Kwame Asante-Boadu", 4, 4},      {"Hiroshi Tanabe", 4, 5},
    {"Lukas Vavrinec", 4, 5},          {"Rodrigo Ibarguren", 4, 5},       {"Nikos Stamatelos", 4, 2},
}};

// Numbers up to this one go to pool_arbitros_nacional in tabela_arbitros, and the rest go to
// pool_arbitros_internacional.
constexpr std::int32_t ultimo_arbitro_nacional = 25;

// ---- host cities ----

constexpr std::array<std::array<std::string_view, cidades_por_sede>, num_sedes> cidades = {{
    {"Santiago", "Vinã del Mar", "Valparaíso", "Concepción"},
    {"Miami", "Dallas", "Washington", "Los Angeles"},
    {"Montevidéu", "Salto", "Las Piedras", "Maldonado"},
    {"Assunción", "Ciudad del Este", "San Lorenzo", "Lambare"},
    {"La Paz", "Santa Cruz", "Sucre", "Potosí"},
    {"Bogotá", "Cali", "Medellin", "Barranquilla"},
    {"Buenos Aires", "Córdoba", "Mar del Plata", "Rosário"},
    {"Paris", "Marseille", "Lyon", "Bordeaux"},
    {"Londres", "Manchester", "Liverpool", "Leeds"},
    {"Ancara", "Istambul", "Esmirna", "Bursa"},
    {"Berlim", "Munique", "Nuremberg", "Frankfurt"},
    {"Madrid", "Sevilha", "Barcelona", "Gijón"},
    {"Kiev", "Carcóvia", "Lviv", "Donestk"},
    {"Roma", "Milão", "Nápoles", "Turim"},
}};

// ---- national-team strength ----

// Base strength by level 1..25 of the clubs of other countries (index = level).
constexpr std::array<std::int32_t, 26> base_estrangeira = {
    0, 7, 7, 7, 7, 7, 12, 12, 12, 12, 12, 15, 17, 19, 22, 25, 27, 30, 35, 39, 43, 48, 53, 58, 63, 68};

// The squad-size rule of a national-team file: the file alone suffices with 14 outfield players and 2
// goalkeepers; otherwise the world's club players of that nationality must make up 16 and 2.
bool forma_selecao(const Mundo& m, const registro_selecao_& r) {
    const contagem_elenco_ arquivo = conta_elenco(r);
    // Enough players in the file returns at once, without scanning the world's players.
    if (arquivo.linha >= 14 && arquivo.goleiros >= 2) return true;
    // Only club players count: national-team players appended before belong to no club.
    const std::int64_t clubes = static_cast<std::int64_t>(m.estado.num_clubes) + m.estado.num_estrangeiros;
    contagem_elenco_ mundo;
    for (const jogador_& j : m.jogadores) {
        // Skips other nationalities, juniors, and any player whose club index is negative or past
        // the last club, which drops national-team entries appended after the clubs. The file's
        // own players are not added here: the world alone must reach 16 and 2.
        if (j.pais != r.pais || j.junior != 0 || j.time < 0 || j.time >= clubes) continue;
        if (j.posicao == goleiro)
            ++mundo.goleiros;
        else
            ++mundo.linha;
    }
    return mundo.linha >= 16 && mundo.goleiros >= 2;
}

// Copies slot i of the record into a player of club clube. It repairs the characteristics, clamps
// the age to 16..70 and turns every non-zero flag into 1; the strength comes from the team level
// through forca_jogador_selecao.
jogador_ jogador_da_selecao(const registro_selecao_& r, std::size_t i, std::int32_t clube, double data_atual,
                            aleatorio& rng) {
    jogador_ j;
    j.nome.define_cp1252(r.nome[i].cp1252());
    // A stored value outside the tables would index per-position counts past their end.
    j.posicao = (r.posicao[i] >= goleiro && r.posicao[i] <= atacante) ? r.posicao[i] : meio_campo;
    j.titular = r.titular[i] != 0 ? 1 : 0;
    j.estrela = r.estrela[i] != 0 ? 1 : 0;
    j.habilidade1 = r.habilidade1[i];
    j.habilidade2 = r.habilidade2[i];
    repara_habilidades(j);
    j.idade = std::clamp(r.idade[i], 16, 70);
    j.lado = r.lado[i] == lado_esquerdo ? lado_esquerdo : lado_direito;
    j.lesionado_ate = data_atual;
    j.moral = 3;
    j.time = clube;
    j.energia = 100;
    j.funcao = calcula_funcao(j.posicao, j.habilidade1, j.habilidade2);
    // The strength draws come last, one call per player in slot order, so the generator's sequence
    // follows that order.
    j.forca = forca_jogador_selecao(r.nivel, j.titular == 1, j.estrela != 0, rng);
    j.pais = r.pais;
    return j;
}

// Appends the selecao_ entry, its time_ entry and its players, in that order. Both indices are
// read before any push, so s.time names the club entry about to be added and t.estado names this
// selecao_.
void constroi_selecao(Mundo& m, const registro_selecao_& r, double data_atual) {
    const auto indice_selecao = static_cast<std::int32_t>(m.selecoes.size());
    const auto clube = static_cast<std::int32_t>(m.times.size());

    selecao_ s;
    s.pais = r.pais;
    s.continente = continente_selecao(r.pais);
    s.tecnico.define_cp1252(r.tecnico.cp1252());
    s.nivel = r.nivel;
    s.time = clube;
    m.selecoes.push_back(s);

    time_ t;
    t.nome.define(nome_pais(r.pais));
    t.nivel = r.nivel;
    t.humano = 0;
    t.cor1 = r.cor_fundo;
    t.cor2 = r.cor_texto;
    t.imagem.define_cp1252(r.imagem.cp1252());
    t.pais = r.pais;
    t.reputacao = r.reputacao;
    t.tecnico = -1;
    t.estado = indice_selecao;
    t.na_copa = 1;
    t.camisa = 1;
    t.capitao = -1;
    t.batedor = -1;
    m.times.push_back(t);

    const auto primeiro = static_cast<std::int32_t>(m.jogadores.size());
    // slot_ocupado takes 1-based slot numbers while the record's arrays are 0-based, hence i + 1.
    for (std::size_t i = 0; i < slots_selecao; ++i)
        if (slot_ocupado(r, static_cast<int>(i) + 1))
            m.jogadores.push_back(jogador_da_selecao(r, i, clube, data_atual, m.rng));

    // Only the players just appended are scanned, from primeiro to the new end of the list.
    define_capitao_e_batedor(m, clube, primeiro, static_cast<std::int32_t>(m.jogadores.size()));
}

} // namespace

std::int32_t continente_de(std::int32_t pais) {
    // Any value outside 0..paises_reais-1 counts as continente_europa.
    if (pais < 0 || pais >= paises_reais) return continente_europa;
    return continentes[static_cast<std::size_t>(pais)];
}

std::int32_t continente_selecao(std::int32_t pais) {
    return pais == pais_mexico ? continente_america_norte : continente_de(pais);
}

// Linear search of the countries in play for the record with this country number; returns -1 when
// none has it.
std::int32_t indice_pais(const Mundo& m, std::int32_t pais) {
    for (std::size_t i = 0; i < m.paises.size(); ++i)
        if (m.paises[i].pais == pais) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t forca_jogador_selecao(std::int32_t nivel, bool titular, bool estrela, aleatorio& rng) {
    if (nivel < 1 || nivel > 25) nivel = 10;
    std::int32_t forca = base_estrangeira[static_cast<std::size_t>(nivel)] + rng.Random(3);
    if (titular) forca += 8 + rng.Random(2);
    if (estrela) forca += 9 + rng.Random(3);
    return std::min(forca, 100);
}

void define_capitao_e_batedor(Mundo& m, std::int32_t clube) {
    define_capitao_e_batedor(m, clube, 0, static_cast<std::int32_t>(m.jogadores.size()));
}

namespace {

// What the captain and set-piece rule looks for among a club's starters, in player order.
struct escolha_capitao_ {
    // Index of the first starter who is not a junior; -1 until found.
    std::int32_t capitao = -1;
    // Index of the first starter, the fallback taker.
    std::int32_t primeiro_titular = -1;
    // First starter whose first characteristic is finalizacao, armacao and passe respectively, in
    // the taker's order of preference.
    std::int32_t por_habilidade[3] = {-1, -1, -1};

    // Must be fed a club's players in ascending index, so that "first" means lowest index;
    // non-starters are ignored.
    void ve(const jogador_& j, std::int32_t i) {
        constexpr std::int32_t preferidas[3] = {hab_finalizacao, hab_armacao, hab_passe};
        if (j.titular != 1) return;
        if (primeiro_titular < 0) primeiro_titular = i;
        if (capitao < 0 && j.junior == 0) capitao = i;
        for (int k = 0; k < 3; ++k)
            if (por_habilidade[k] < 0 && j.habilidade1 == preferidas[k]) por_habilidade[k] = i;
    }
    // With no non-junior starter the captain keeps its previous value, and with no starter at all
    // neither field changes. Otherwise the taker is the first filled preference, e.g. no finisher
    // but an armacao starter at index 12 gives 12; with no preference filled it is the first
    // starter.
    void aplica(time_& t) const {
        if (capitao >= 0) t.capitao = capitao;
        if (primeiro_titular < 0) return;
        t.batedor = primeiro_titular;
        for (std::int32_t candidato : por_habilidade)
            if (candidato >= 0) {
                t.batedor = candidato;
                break;
            }
    }
};

} // namespace

// Does nothing for an invalid club. The range is clamped to the list, so an empty or reversed
// range finds no starter and leaves the club unchanged.
void define_capitao_e_batedor(Mundo& m, std::int32_t clube, std::int32_t primeiro, std::int32_t fim) {
    if (!indice_valido(m.times, clube)) return;
    primeiro = std::max<std::int32_t>(primeiro, 0);
    fim = std::min(fim, static_cast<std::int32_t>(m.jogadores.size()));
    escolha_capitao_ e;
    for (std::int32_t i = primeiro; i < fim; ++i) {
        const jogador_& j = m.jogadores[static_cast<std::size_t>(i)];
        if (j.time == clube) e.ve(j, i);
    }
    e.aplica(m.times[static_cast<std::size_t>(clube)]);
}

// Gives each club the same result as define_capitao_e_batedor over the whole list, but in one pass
// over the players for all the given clubs. posicao maps a club index to its slot in escolhas, so
// invalid or repeated clubs get no second slot.
void define_capitaes_e_batedores(Mundo& m, std::span<const std::int32_t> clubes) {
    std::vector<std::int32_t> posicao(m.times.size(), -1);
    std::vector<escolha_capitao_> escolhas;
    for (const std::int32_t c : clubes)
        if (indice_valido(m.times, c) && posicao[static_cast<std::size_t>(c)] < 0) {
            posicao[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(escolhas.size());
            escolhas.emplace_back();
        }
    if (escolhas.empty()) return;
    for (std::size_t i = 0; i < m.jogadores.size(); ++i) {
        const jogador_& j = m.jogadores[i];
        // Players with no valid club, such as the placeholder at index 0 with time -1, are skipped
        // before posicao is indexed.
        if (!indice_valido(m.times, j.time)) continue;
        const std::int32_t k = posicao[static_cast<std::size_t>(j.time)];
        if (k >= 0) escolhas[static_cast<std::size_t>(k)].ve(j, static_cast<std::int32_t>(i));
    }
    for (std::size_t c = 0; c < m.times.size(); ++c)
        if (posicao[c] >= 0) escolhas[static_cast<std::size_t>(posicao[c])].aplica(m.times[c]);
}

// Resets the national-team counters, then builds a team for each record that passes
// selecao_valida, has a real country number and can form a squad. forma_selecao reads
// estado.num_clubes and num_estrangeiros, so those counts must already cover the loaded clubs.
void monta_selecoes(Mundo& m, std::span<const registro_selecao_> registros, double data_atual) {
    m.estado.contador_selecoes = 0;
    m.estado.edicoes_copa_mundo = 0;
    m.estado.edicoes_copa_america = 0;
    m.estado.edicoes_eurocopa = 0;
    if (m.jogadores.empty()) {
        // Player 0 is the placeholder; real players start at 1.
        jogador_ vazio;
        vazio.time = -1;
        m.jogadores.push_back(vazio);
    }
    for (const registro_selecao_& r : registros) {
        if (!selecao_valida(r) || r.pais < 0 || r.pais >= paises_reais) continue;
        if (forma_selecao(m, r)) constroi_selecao(m, r, data_atual);
    }
}

void monta_selecoes(Mundo& m, const std::filesystem::path& pasta, double data_atual) {
    std::vector<registro_selecao_> registros;
    // The same test as the new-game scan: a damaged file forms no team.
    for (const auto& caminho : lista_arquivos(pasta / "teams" / "selecoes", extensao_selecao)) {
        const exame_selecao_ e = examina_arquivo_selecao(caminho);
        if (e.jogavel) registros.push_back(e.registro);
    }
    monta_selecoes(m, registros, data_atual);
}

// Referee k, for k in 1..num_arbitros, sits at index k - 1; its nome field stores the number k,
// and nome_arbitro turns that number into the text.
std::vector<arbitro_> tabela_arbitros() {
    std::vector<arbitro_> tabela(num_arbitros);
    for (std::int32_t k = 1; k <= num_arbitros; ++k) {
        const dados_arbitro& d = arbitros_fixos[static_cast<std::size_t>(k - 1)];
        arbitro_& a = tabela[static_cast<std::size_t>(k - 1)];
        a.nome = k;
        a.tecnica = d.tecnica;
        a.rigor = d.rigor;
        a.pais = k <= ultimo_arbitro_nacional ? pool_arbitros_nacional : pool_arbitros_internacional;
    }
    return tabela;
}

void preenche_arbitros(Mundo& m) {
    m.arbitros = tabela_arbitros();
}

std::string_view nome_arbitro(std::int32_t numero) {
    if (numero < 1 || numero > num_arbitros) return {};
    return arbitros_fixos[static_cast<std::size_t>(numero - 1)].nome;
}

// Null for a number below 1 or past the loaded roster; otherwise the record at index numero - 1.
const arbitro_* arbitro_numero(const Mundo& m, std::int32_t numero) {
    if (numero < 1 || !indice_valido(m.arbitros, numero - 1)) return nullptr;
    return &m.arbitros[static_cast<std::size_t>(numero - 1)];
}

// Draws one number 0..49 per referee in roster order, then ranks by technique, higher first, with
// the lower draw first among equals; stable_sort keeps roster order when both tie. The first
// arbitros_por_pool referees of each pool fill estado.arbitros_dia, nationals from slot 0 and
// internationals from slot arbitros_por_pool, and slots left unfilled stay -1.
void sorteia_arbitros(Mundo& m) {
    struct entrada {
        std::int32_t numero;
        std::int32_t sorteio;
        std::int32_t tecnica;
        std::int32_t pool;
    };
    std::vector<entrada> entradas;
    entradas.reserve(m.arbitros.size());
    for (std::size_t i = 0; i < m.arbitros.size(); ++i) {
        const arbitro_& a = m.arbitros[i];
        entradas.push_back({static_cast<std::int32_t>(i) + 1, m.Random(50), a.tecnica, a.pais});
    }
    std::stable_sort(entradas.begin(), entradas.end(), [](const entrada& a, const entrada& b) {
        // E.g. two grade-5 referees drawing 30 and 12: the one that drew 12 is ranked first.
        if (a.tecnica != b.tecnica) return a.tecnica > b.tecnica;
        return a.sorteio < b.sorteio;
    });
    std::fill(std::begin(m.estado.arbitros_dia), std::end(m.estado.arbitros_dia), -1);
    int nacionais = 0;
    int internacionais = 0;
    for (const entrada& e : entradas) {
        if (e.pool == pool_arbitros_nacional && nacionais < arbitros_por_pool)
            m.estado.arbitros_dia[nacionais++] = e.numero;
        else if (e.pool == pool_arbitros_internacional && internacionais < arbitros_por_pool)
            m.estado.arbitros_dia[arbitros_por_pool + internacionais++] = e.numero;
    }
}

std::string_view cidade_sede(std::int32_t sede, std::int32_t cidade) {
    // Host and city are 1-based; anything outside 1..num_sedes or 1..cidades_por_sede gives an
    // empty view.
    if (sede < 1 || sede > num_sedes || cidade < 1 || cidade > cidades_por_sede) return {};
    return cidades[static_cast<std::size_t>(sede - 1)][static_cast<std::size_t>(cidade - 1)];
}
