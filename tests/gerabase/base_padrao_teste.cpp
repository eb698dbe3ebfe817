// The default database meets every count the competitions need: the foreign-club quotas, the leagues of
// the countries a player can pick, the Brazilian states and fourth division, the built-in club ids, the
// national teams of the three tournaments, and sane squads, stadiums and ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>

#include "base_gerada.h"
#include "database/banco_nomes.h"
#include "database/imagens_clube.h"
#include "world/paises.h"

using namespace teste_gerabase;

namespace {

// Countries with a league adjective: the leagues a player picks.
constexpr std::array paises_liga{3,   11,  26,  29,  42,  43,  46,  60,  62,  65,  72,  78,  85, 97,
                                 104, 107, 131, 150, 151, 154, 162, 179, 180, 192, 193, 195, 198};

// The foreign-club countries in order; quota 14, then 12 for the next ten, then 10.
constexpr std::array lista_estrangeiros{
    29,  11,  195, 150, 46,  42, 60, 26,  151, 198, 131, 104, 65,  3,   72,  97, 154, 162, 107,
    192, 159, 21,  160, 171, 78, 9,  51,  38,  68,  14,  57,  129, 1,   190, 43, 49,  143, 141,
    62,  193, 85,  15,  52,  31, 88, 179, 76,  142, 180, 27,  152, 54,  157, 59, 148, 44,  25,
    47,  50,  75,  10,  127, 36, 95, 5,   98,  196, 183, 178, 67,  201, 200, 81, 39,  64};

// Clubs the default state-championship system of each state needs (AC .. TO).
constexpr std::array clubes_por_estado{6, 6, 6, 6,  12, 8, 6, 6, 10, 6,  12, 6,  6, 8,
                                       6, 8, 6, 12, 16, 6, 6, 6, 16, 10, 6,  20, 6};
// A 1-based system number for each of the 27 states, used as index − 1 into clubes_do_sistema. For
// example, state 0 uses system 1 (6 clubs) and state 4 uses system 7 (12 clubs).
constexpr std::array sistema_padrao{1, 1, 1, 1, 7, 9, 1, 1, 8, 1, 5, 1, 1, 9,
                                    1, 9, 1, 6, 3, 1, 1, 1, 4, 8, 1, 2, 1};
// The number of clubs each state-championship system plays, indexed by system number − 1.
constexpr std::array clubes_do_sistema{6, 20, 16, 16, 12, 12, 12, 10, 8};

// Pairs of club ids that must both be playable Brazilian clubs of the same state.
constexpr std::array<std::pair<int, int>, 19> classicos{{{46, 44},
                                                         {87, 66},
                                                         {69, 58},
                                                         {68, 58},
                                                         {69, 68},
                                                         {56, 55},
                                                         {47, 50},
                                                         {59, 61},
                                                         {64, 70},
                                                         {116, 74},
                                                         {54, 49},
                                                         {54, 65},
                                                         {54, 51},
                                                         {49, 65},
                                                         {49, 51},
                                                         {65, 51},
                                                         {48, 45},
                                                         {48, 52},
                                                         {52, 45}}};
// Club ids that must be playable South American clubs of level 12 or more; the next table requires
// the same of European clubs.
constexpr std::array libertadores{216, 228, 354, 44,  48,  45, 27, 409, 42, 46,  29,  416, 41, 251, 47,  218,
                                  21,  406, 417, 217, 355, 40, 23, 373, 24, 227, 367, 252, 22, 371, 366, 415};
constexpr std::array liga_campeoes{260, 336, 315, 395, 262, 396, 329, 208, 310, 5,   387,
                                   377, 7,   328, 34,  403, 4,   326, 340, 388, 261, 306,
                                   319, 423, 325, 6,   379, 422, 378, 404, 266, 37};
// Club ids that must be playable Brazilian clubs of state 25.
constexpr std::array grupos_sao_paulo{48, 82,  138, 184, 190, 45, 63,  146, 149, 154,
                                      52, 106, 92,  172, 141, 53, 151, 128, 181, 79};

// National teams the tournaments name: Copa América sets, Eurocopa pots, Copa do Mundo hosts and the
// first edition's real groups.
constexpr std::array selecoes_exigidas{
    46,  151, 26,  198, 11, 131, 195, 60,  29, 150, 51,  42,  68,               // Copa América
    3,   97,  65,  104, 72, 85,  154, 159, 78, 162, 179, 192, 152, 193, 54, 52, // Eurocopa pots 1, 2
    160, 142, 171, 31,  63, 180, 21,  100,                                      // Eurocopa pot 3
    39,  107,                                                                   // hosts not above
    36,  14,  50,  86,  27, 98,  141, 75,  10, 49};                             // real groups

// The position in lista_estrangeiros gives the quota: 0 → 14, 1..10 → 12, anything later → 10. So
// the eleventh country (position 10) still needs 12 clubs.
int quota(std::size_t posicao) {
    return posicao == 0 ? 14 : posicao <= 10 ? 12 : 10;
}

const cabecalho_clube_& h(const clube_lido& c) {
    return c.dados.cabecalho;
}

// Groups only playable clubs by country. The pointers refer into the static database from base(),
// so they stay valid for the whole run.
std::map<int, std::vector<const clube_lido*>> por_pais() {
    std::map<int, std::vector<const clube_lido*>> r;
    for (const auto& c : base().clubes)
        if (cabecalho_jogavel(h(c))) r[h(c).pais].push_back(&c);
    return r;
}

} // namespace

