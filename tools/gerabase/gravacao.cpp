/*
 * Turns generated clubs and national teams into database records and writes each with its
 * pictures. The record is built by monta_arquivo_clube or monta_registro_selecao and written
 * first. Only then does a sorteio seeded from the run seed, a label and the club id or country
 * number draw the crest or emblem and three shirts. nomes_do_banco builds the name pool from a
 * sorteio of its own. Every writer stops at the first failure, leaving a message in *erro when it
 * is not null.
 */
#include "gravacao.h"

#include <QImage>
#include <cstdlib>
#include <set>

#include "cores.h"
#include "desenho_clube.h"
#include "nomes_gerados.h"
#include "sorteio.h"

namespace {

// Light compression: the pictures are small, and the time goes into zlib.
constexpr int qualidade_png = 80;

bool salva_png(const QImage& img, const std::filesystem::path& caminho, std::string* erro) {
    if (img.save(QString::fromStdString(caminho.string()), "PNG", qualidade_png)) return true;
    if (erro) *erro = "Não foi possível gravar " + caminho.string();
    return false;
}

// The three kits of a club or national team: the main one in its pattern, the second in the colours
// swapped (white when the two are too alike), the third in the third colour. National teams mostly wear
// plain shirts.
bool grava_camisas(const aparencia& a, bool selecao, sorteio& s, const std::filesystem::path& c1,
                   const std::filesystem::path& c2, const std::filesystem::path& c3, std::string* erro) {
    const padrao_camisa principal = !selecao       ? sorteia_padrao(s)
                                    : s.chance(75) ? padrao_camisa::lisa
                                                   : padrao_camisa::mangas;
    std::uint32_t corpo2 = a.cor2, detalhe2 = a.cor1;
    // When both colours fall in one group, the second body turns dark or white by the first
    // colour's brightness: luminance 200 gives 0x1A1A1A and luminance 90 gives white, with cor1 as
    // detail.
    if (grupo_da_cor(a.cor1) == grupo_da_cor(a.cor2)) {
        corpo2 = luminancia(a.cor1) > 140 ? 0x1A1A1A : 0xFFFFFF;
        detalhe2 = a.cor1;
    }
    const padrao_camisa segunda = s.chance(50) ? principal : padrao_camisa::lisa;
    // Uses cor1 when its luminance differs from cor3's by more than 60, else cor2; 30 against 100
    // differs by 70 and picks cor1.
    const std::uint32_t detalhe3 = std::abs(luminancia(a.cor3) - luminancia(a.cor1)) > 60 ? a.cor1 : a.cor2;
    const padrao_camisa terceira = s.chance(70) ? padrao_camisa::lisa : padrao_camisa::mangas;
    // The && chain stops at the first failed save, so later shirts are not written and *erro names
    // the failed path.
    return salva_png(desenha_camisa(a.cor1, a.cor2, principal), c1, erro) &&
           salva_png(desenha_camisa(corpo2, detalhe2, segunda), c2, erro) &&
           salva_png(desenha_camisa(a.cor3, detalhe3, terceira), c3, erro);
}

// Copies one player into slot i of the squad's parallel arrays, narrowing numbers to bytes and
// flags to 0 or 1.
void escreve_jogador(elenco_clube_& e, int i, const jogador_gerado& j) {
    e.nome[i].define(j.nome);
    e.estrela[i] = j.estrela ? 1 : 0;
    e.nacionalidade[i] = static_cast<std::uint8_t>(j.pais);
    e.idade[i] = static_cast<std::uint8_t>(j.idade);
    e.posicao[i] = static_cast<std::uint8_t>(j.posicao);
    e.titular[i] = j.titular ? 1 : 0;
    e.habilidade1[i] = static_cast<std::uint8_t>(j.habilidade1);
    e.habilidade2[i] = static_cast<std::uint8_t>(j.habilidade2);
    e.lado[i] = static_cast<std::uint8_t>(j.lado);
    e.talento[i] = static_cast<std::uint8_t>(j.talento);
}

} // namespace

arquivo_clube_ monta_arquivo_clube(const clube_gerado& c) {
    arquivo_clube_ a = novo_arquivo_clube();
    cabecalho_clube_& h = a.cabecalho;
    h.pais = static_cast<std::uint8_t>(c.pais);
    h.versao = versao_arquivo_clube;
    h.nivel = static_cast<std::uint8_t>(c.nivel);
    h.nome.define(c.nome);
    h.nome_completo.define(c.nome_completo);
    h.estadio.define(c.estadio);
    h.arquivo.define(c.arquivo);
    // The picture name equals the file name because grava_clube saves the crest as arquivo plus
    // ".png".
    h.imagem.define(c.arquivo);
    h.tecnico.define(c.tecnico);
    h.cor_fundo = bgr(c.visual.cor1);
    h.cor_texto = bgr(c.cor_texto);
    h.estado = static_cast<std::uint8_t>(c.estado);
    h.reputacao = c.reputacao;
    h.grupo_cor = c.grupo_cor;
    h.id = c.id;
    h.ranking = c.ranking;
    h.capacidade = c.capacidade;
    // Professionals fill slots 0 to 24 and juniors 25 to 39; players beyond 25 or 15 are dropped.
    for (std::size_t k = 0; k < c.profissionais.size() && k < 25; ++k)
        escreve_jogador(a.elenco, static_cast<int>(k), c.profissionais[k]);
    for (std::size_t k = 0; k < c.juniores.size() && k < 15; ++k)
        escreve_jogador(a.elenco, static_cast<int>(25 + k), c.juniores[k]);
    // Computed after every slot is written, since it reads the filled squad.
    h.elenco_completo = elenco_clube_completo(a.elenco) ? 1 : 0;
    return a;
}

