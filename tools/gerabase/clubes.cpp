/*
 * Builds a country's clubs. Each league position gets a level from a curve that falls from the
 * country's top level. fabrica_clubes then turns each level into a full club: id, name, town,
 * stadium, coach, colours, file name and squad. gera_exterior ranks a single league. gera_brasil
 * first shares the national-division levels among the 27 states by weight, then adds regional
 * clubs below them and builds each state with its capital rivals first. Every draw goes through
 * the factory's one sorteio, so the order in which clubs are created is part of the output:
 * reordering it changes every later club.
 */
#include "clubes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "brasil.h"
#include "cores.h"
#include "elenco.h"
#include "ids_clubes.h"
#include "nomes_gerados.h"
#include "sorteio.h"
#include "textos.h"

namespace {

// Top level a country can reach. Strength is clamped to 0..10 before indexing, so strength 7 gives
// 22 and anything above 10 gives 25.
int nivel_maximo(int forca) {
    static constexpr int tabela[11] = {10, 12, 14, 16, 18, 20, 21, 22, 23, 24, 25};
    return tabela[std::clamp(forca, 0, 10)];
}

// Level of the club ranked r (0 = strongest) in a league of n clubs running from `topo` down to `base`.
int nivel_por_posicao(int r, int n, int topo, int base, sorteio& s) {
    // The leader gets the exact top level, with no random shift.
    if (r == 0) return topo;
    // x falls from 1 at the top to 0 at rank n-1. The max keeps a one-club league from dividing by
    // zero.
    const double x = 1.0 - static_cast<double>(r) / static_cast<double>(std::max(n - 1, 1));
    // The 1.25 power makes levels drop faster near the top than a straight line would. Example:
    // n=21, topo=25, base=3, r=10 gives x=0.5, 0.5^1.25≈0.42 and v≈3+22*0.42≈12.3, so 12 before
    // the shift.
    const double v = base + (topo - base) * std::pow(x, 1.25);
    // A shift of -1..1 breaks up the regular steps, and the result is kept within 1..25.
    return std::clamp(static_cast<int>(std::lround(v)) + s.entre(-1, 1), 1, 25);
}

// Reputation 0..5 from level in steps of four: level 7 gives 1 and level 23 gives 5. Rank 5 is
// kept for countries of strength 8 or more; weaker ones stop at 4.
int reputacao_de(int nivel, int forca) {
    int r = std::clamp((nivel - 3) / 4, 0, 5);
    if (r == 5 && forca < 8) r = 4;
    return r;
}

// Capacity grows with the square of the level and is then scaled by 0.7 plus 0.6 times s.real().
// Level 20 gives a base of 45500, which a factor of 1.0 leaves unchanged. The result is clamped to
// 1000..118000.
int capacidade_de(int nivel, sorteio& s) {
    const double base = 1500.0 + nivel * nivel * 110.0;
    const double fator = 0.7 + s.real() * 0.6;
    return std::clamp(static_cast<int>(base * fator), 1000, 118000);
}

// Town names, each used by at most `max_clubes` clubs.
class cidades {
  public:
    cidades(idioma lingua, sorteio& s) : lingua_(lingua), s_(s) {}
    // Tries 40 drawn names of at most 18 characters that were not handed out before. After that it
    // appends the count of names used so far to a drawn name.
    std::string nova() {
        for (int tentativa = 0; tentativa < 40; ++tentativa) {
            std::string c = nome_cidade(lingua_, s_);
            if (num_caracteres(c) <= 18 && usadas_.insert(c).second) return c;
        }
        std::string c = nome_cidade(lingua_, s_) + " " + std::to_string(usadas_.size());
        usadas_.insert(c);
        return c;
    }

  private:
    idioma lingua_;
    sorteio& s_;
    // Every name handed out by nova, shared by all clubs made through one factory.
    std::set<std::string> usadas_;
};

// Makes one country's clubs one at a time. Each cria call takes the next built-in id, a short name
// not yet taken and a file name unique within this factory, so the clubs of a country must all
// come from the same factory to stay distinct.
class fabrica_clubes {
  public:
    // Member order matters: s_ is declared before nomes_, so the town picker is handed a stream
    // that is already built from the seed, the "clubes" tag and the country id.
    fabrica_clubes(const pais_base& p, std::uint64_t semente)
        : p_(p), s_(semente, "clubes", p.id), nomes_(p.lingua, s_), ids_(ids_clubes(p.id)) {}

