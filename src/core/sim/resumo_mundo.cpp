#include "sim/resumo_mundo.h"

#include <cstdio>
#include <type_traits>
#include <vector>

#include "world/mundo.h"

namespace {

class fnv1a_ {
  public:
    void bytes(const void* dados, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(dados);
        for (std::size_t i = 0; i < n; ++i)
            h_ = (h_ ^ p[i]) * 1099511628211ULL;
    }
    template <class T> void valor(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    // A list: its tag and length first, so moving a record from one list to the next changes the digest.
    // Every record hashed raw is a packed record (its layout is proven), so no padding byte is read.
    template <class T> void lista(char marca, const std::vector<T>& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        valor(marca);
        valor(static_cast<std::uint64_t>(v.size()));
        if (!v.empty()) bytes(v.data(), v.size() * sizeof(T));
    }
    std::uint64_t resultado() const { return h_; }

  private:
    std::uint64_t h_ = 1469598103934665603ULL;
};

} // namespace

std::uint64_t resumo_mundo(const Mundo& m) {
    fnv1a_ h;
    h.lista('j', m.jogadores);
    h.lista('t', m.times);
    h.lista('c', m.tecnicos);
    h.lista('p', m.paises);
    h.lista('s', m.selecoes);
    h.lista('a', m.arbitros);
    h.valor('e');
    h.valor(m.estado);
    h.lista('f', m.partidas);
    h.lista('F', m.amistosos);
    h.lista('k', m.competicoes);
    h.valor(m.precos_sugeridos);
    h.lista('l', m.financas);
    h.lista('T', m.registro_titulos);
    h.lista('C', m.titulos_tecnicos);
    h.lista('A', m.artilheiros);
    h.lista('R', m.resultados_competicoes);
    h.lista('V', m.times_do_ano);
    h.lista('E', m.emails);
    h.lista('X', m.transferencias);
    h.lista('Y', m.emprestimos);
    h.lista('H', m.contratacoes_tecnicos);
    h.lista('h', m.historico_tecnicos);
    const arquivos_partidas_& a = m.arquivo;
    h.lista('1', a.partidas_arquivadas);
    h.lista('2', a.eventos_arquivados);
    h.lista('3', a.confrontos);
    h.lista('4', a.gols_por_competicao);
    h.lista('5', a.jogos_por_competicao);
    h.lista('6', a.estatisticas_temporada);
    h.lista('7', a.atuacoes);
    h.lista('8', a.atuacoes_substituidos);
    h.lista('9', a.notas_competicao);
    h.lista('0', a.times_rodada);
    // Where the generator stands: a copy's next word.
    aleatorio rng = m.rng;
    h.valor(rng.proximo());
    return h.resultado();
}

std::string resumo_hex(std::uint64_t resumo) {
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(resumo));
    return texto;
}