TEST(base_padrao, todo_arquivo_de_clube_e_jogavel_e_bem_formado) {
    EXIGE_BASE();
    ASSERT_GT(base().clubes.size(), 2500u);
    for (const auto& c : base().clubes) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_EQ(h(c).versao, 15);
        EXPECT_EQ(h(c).elenco_completo, 1);
        EXPECT_GE(h(c).nivel, 1);
        EXPECT_LE(h(c).nivel, 25);
        EXPECT_GE(h(c).reputacao, 0);
        EXPECT_LE(h(c).reputacao, 5);
        EXPECT_GE(h(c).grupo_cor, 0);
        EXPECT_LE(h(c).grupo_cor, 6);
        EXPECT_GE(h(c).capacidade, 1000);
        EXPECT_LE(h(c).capacidade, 120000);
        EXPECT_LE(h(c).pais, 201);
        EXPECT_LE(h(c).estado, 26);
        EXPECT_FALSE(h(c).nome.vazio());
        EXPECT_FALSE(h(c).nome_completo.vazio());
        EXPECT_FALSE(h(c).estadio.vazio());
        EXPECT_FALSE(h(c).tecnico.vazio());
        // The header name must equal the file name without ".t15".
        EXPECT_EQ(h(c).arquivo.utf8(), c.arquivo);
        // A limit of 21 plus the four characters of ".t15" gives 25, the length the folder scan
        // keeps in the header.
        EXPECT_LE(c.arquivo.size(), 21u);

        const elenco_clube_& e = c.dados.elenco;
        int titulares = 0, goleiros_titulares = 0, estrelas = 0;
        // Slots are 1-based and the arrays 0-based. Slots 1..25 are professionals and must all be
        // filled; slots 26..40 are youths, may be empty, are aged 16..20 and are never starters.
        for (int slot = 1; slot <= 40; ++slot) {
            const int i = slot - 1;
            const bool profissional = slot <= 25;
            if (!slot_ocupado(e, slot)) {
                EXPECT_FALSE(profissional) << "slot " << slot << " vazio";
                continue;
            }
            EXPECT_LE(e.nome[i].cp1252().size(), 20u);
            EXPECT_LE(e.posicao[i], 4);
            EXPECT_LE(e.lado[i], 1);
            EXPECT_LE(e.nacionalidade[i], 201);
            EXPECT_GE(e.talento[i], 1);
            EXPECT_LE(e.talento[i], 10);
            const bool goleiro = e.posicao[i] == 0;
            // Position 0 is the goalkeeper: its two skills must lie in 0..3, and every other
            // position's in 4..13.
            for (int hab : {e.habilidade1[i], e.habilidade2[i]})
                EXPECT_TRUE(goleiro ? hab <= 3 : hab >= 4 && hab <= 13)
                    << "slot " << slot << " habilidade " << hab;
            if (profissional) {
                EXPECT_GE(e.idade[i], 16);
                EXPECT_LE(e.idade[i], 42);
                titulares += e.titular[i] ? 1 : 0;
                goleiros_titulares += e.titular[i] && goleiro ? 1 : 0;
                estrelas += e.estrela[i];
            } else {
                EXPECT_GE(e.idade[i], 16);
                EXPECT_LE(e.idade[i], 20);
                EXPECT_EQ(e.titular[i], 0);
            }
        }
        EXPECT_EQ(titulares, 11);
        EXPECT_EQ(goleiros_titulares, 1);
        // Only a club of level 22 or more needs at least one star among its professionals.
        EXPECT_TRUE(h(c).nivel < 22 || estrelas >= 1) << "clube forte sem estrela";
        // The youth slots 26..40 must hold at least 7 players.
        const contagem_elenco_ juniores = conta_elenco(e, 26, 40);
        EXPECT_GE(juniores.goleiros + juniores.linha, 7);
    }
}