    // A club in `cidade` (a new town when empty) at the given level.
    clube_gerado cria(const std::string& cidade, int nivel, int estado) {
        clube_gerado c;
        c.pais = p_.id;
        c.estado = estado;
        // Ids are handed out in order. Once the list runs out, every further club reuses its last
        // id.
        c.id = ids_[std::min(proximo_, ids_.size() - 1)];
        ++proximo_;
        c.nivel = nivel;
        c.reputacao = reputacao_de(nivel, p_.forca);
        c.capacidade = capacidade_de(nivel, s_);
        // The ranking key orders by level, then reputation, then a draw from s_.n(100). Level 18,
        // reputation 3 and a draw of 42 give 18342.
        c.ranking = nivel * 1000 + c.reputacao * 100 + s_.n(100);

        // One language is drawn per club and used for its name and stadium. The coach's language
        // is drawn separately through lingua_do_pais.
        const idioma lingua = s_.chance(p_.pct_lingua2) ? p_.lingua2 : p_.lingua;
        // Up to 20 tries for an unused short name. From the 12th try on, or when no town was
        // given, each try takes a new town instead of the given one.
        for (int tentativa = 0; tentativa < 20 && c.nome.empty(); ++tentativa) {
            c.cidade = cidade.empty() || tentativa > 10 ? nomes_.nova() : cidade;
            const nome_de_clube n = nome_clube(lingua, c.cidade, s_);
            if (n.curto.empty() || !curtos_.insert(n.curto).second) continue;
            c.nome = n.curto;
            c.nome_completo = n.completo;
        }
        if (c.nome.empty()) { // every try taken: number the town
            c.cidade = nomes_.nova();
            // Fallback: the club is named after a fresh town cut to max_nome_clube, and that name
            // is not recorded in curtos_.
            c.nome = corta(c.cidade, max_nome_clube);
            c.nome_completo = c.nome;
        }
        c.estadio = nome_estadio(lingua, c.cidade, s_);
        c.tecnico = nome_tecnico(lingua_do_pais(p_.id, s_), s_);

        c.visual = sorteia_cores(s_);
        // Initials come from the full name. When that gives fewer than two letters, the town is
        // added to find more.
        c.visual.siglas = iniciais(c.nome_completo, 3);
        if (c.visual.siglas.size() < 2) c.visual.siglas = iniciais(c.nome_completo + " " + c.cidade, 3);
        c.grupo_cor = grupo_da_cor(c.visual.cor1);
        c.cor_texto = cor_de_texto(c.visual.cor1, c.visual.cor2);

        // File names start with the country id padded to three digits, so id 7 gives "007_".
        // Country 29 adds the two-letter state code, and the club slug fills the rest up to 21
        // characters.
        std::string arquivo = (p_.id < 100 ? (p_.id < 10 ? "00" : "0") : "") + std::to_string(p_.id) + "_";
        if (p_.id == 29) arquivo += slug(estado_sigla(estado), 2) + "_";
        arquivo += slug(c.nome, 21 - static_cast<int>(arquivo.size()));
        std::string unico = arquivo;
        // On a clash, a counter from 2 upward is appended, and the name is first cut so it fits in
        // 21 characters. A second "007_abc" becomes "007_abc2"; a 21-character name loses its last
        // character to the digit.
        for (int k = 2; !arquivos_.insert(unico).second; ++k) {
            const std::string sufixo = std::to_string(k);
            unico = arquivo.substr(0, 21 - sufixo.size()) + sufixo;
        }
        c.arquivo = unico;

        // gera_elenco reads c.nivel, so the level must already be set. It draws from the same
        // stream after everything else about the club is fixed.
        gera_elenco(c, p_, s_);
        return c;
    }

    std::string cidade_nova() { return nomes_.nova(); }
    sorteio& s() { return s_; }

  private:
    // Two-letter code of a state. Indexes outside 0..26 are clamped to the first or last code.
    static std::string estado_sigla(int estado) {
        static constexpr const char* siglas[27] = {"ac", "al", "am", "ap", "ba", "ce", "df", "es", "go",
                                                   "ma", "mg", "ms", "mt", "pa", "pb", "pe", "pi", "pr",
                                                   "rj", "rn", "ro", "rr", "rs", "sc", "se", "sp", "to"};
        return siglas[std::clamp(estado, 0, 26)];
    }

