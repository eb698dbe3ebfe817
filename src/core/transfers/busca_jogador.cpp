#include "transfers/busca_jogador.h"

#include "club/regras_elenco.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <cctype>

namespace {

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

// The text as it is compared: accents of both cases folded, ASCII letters in lower case.
std::string chave_nome(std::string_view utf8) {
    std::string s = sem_acentos_maiusculas(utf8);
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool atende(const Mundo& m, const jogador_& j, const criterios_& c, const std::string& prefixo) {
    if (j.nome.vazio() || j.junior != 0) return false;
    if (!indice_valido(m.times, j.time)) return false;
    if (!igual_ou_qualquer(c.posicao, j.posicao) || !igual_ou_qualquer(c.lado, j.lado)) return false;
    if (!na_faixa(faixas_forca, c.forca, j.forca) || !na_faixa(faixas_idade, c.idade, j.idade)) return false;
    if (!na_faixa(faixas_valor, c.valor, j.passe / escala_dinheiro)) return false;
    if (!igual_ou_qualquer(c.habilidade1, j.habilidade1) || !igual_ou_qualquer(c.habilidade2, j.habilidade2))
        return false;
    if (!igual_ou_qualquer(c.nacionalidade, j.pais)) return false;
    if (c.so_a_venda && j.avenda != 1) return false;
    if (c.so_emprestimo && j.emprestimo != emprestimo_oferecido) return false;
    if (c.so_estrela && j.estrela != 1) return false;
    if (!igual_ou_qualquer(c.pais_clube, m.times[static_cast<std::size_t>(j.time)].pais)) return false;
    return prefixo.empty() || chave_nome(j.nome.utf8()).starts_with(prefixo);
}

} // namespace

bool jogador_atende(const Mundo& m, std::int32_t jogador, const criterios_& c) {
    if (!indice_valido(m.jogadores, jogador)) return false;
    return atende(m, m.jogadores[static_cast<std::size_t>(jogador)], c, chave_nome(c.nome));
}

std::vector<std::int32_t> procura_jogadores(const Mundo& m, const criterios_& c) {
    const std::string prefixo = chave_nome(c.nome);
    std::vector<std::int32_t> r;
    for (std::size_t i = 1; i < m.jogadores.size(); ++i)
        if (atende(m, m.jogadores[i], c, prefixo)) r.push_back(static_cast<std::int32_t>(i));
    return r;
}