// Runs over every club, playable or not, so an id may appear only once in the whole folder.
TEST(base_padrao, ids_sao_unicos) {
    EXIGE_BASE();
    std::set<int> ids;
    for (const auto& c : base().clubes) {
        EXPECT_GT(h(c).id, 0) << c.arquivo;
        EXPECT_TRUE(ids.insert(h(c).id).second) << "id repetido " << h(c).id << " em " << c.arquivo;
    }
}

// Every country with a league needs at least 82 playable clubs. The levels are sorted strongest
// first and split into four blocks of 20 (indexes 0..79), and each block's average must beat the
// next by more than 1.5.
TEST(base_padrao, paises_com_liga_tem_quatro_divisoes_e_regional) {
    EXIGE_BASE();
    const auto paises = por_pais();
    for (int pais : paises_liga) {
        SCOPED_TRACE(pais);
        ASSERT_TRUE(paises.count(pais));
        const auto& clubes = paises.at(pais);
        EXPECT_GE(clubes.size(), 82u);
        // The divisions built by level differ in strength.
        std::vector<int> niveis;
        for (const auto* c : clubes)
            niveis.push_back(h(*c).nivel);
        // Sorting through reverse iterators leaves the vector in descending order.
        std::sort(niveis.rbegin(), niveis.rend());
        double media[4] = {};
        for (int d = 0; d < 4; ++d) {
            for (int k = 0; k < 20; ++k)
                media[d] += niveis[static_cast<std::size_t>(d * 20 + k)];
            media[d] /= 20;
        }
        EXPECT_GT(media[0], media[1] + 1.5);
        EXPECT_GT(media[1], media[2] + 1.5);
        EXPECT_GT(media[2], media[3] + 1.5);
    }
}