    const pais_base& p_;
    sorteio s_;
    cidades nomes_;
    const std::vector<int>& ids_;
    // Index of the next id to hand out. It keeps counting past the end of ids_.
    std::size_t proximo_ = 0;
    std::set<std::string> curtos_;
    std::set<std::string> arquivos_;
};

// A town for the club ranked r: the big clubs of a country often share their town with a rival.
std::string cidade_para(std::vector<std::string>& grandes, int r, fabrica_clubes& f) {
    // Ranks 1..11 reuse a town of a bigger club when s.chance(30) hits. Rank 0 and ranks 12 and up
    // always get a new town, and only towns of ranks below 12 are offered for sharing.
    if (r > 0 && r < 12 && !grandes.empty() && f.s().chance(30)) return f.s().um(grandes);
    std::string c = f.cidade_nova();
    if (r < 12) grandes.push_back(c);
    return c;
}

std::vector<clube_gerado> gera_exterior(const pais_base& p, std::uint64_t semente) {
    fabrica_clubes f(p, semente);
    const int n = clubes_do_pais(p);
    // A club of the foreign-club list is the top of a league that is not written out.
    const int n_liga = p.clubes == tipo_clubes::liga ? n : 40;
    const int topo = nivel_maximo(p.forca);
    // Countries of strength 7 and up keep their weakest clubs at level 3; the others go down to 1.
    const int base = p.forca >= 7 ? 3 : 1;
    std::vector<int> niveis;
    for (int r = 0; r < n; ++r)
        niveis.push_back(nivel_por_posicao(r, n_liga, topo, base, f.s()));
    // Sorting restores strongest-first, since the ±1 shift can put a lower rank above a higher
    // one.
    std::stable_sort(niveis.begin(), niveis.end(), std::greater<>());

    std::vector<std::string> grandes;
    std::vector<clube_gerado> clubes;
    for (int r = 0; r < n; ++r)
        clubes.push_back(f.cria(cidade_para(grandes, r, f), niveis[static_cast<std::size_t>(r)], 0));
    return clubes;
}

std::vector<clube_gerado> gera_brasil(const pais_base& p, std::uint64_t semente) {
    fabrica_clubes f(p, semente);
    sorteio& s = f.s();
    const auto& estados = estados_base();

    // Levels of the national divisions, strongest first, shared out among the states: the first places
    // follow the usual weight of the big states, the rest are drawn by weight and places left.
    const int nacionais = nacionais_brasil();
    std::vector<std::vector<int>> niveis(27);
    std::vector<int> restantes(27);
    for (int e = 0; e < 27; ++e)
        restantes[static_cast<std::size_t>(e)] = estados[static_cast<std::size_t>(e)].nacionais;
    // State indexes that take the first national places in this order, as long as the state still
    // has places left. A state listed several times takes several top places.
    static const std::vector<int> primeiros{25, 18, 25, 10, 22, 18, 25, 22, 17, 10, 25, 18, 4, 15, 23, 5};
    for (int r = 0; r < nacionais; ++r) {
        // The curve spans nacionais+6 ranks from 25 to 8, so the last national clubs sit a little
        // above 8 before the shift. The floor below then keeps every national club at 8 or more.
        const int nivel = nivel_por_posicao(r, nacionais + 6, 25, 8, s);
        int e = -1;
        if (r < static_cast<int>(primeiros.size()) &&
            restantes[static_cast<std::size_t>(primeiros[static_cast<std::size_t>(r)])] > 0) {
            e = primeiros[static_cast<std::size_t>(r)];
        } else {
            // Otherwise a state is drawn with weight places-left times (1 + peso). A state with no
            // places left has weight 0.
            std::vector<int> pesos(27);
            for (int k = 0; k < 27; ++k)
                pesos[static_cast<std::size_t>(k)] =
                    restantes[static_cast<std::size_t>(k)] * (1 + estados[static_cast<std::size_t>(k)].peso);
            e = s.ponderado(pesos);
        }
        // Regional levels start at 7 at most, so the floor of 8 keeps every national club above
        // every regional one.
        niveis[static_cast<std::size_t>(e)].push_back(std::max(nivel, 8));
        --restantes[static_cast<std::size_t>(e)];
    }

    std::vector<clube_gerado> clubes;
    for (int e = 0; e < 27; ++e) {
        const estado_base& eb = estados[static_cast<std::size_t>(e)];
        std::vector<int>& lista = niveis[static_cast<std::size_t>(e)];
        // The regional clubs stay below every national one, so the divisions do not depend on ties.
        for (int k = eb.nacionais; k < eb.total; ++k)
            lista.push_back(
                std::max(1, 7 - (k - eb.nacionais) * 6 / std::max(eb.total - eb.nacionais, 1) - s.n(2)));
        // Regional levels fall from 7 toward 1 with rank. With 12 regional clubs, the 7th gets
        // 7-6*6/12=4, minus a draw of s.n(2). The sort then puts all of the state's clubs
        // strongest first.
        std::stable_sort(lista.begin(), lista.end(), std::greater<>());
        // The classic rivals of a state are the clubs of its capital.
        const int rivais = rivais_da_capital(e);
        // All rivals share one new town. States without capital rivals draw no town here, so the
        // stream is not advanced for them.
        const std::string capital = rivais > 0 ? f.cidade_nova() : std::string();
        std::vector<std::string> grandes;
        for (int k = 0; k < eb.total; ++k) {
            // The first `rivais` clubs, the strongest after sorting, go to the capital. The rest
            // go through cidade_para with their state rank, and the capital is never among the
            // towns they can share.
            const std::string cidade = k < rivais ? capital : cidade_para(grandes, k, f);
            clubes.push_back(f.cria(cidade, lista[static_cast<std::size_t>(k)], e));
        }
    }
    return clubes;
}

} // namespace

std::vector<clube_gerado> gera_clubes_pais(const pais_base& p, std::uint64_t semente) {
    // Countries with no clubs return an empty list without building a factory.
    if (clubes_do_pais(p) == 0) return {};
    // Country 29 is spread over states; every other country is one ranked league.
    return p.id == 29 ? gera_brasil(p, semente) : gera_exterior(p, semente);
}
