/*
 * Matches players against criterios_ one field at a time, with the name test last. The name prefix
 * is folded once per search by chave_nome. Each candidate's name is folded byte by byte during the
 * comparison through the same table, so both sides meet in code page 1252, in lower case and
 * without accents.
 */
#include "transfers/busca_jogador.h"

#include "club/regras_elenco.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/texto_curto.h"

#include <array>

namespace {

// An index outside the band table matches nothing rather than everything. Example: faixas_forca
// with escolha 2 accepts forca 31 to 50 inclusive, while escolha 7 returns false.
template <std::size_t N>
bool na_faixa(const std::array<faixa_busca_, N>& faixas, std::int32_t escolha, std::int64_t valor) {
    if (escolha == busca_qualquer) return true;
    if (escolha < 0 || static_cast<std::size_t>(escolha) >= N) return false;
    const faixa_busca_& f = faixas[static_cast<std::size_t>(escolha)];
    return valor >= f.minimo && valor <= f.maximo;
}

bool igual_ou_qualquer(std::int32_t escolha, std::int32_t valor) {
    return escolha == busca_qualquer || escolha == valor;
}

// Names are compared in code page 1252, as the records hold them, one byte at a time: the accented
// letters of both cases become their plain letter and every letter is put in lower case, the same folding
// as `sem_acentos_maiusculas` (tested against it). The names are not converted, so a search by name costs
// no more than one without.
constexpr std::array<char, 256> monta_dobra() {
    // Starts from the identity map with only A-Z lowered, so bytes outside the ranges below keep
    // their value.
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
    const struct {
        int de, ate;
        char letra;
    } faixas[] = {{0xE0, 0xE4, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'},
                  {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'}, {0xF9, 0xFC, 'u'}};
    for (const auto& f : faixas)
        for (int b = f.de; b <= f.ate; ++b) {
            // In code page 1252 a lower-case accented letter sits 0x20 above its capital, so b -
            // 0x20 is that capital. Example: 0xE9 and 0xC9 both become 'e'.
            t[static_cast<std::size_t>(b)] = f.letra;        // lower case
            t[static_cast<std::size_t>(b - 0x20)] = f.letra; // its upper case
        }
    return t;
}
constexpr std::array<char, 256> dobra_cp1252 = monta_dobra();

std::string chave_nome(std::string_view utf8) {
    std::string s = utf8_para_cp1252(utf8);
    for (char& ch : s)
        ch = dobra_cp1252[static_cast<unsigned char>(ch)];
    return s;
}

bool comeca_com(std::string_view nome_cp1252, const std::string& prefixo) {
    // A name shorter than the prefix fails at once, and an empty prefix matches every name.
    if (nome_cp1252.size() < prefixo.size()) return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i)
        if (dobra_cp1252[static_cast<unsigned char>(nome_cp1252[i])] != prefixo[i]) return false;
    return true;
}

bool atende(const Mundo& m, const jogador_& j, const criterios_& c, const std::string& prefixo) {
    // Unnamed slots and juniors never match, whatever the criteria.
    if (j.nome.vazio() || j.junior != 0) return false;
    if (!indice_valido(m.times, j.time)) return false;
    if (!igual_ou_qualquer(c.posicao, j.posicao) || !igual_ou_qualquer(c.lado, j.lado)) return false;
    if (!na_faixa(faixas_forca, c.forca, j.forca) || !na_faixa(faixas_idade, c.idade, j.idade)) return false;
    // passe is held in the cash scale, so it is divided down to whole units to meet faixas_valor,
    // and the integer division drops the remainder.
    if (!na_faixa(faixas_valor, c.valor, j.passe / escala_dinheiro)) return false;
    if (!igual_ou_qualquer(c.habilidade1, j.habilidade1) || !igual_ou_qualquer(c.habilidade2, j.habilidade2))
        return false;
    if (!igual_ou_qualquer(c.nacionalidade, j.pais)) return false;
    if (c.so_a_venda && j.avenda != 1) return false;
    if (c.so_emprestimo && j.emprestimo != emprestimo_oferecido) return false;
    if (c.so_estrela && j.estrela != 1) return false;
    // The check on j.time above guards this index into m.times.
    if (!igual_ou_qualquer(c.pais_clube, m.times[static_cast<std::size_t>(j.time)].pais)) return false;
    return comeca_com(j.nome.cp1252(), prefixo);
}

} // namespace

std::string chave_busca_nome(std::string_view utf8) {
    return cp1252_para_utf8(chave_nome(utf8));
}

bool jogador_atende(const Mundo& m, std::int32_t jogador, const criterios_& c) {
    if (!indice_valido(m.jogadores, jogador)) return false;
    // A single check folds the name each time it is called, while procura_jogadores folds it once
    // for every player.
    return atende(m, m.jogadores[static_cast<std::size_t>(jogador)], c, chave_nome(c.nome));
}

std::vector<std::int32_t> procura_jogadores(const Mundo& m, const criterios_& c) {
    const std::string prefixo = chave_nome(c.nome);
    std::vector<std::int32_t> r;
    // Starts at 1, so index 0 is never returned.
    for (std::size_t i = 1; i < m.jogadores.size(); ++i)
        if (atende(m, m.jogadores[i], c, prefixo)) r.push_back(static_cast<std::int32_t>(i));
    return r;
}