TEST(base_padrao, cada_pais_da_lista_de_estrangeiros_tem_sua_cota) {
    EXIGE_BASE();
    const auto paises = por_pais();
    for (std::size_t p = 0; p < lista_estrangeiros.size(); ++p) {
        const int pais = lista_estrangeiros[p];
        SCOPED_TRACE(pais);
        ASSERT_TRUE(paises.count(pais));
        const auto& clubes = paises.at(pais);
        // The first country, 29, needs 14 clubs; a country at position 11 or later needs 10.
        EXPECT_GE(static_cast<int>(clubes.size()), quota(p));
        // The ranking key orders the clubs by strength, and there is a spread of levels.
        std::vector<const clube_lido*> ordem(clubes.begin(), clubes.end());
        // Ordered by the ranking key, highest first, the levels must never rise. The top club must
        // also be at least 2 levels above the club at the last quota place, e.g. ordem[13] for
        // position 0.
        std::sort(ordem.begin(), ordem.end(), [](auto a, auto b) { return h(*a).ranking > h(*b).ranking; });
        for (std::size_t k = 1; k < ordem.size(); ++k)
            EXPECT_GE(h(*ordem[k - 1]).nivel, h(*ordem[k]).nivel);
        EXPECT_GE(h(*ordem.front()).nivel - h(*ordem[static_cast<std::size_t>(quota(p) - 1)]).nivel, 2);
    }
}

TEST(base_padrao, brasil_tem_clubes_em_todos_os_estados_e_a_quarta_divisao_regional) {
    EXIGE_BASE();
    const auto paises = por_pais();
    ASSERT_TRUE(paises.count(29));
    const auto& brasil = paises.at(29);
    std::array<std::vector<int>, 27> niveis_estado;
    std::vector<int> niveis;
    for (const auto* c : brasil) {
        // niveis_estado holds states 0..26, matching the 27-entry tables above.
        niveis_estado[h(*c).estado].push_back(h(*c).nivel);
        niveis.push_back(h(*c).nivel);
    }
    for (int e = 0; e < 27; ++e)
        EXPECT_GE(static_cast<int>(niveis_estado[static_cast<std::size_t>(e)].size()),
                  clubes_por_estado[static_cast<std::size_t>(e)])
            << "estado " << e;

    // The national divisions take the 80 strongest clubs; count, state by state, the clubs of the played
    // state lists (sub-divisions 1..N) outside them, taking every club tied with the 80th as national.
    std::sort(niveis.rbegin(), niveis.rend());
    // At least 112 clubs: the 80 in the national divisions plus the 32 outside them required at
    // the end.
    ASSERT_GE(niveis.size(), 112u);
    const int corte = niveis[79];
    // The 81st level must be strictly below the 80th, so "level at least corte" marks exactly the
    // top 80 clubs.
    EXPECT_LT(niveis[80], corte) << "empate na fronteira das divisões nacionais";
    int fora = 0;
    for (int e = 0; e < 27; ++e) {
        auto lista = niveis_estado[static_cast<std::size_t>(e)];
        const int c = static_cast<int>(lista.size());
        // k is the size of the state's system. A state with fewer clubs than k falls back to the
        // 6-club system.
        int k = clubes_do_sistema[static_cast<std::size_t>(sistema_padrao[static_cast<std::size_t>(e)] - 1)];
        int n = 0;
        if (c < k) k = 6;
        // With the 6-club system, every full 6 clubs add a sub-division, up to 4. For example, 13
        // clubs give n = 2.
        if (k == 6)
            n = c >= 24 ? 4 : c >= 18 ? 3 : c >= 12 ? 2 : c >= 6 ? 1 : 0;
        else
            n = c - k <= 5 ? 1 : c - k <= 11 ? 2 : c - k <= 17 ? 3 : 4;
        if (n == 0) continue;
        // The clubs actually played: the first list plus 6 per extra sub-division, capped by the
        // state's count. For example, k = 20 and n = 2 give min(30, 26) = 26.
        const int jogam = std::min(c, k + 6 * (n - 1));
        std::sort(lista.rbegin(), lista.rend());
        for (int i = 0; i < jogam; ++i)
            fora += lista[static_cast<std::size_t>(i)] < corte ? 1 : 0;
    }
    // At least 32 played state clubs must fall below the national cut.
    EXPECT_GE(fora, 32);
}