registro_selecao_ monta_registro_selecao(const selecao_gerada& t) {
    registro_selecao_ r = novo_registro_selecao(t.pais);
    r.imagem.define(t.imagem);
    r.tecnico.define(t.tecnico);
    r.nivel = t.nivel;
    r.cor_texto = bgr(t.cor_texto);
    r.cor_fundo = bgr(t.visual.cor1);
    r.reputacao = static_cast<std::uint8_t>(t.reputacao);
    int n = 0;
    for (const jogador_gerado& j : t.jogadores) {
        // At most slots_selecao players are copied; num_jogadores records how many were, which may
        // be fewer.
        if (n >= slots_selecao) break;
        r.nome[n].define(j.nome);
        r.idade[n] = j.idade;
        r.posicao[n] = j.posicao;
        r.titular[n] = j.titular ? 1 : 0;
        r.habilidade1[n] = j.habilidade1;
        r.habilidade2[n] = j.habilidade2;
        r.estrela[n] = j.estrela ? 1 : 0;
        r.lado[n] = static_cast<std::uint8_t>(j.lado);
        ++n;
    }
    r.num_jogadores = n;
    prepara_gravacao_selecao(r);
    return r;
}

bool grava_clube(const std::filesystem::path& saida, const clube_gerado& c, std::uint64_t semente,
                 std::string* erro) {
    const std::filesystem::path teams = saida / "teams";
    // If the record file fails, no pictures are drawn and no draws are taken from a sorteio.
    if (!grava_arquivo_clube(teams / (c.arquivo + extensao_clube), monta_arquivo_clube(c), erro))
        return false;
    sorteio s(semente, "imagens", c.id);
    // The && means s.chance(45) is drawn only for reputation 4 or more; reputation 5 then takes
    // s.entre(1, 3), reputation 4 s.entre(1, 2), and lower reputations 0.
    const int estrelas = c.reputacao >= 4 && s.chance(45) ? s.entre(1, c.reputacao - 2) : 0;
    const std::string png = c.arquivo + ".png";
    return salva_png(desenha_escudo(c.visual, estrelas, s), teams / "escudos" / png, erro) &&
           grava_camisas(c.visual, false, s, teams / "camisas" / png, teams / "camisas2" / png,
                         teams / "camisas3" / png, erro);
}

bool grava_selecao(const std::filesystem::path& saida, const selecao_gerada& t, std::uint64_t semente,
                   std::string* erro) {
    const std::filesystem::path pasta = saida / "teams" / "selecoes";
    // The record is named by the country number, while the emblem and shirts in the same folder
    // are named by t.imagem.
    if (!grava_arquivo_selecao(pasta / (std::to_string(t.pais) + extensao_selecao), monta_registro_selecao(t),
                               erro))
        return false;
    sorteio s(semente, "imagens_selecao", t.pais);
    const std::string png = t.imagem + ".png";
    return salva_png(desenha_emblema(t.visual, s), pasta / png, erro) &&
           grava_camisas(t.visual, true, s, pasta / ("c_" + png), pasta / ("c2_" + png),
                         pasta / ("c3_" + png), erro);
}

std::vector<std::string> nomes_do_banco(std::uint64_t semente) {
    sorteio s(semente, "banco_de_nomes");
    std::vector<std::string> nomes;
    std::set<std::string> usados;
    auto junta = [&](idioma lingua, int quantos) {
        // k counts accepted names and tentativas counts all draws, capped at 20 per wanted name
        // (1200 for 60), so a language short of distinct names ends early.
        for (int k = 0, tentativas = 0; k < quantos && tentativas < quantos * 20; ++tentativas) {
            std::string n = nome_jogador(lingua, s);
            // usados spans every language, so a name taken by an earlier language is rejected for
            // later ones.
            if (usados.insert(n).second) {
                nomes.push_back(std::move(n));
                ++k;
            }
        }
    };
    junta(idioma::brasileiro, 1500);
    // Starts at 1 because brasileiro is enumerator 0 and was filled above with 1500 names.
    for (int i = 1; i < num_idiomas; ++i)
        junta(static_cast<idioma>(i), 60);
    return nomes;
}