TEST(base_padrao, ids_das_tabelas_internas_estao_em_clubes_adequados) {
    EXIGE_BASE();
    std::map<int, const clube_lido*> por_id;
    for (const auto& c : base().clubes)
        if (cabecalho_jogavel(h(c))) por_id[h(c).id] = &c;
    // Returns null both for an unknown id and for an id whose club is not playable, since only
    // playable clubs enter por_id.
    auto acha = [&](int id) -> const cabecalho_clube_* {
        const auto it = por_id.find(id);
        return it == por_id.end() ? nullptr : &h(*it->second);
    };
    for (auto [a, b] : classicos) {
        const auto* ca = acha(a);
        const auto* cb = acha(b);
        ASSERT_TRUE(ca && cb) << a << " x " << b;
        EXPECT_EQ(ca->pais, 29);
        EXPECT_EQ(cb->pais, 29);
        EXPECT_EQ(ca->estado, cb->estado) << "clássico " << a << " x " << b;
    }
    for (int id : libertadores) {
        const auto* c = acha(id);
        ASSERT_TRUE(c) << id;
        EXPECT_EQ(continente_de(c->pais), continente_america_sul) << id;
        EXPECT_GE(c->nivel, 12) << id;
    }
    for (int id : liga_campeoes) {
        const auto* c = acha(id);
        ASSERT_TRUE(c) << id;
        EXPECT_EQ(continente_de(c->pais), continente_europa) << id;
        EXPECT_GE(c->nivel, 12) << id;
    }
    for (int id : grupos_sao_paulo) {
        const auto* c = acha(id);
        ASSERT_TRUE(c) << id;
        EXPECT_EQ(c->pais, 29);
        EXPECT_EQ(c->estado, 25);
    }
}

// Counts professionals (slots 1..25) of every club by nationality and position. Each league
// country needs at least 3, 4, 4, 8 and 6 players at positions 0..4.
TEST(base_padrao, cada_liga_tem_jogadores_do_pais_para_uma_convocacao) {
    EXIGE_BASE();
    std::map<int, std::array<int, 5>> por_posicao;
    for (const auto& c : base().clubes)
        for (int slot = 1; slot <= 25; ++slot)
            if (slot_ocupado(c.dados.elenco, slot))
                ++por_posicao[c.dados.elenco.nacionalidade[slot - 1]][c.dados.elenco.posicao[slot - 1]];
    constexpr std::array<int, 5> cota{3, 4, 4, 8, 6};
    for (int pais : paises_liga)
        for (int p = 0; p < 5; ++p)
            EXPECT_GE(por_posicao[pais][static_cast<std::size_t>(p)], cota[static_cast<std::size_t>(p)])
                << "país " << pais << " posição " << p;
}

// Each national-team file must be named after its country number. It needs 2 or more goalkeepers,
// 14 or more outfield players, 22 or more in all, a num_jogadores equal to that count and exactly
// 11 starters in occupied slots.
TEST(base_padrao, selecoes_dos_torneios) {
    EXIGE_BASE();
    std::map<int, int> por_pais_sel;
    std::array<int, num_continentes> por_continente{};
    for (std::size_t i = 0; i < base().selecoes.size(); ++i) {
        const registro_selecao_& r = base().selecoes[i];
        SCOPED_TRACE(r.pais);
        EXPECT_EQ(base().arquivos_selecao[i], std::to_string(r.pais));
        EXPECT_TRUE(selecao_valida(r));
        EXPECT_EQ(r.elenco_completo, 1);
        EXPECT_GE(r.nivel, 1);
        EXPECT_LE(r.nivel, 25);
        EXPECT_LE(r.reputacao, 5);
        EXPECT_FALSE(r.tecnico.vazio());
        const contagem_elenco_ n = conta_elenco(r);
        EXPECT_GE(n.goleiros, 2);
        EXPECT_GE(n.linha, 14);
        EXPECT_GE(n.goleiros + n.linha, 22);
        EXPECT_EQ(r.num_jogadores, n.goleiros + n.linha);
        int titulares = 0;
        for (int k = 0; k < slots_selecao; ++k)
            titulares += slot_ocupado(r, k + 1) && r.titular[k] ? 1 : 0;
        EXPECT_EQ(titulares, 11);
        ++por_pais_sel[r.pais];
        ++por_continente[static_cast<std::size_t>(continente_selecao(r.pais))];
    }
    for (int pais : selecoes_exigidas)
        EXPECT_EQ(por_pais_sel[pais], 1) << "seleção " << pais;
    // Minimum numbers of national teams per continent, as continente_selecao assigns them.
    EXPECT_GE(por_continente[continente_europa], 14);
    EXPECT_GE(por_continente[continente_america_sul], 5);
    EXPECT_GE(por_continente[continente_africa], 5);
    EXPECT_GE(por_continente[continente_asia], 5);
    EXPECT_GE(por_continente[continente_america_norte], 3);
    EXPECT_GE(por_continente[continente_oceania], 1);
}

// Every club and national team needs a crest and three shirt sets. There must be 202 flags, one
// for each country number 0..201, the range the club checks allow. The fixed images must exceed
// 100 bytes, each sound must be a WAV over 20000 bytes, and the name bank must hold 1000 or more
// names.
TEST(base_padrao, imagens_sons_e_banco_de_nomes) {
    EXIGE_BASE();
    const auto pasta = pasta_base();
    for (const auto& c : base().clubes) {
        const std::string imagem = h(c).imagem.utf8();
        EXPECT_FALSE(escudo_imagem(pasta, imagem, false).empty()) << c.arquivo;
        for (int conjunto = 1; conjunto <= 3; ++conjunto)
            EXPECT_TRUE(tem_camisa_imagem(pasta, imagem, conjunto, false))
                << c.arquivo << " camisa " << conjunto;
    }
    for (const auto& r : base().selecoes) {
        EXPECT_FALSE(escudo_imagem(pasta, r.imagem.utf8(), true).empty()) << r.pais;
        for (int conjunto = 1; conjunto <= 3; ++conjunto)
            EXPECT_TRUE(tem_camisa_imagem(pasta, r.imagem.utf8(), conjunto, true)) << r.pais;
    }
    for (int pais = 0; pais < 202; ++pais)
        EXPECT_TRUE(std::filesystem::exists(pasta / "img" / "flags" / (std::to_string(pais) + ".png")))
            << pais;
    for (const char* f : {"img/f01.jpg", "img/campogrande2.jpg", "img/campo.jpg", "img/camisa1.png",
                          "img/i_gol.png", "img/i_golv.png", "img/i_ca.png", "img/i_cv.png", "img/i_cacv.png",
                          "img/i_ct.png", "img/i_sub.png", "teams/escudos/nullescudo.gif"})
        EXPECT_GT(std::filesystem::file_size(pasta / f), 100u) << f;
    for (const char* f : {"gol1", "goladv", "fimjogo", "penalty", "contusao", "intervalo", "expulsao"}) {
        const auto caminho = pasta / "sons" / (std::string(f) + ".wav");
        ASSERT_TRUE(std::filesystem::exists(caminho)) << f;
        std::ifstream wav(caminho, std::ios::binary);
        // Zero-filled, so a file shorter than 12 bytes fails the comparisons instead of leaving
        // unset bytes.
        char cabeca[12] = {};
        wav.read(cabeca, 12);
        // A WAV header has "RIFF" at byte 0 and "WAVE" at byte 8.
        EXPECT_EQ(std::string(cabeca, 4), "RIFF");
        EXPECT_EQ(std::string(cabeca + 8, 4), "WAVE");
        EXPECT_GT(std::filesystem::file_size(caminho), 20000u);
    }
    std::vector<std::string> nomes;
    std::string erro;
    ASSERT_TRUE(carrega_nomes(pasta, nomes, erro)) << erro;
    EXPECT_GE(nomes.size(), 1000u);
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "sav"));
}
