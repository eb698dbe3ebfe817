#include "persistence/jogo_salvo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "careers/emails.h"
#include "club/financas.h"
#include "database/banco_nomes.h"
#include "persistence/blocos_jogo.h"
#include "persistence/lista_jogos.h"
#include "persistence/opcoes.h"
#include "season/calendario.h"
#include "season/copa.h"
#include "season/registros_temporada.h"
#include "season/tabelas_liga.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"
#include "world/paises.h"
#include "world/verifica_mundo.h"

namespace fs = std::filesystem;

static_assert(std::endian::native == std::endian::little, "os jogos salvos são little-endian");

namespace {

// The leading value of the file, which readers ignore.
constexpr std::int32_t valor_inicial = 1;
// After block 41, last in the file: the generator's seed and its four state words, behind a count of the
// words. Every file ends with it, so a file cut anywhere (even exactly before it) is refused.
constexpr std::int32_t palavras_gerador = 5;
// No list of a real game comes near this; a larger count is a broken file.
constexpr std::int64_t limite_registros = 1 << 24;
// Cash beyond this (x10000) is no cash of a real game and would overflow the ledger sums.
constexpr std::int64_t limite_caixa = std::int64_t{1} << 60;
constexpr std::int32_t limite_temporada = 10000;

// The bytes of a game kept in memory.
struct destino_memoria_ {
    std::vector<std::byte>& saida;
    bool escreve(const void* dados, std::size_t n) {
        const auto* p = static_cast<const std::byte*>(dados);
        saida.insert(saida.end(), p, p + n);
        return true;
    }
    bool zeros(std::size_t n) {
        saida.resize(saida.size() + n);
        return true;
    }
};

// Writes the blocks into `D`: memory (destino_memoria_) or the file being written (saida_atomica).
template <class D> class escritor_ {
  public:
    explicit escritor_(D& destino) : destino_(destino) {}

    void bytes(const void* dados, std::size_t n) { destino_.escreve(dados, n); }
    void i32(std::int32_t v) { bytes(&v, sizeof v); }
    void zeros(std::size_t n) { destino_.zeros(n); }

    template <class T> void lista(std::int32_t, const std::vector<T>& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        i32(static_cast<std::int32_t>(v.size()));
        if (!v.empty()) bytes(v.data(), v.size() * sizeof(T));
    }
    void lista_vazia(std::int32_t, std::size_t) { i32(0); }
    template <class T> void fixo(std::int32_t, std::int32_t valor, const T* registros, std::size_t quantos) {
        static_assert(std::is_trivially_copyable_v<T>);
        i32(valor);
        bytes(registros, quantos * sizeof(T));
    }
    void fixo_vazio(std::int32_t, std::int32_t valor, std::size_t quantos, std::size_t tamanho) {
        i32(valor);
        zeros(quantos * tamanho);
    }

  private:
    D& destino_;
};

// Walks the blocks like the writer and only adds up their bytes, so the file's buffer is taken once.
class medidor_ {
  public:
    std::size_t total = 0;
    void bytes(const void*, std::size_t n) { total += n; }
    void i32(std::int32_t) { total += sizeof(std::int32_t); }
    template <class T> void lista(std::int32_t, const std::vector<T>& v) {
        total += sizeof(std::int32_t) + v.size() * sizeof(T);
    }
    void lista_vazia(std::int32_t, std::size_t) { total += sizeof(std::int32_t); }
    template <class T> void fixo(std::int32_t, std::int32_t, const T*, std::size_t quantos) {
        total += sizeof(std::int32_t) + quantos * sizeof(T);
    }
    void fixo_vazio(std::int32_t, std::int32_t, std::size_t quantos, std::size_t tamanho) {
        total += sizeof(std::int32_t) + quantos * tamanho;
    }
};

class leitor_ {
  public:
    explicit leitor_(std::span<const std::byte> dados) : dados_(dados) {}

    std::size_t resta() const { return dados_.size() - pos_; }
    bool ok() const { return ok_; }

    bool bytes(void* destino, std::size_t n) {
        if (!ok_ || n > resta()) return ok_ = false;
        if (n > 0) std::memcpy(destino, dados_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool pula(std::size_t n) {
        if (!ok_ || n > resta()) return ok_ = false;
        pos_ += n;
        return true;
    }
    bool i32(std::int32_t& v) { return bytes(&v, sizeof v); }

    // A stored count, checked against the bytes that follow before anything is allocated.
    bool contagem(std::size_t tamanho, std::size_t& n) {
        std::int32_t c = 0;
        if (!i32(c)) return false;
        if (c < 0 || c > limite_registros || static_cast<std::size_t>(c) * tamanho > resta())
            return ok_ = false;
        n = static_cast<std::size_t>(c);
        return true;
    }

    template <class T> void lista(std::int32_t, std::vector<T>& v) {
        std::size_t n = 0;
        if (!contagem(sizeof(T), n)) return;
        v.resize(n);
        if (n > 0) bytes(v.data(), n * sizeof(T));
    }
    // A list the world does not keep: only an empty one can be taken without losing records.
    void lista_vazia(std::int32_t, std::size_t tamanho) {
        std::size_t n = 0;
        if (contagem(tamanho, n) && n != 0) ok_ = false;
    }
    // Fixed blocks: the stored value is ignored, the fixed number of records is read.
    template <class T> void fixo(std::int32_t, std::int32_t, T* registros, std::size_t quantos) {
        std::int32_t ignorado = 0;
        if (i32(ignorado)) bytes(registros, quantos * sizeof(T));
    }
    void fixo_vazio(std::int32_t, std::int32_t, std::size_t quantos, std::size_t tamanho) {
        std::int32_t ignorado = 0;
        if (i32(ignorado)) pula(quantos * tamanho);
    }

  private:
    std::span<const std::byte> dados_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// What the rules that run after loading take for granted and the world's check does not cover.
bool estado_coerente(const Mundo& m) {
    if (!campo_fora_de_faixa(m).empty()) return false;
    const estado_jogo_& e = m.estado;
    if (static_cast<std::int64_t>(e.num_clubes) + e.num_estrangeiros > static_cast<std::int64_t>(m.times.size()))
        return false;
    if (m.financas.size() != m.times.size()) return false;
    for (const time_& t : m.times)
        if (t.caixa > limite_caixa || t.caixa < -limite_caixa) return false;
    return true;
}

// The preview of the file: the coach of the club being served and the club, or during a national-team
// tournament the national team with the club in parentheses.
void preenche_previa(const Mundo& m, estado_jogo_& e) {
    e.previa_tecnico.define("");
    e.previa_clube.define("");
    const std::int32_t clube = e.clube_atual;
    if (clube < 0 || static_cast<std::size_t>(clube) >= m.times.size()) return;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    if (t.tecnico >= 0 && static_cast<std::size_t>(t.tecnico) < m.tecnicos.size())
        e.previa_tecnico.define_cp1252(m.tecnicos[static_cast<std::size_t>(t.tecnico)].nome.cp1252());
    const bool selecoes = e.tipo_dia >= tipo_copa_mundo && e.tipo_dia <= tipo_eurocopa;
    const std::int32_t s = e.selecao_humana;
    if (selecoes && s >= 0 && static_cast<std::size_t>(s) < m.times.size())
        e.previa_clube.define_cp1252(std::string(m.times[static_cast<std::size_t>(s)].nome.cp1252()) + " (" +
                                     std::string(t.nome.cp1252()) + ")");
    else
        e.previa_clube.define_cp1252(t.nome.cp1252());
}

} // namespace

std::vector<faixa_estado_> faixas_estado(const Mundo& m) {
    const estado_jogo_& e = m.estado;
    const auto tamanho = [](const auto& v) { return static_cast<std::int64_t>(v.size()); };
    // The day is one the turn can stop at: a kind of competition or the rest before a tournament (the
    // kinds of a day with nothing to play never reach a coach's turn).
    const std::int64_t tipo = e.tipo_dia == tipo_descanso ? tipo_recopa : e.tipo_dia;
    // The matchday after the last one of the second turn marks a league that is over.
    const bool modo_valido = e.modo_divisoes == 2 || e.modo_divisoes == 4;
    const std::int64_t rodada_maxima = modo_valido ? ultima_rodada_liga(e.modo_divisoes) + 1 : 1;
    std::vector<faixa_estado_> f = {
        {"num_humanos", e.num_humanos, 0, max_humanos},
        {"modo_divisoes", modo_valido ? e.modo_divisoes : 0, 2, 4},
        {"temporada", e.temporada, 1, limite_temporada},
        {"tipo_dia", tipo, tipo_amistoso, tipo_recopa},
        {"tecnico_atual", e.tecnico_atual, -1, tamanho(m.tecnicos) - 1},
        {"num_clubes", e.num_clubes, 0, tamanho(m.times)},
        {"num_estrangeiros", e.num_estrangeiros, 0, tamanho(m.times)},
        {"pais_principal", e.pais_principal, 0, pais_personalizado},
        {"rodada_liga", e.rodada_liga, 1, rodada_maxima},
        {"turno_liga", e.turno_liga, 1, 2},
        {"fase_copa", e.fase_copa, fase_preliminar, fase_campeao},
        {"rodada_copa", e.rodada_copa, 1, dias_calendario},
        {"jogo_copa", e.jogo_copa, 1, 2},
        // "Resultado instantâneo" is kept as a delay of -1 beside the paces.
        {"opvelocidade", e.opvelocidade == velocidade_instantanea ? 1 : e.opvelocidade, 1, atrasos_velocidade[0]},
        {"opnhvelocidade", e.opnhvelocidade, 1, atrasos_velocidade_sem_humanos[0]},
        {"opsalvar", e.opsalvar, 0, 3},
        {"opemails", e.opemails, 0, 3},
        {"opdesc", e.opdesc, 1, 3},
    };
    for (std::size_t i = 0; i < num_posicoes; ++i)
        f.push_back({"cores_posicao", e.cores_posicao[i], 0, 0xFFFFFF});
    const std::pair<const char*, std::uint8_t> marcas[] = {
        {"opvertrocatecnicos", e.opvertrocatecnicos},
        {"opintervalo", e.opintervalo},
        {"op_verpenalty", e.op_verpenalty},
        {"opcornalista", e.opcornalista},
        {"opsom", e.opsom},
        {"opnegrito", e.opnegrito},
        {"opescalacao", e.opescalacao},
        {"opdes", e.opdes},
        {"opcontrato", e.opcontrato},
        {"jogar_copa", e.jogar_copa},
        {"jogar_estaduais", e.jogar_estaduais},
        {"jogar_continental1", e.jogar_continental1},
        {"jogar_continental2", e.jogar_continental2},
        {"jogar_liga_africana", e.jogar_liga_africana},
        {"jogar_liga_asiatica", e.jogar_liga_asiatica},
        {"ver_continentais", e.ver_continentais[0]},
        {"ver_continentais", e.ver_continentais[1]},
        {"ver_continentais", e.ver_continentais[2]},
        {"ver_continentais", e.ver_continentais[3]},
        {"jogar_copa_mundo", e.jogar_copa_mundo},
        {"jogar_eurocopa", e.jogar_eurocopa},
        {"jogar_copa_america", e.jogar_copa_america},
        {"grupos_copa_mundo", e.grupos_copa_mundo},
        {"quarta_regional", e.quarta_regional},
        {"continental_1a_temporada", e.continental_1a_temporada},
    };
    for (const auto& [nome, valor] : marcas)
        f.push_back({nome, valor, 0, 1});
    return f;
}

std::string campo_fora_de_faixa(const Mundo& m) {
    for (const faixa_estado_& f : faixas_estado(m))
        if (f.valor < f.minimo || f.valor > f.maximo) return f.campo;
    return {};
}

namespace {

// The leading value, the game-state block with the preview filled, the blocks, the generator's state.
template <class D> void escreve_jogo(const Mundo& m, D& destino) {
    escritor_<D> w(destino);
    w.i32(valor_inicial);
    estado_jogo_ e = m.estado;
    preenche_previa(m, e);
    w.bytes(&e, sizeof e);
    percorre_blocos(m, w);
    w.i32(palavras_gerador);
    const std::uint64_t semente = m.rng.semente();
    w.bytes(&semente, sizeof semente);
    const std::array<std::uint64_t, 4> estado = m.rng.estado();
    w.bytes(estado.data(), sizeof estado);
}

} // namespace

std::vector<std::byte> bytes_jogo(const Mundo& m) {
    medidor_ medida;
    percorre_blocos(m, medida);
    std::vector<std::byte> saida;
    saida.reserve(medida.total + sizeof(std::int32_t) + sizeof(estado_jogo_) + 64);
    destino_memoria_ destino{saida};
    escreve_jogo(m, destino);
    return saida;
}

bool le_bytes_jogo(std::span<const std::byte> bytes, Mundo& novo, std::string& erro) {
    const auto invalido = [&erro] {
        erro = erro_jogo_invalido;
        return false;
    };
    leitor_ r(bytes);
    std::int32_t ignorado = 0;
    if (!r.i32(ignorado) || !r.bytes(&novo.estado, sizeof novo.estado)) return invalido();
    if (novo.estado.marca_validade != marca_validade_jogo) return invalido();
    percorre_blocos(novo, r);
    if (!r.ok()) return invalido();
    if (novo.times.size() < minimo_clubes_salvos || novo.jogadores.size() < minimo_jogadores_salvos)
        return invalido();
    // The generator's state closes the file: a file that ends before it, or goes on after it, is cut
    // or broken.
    std::int32_t palavras = 0;
    std::uint64_t semente = 0;
    std::array<std::uint64_t, 4> estado{};
    if (!r.i32(palavras) || palavras != palavras_gerador || !r.bytes(&semente, sizeof semente) ||
        !r.bytes(estado.data(), sizeof estado) || r.resta() != 0 || !novo.rng.restaura(semente, estado))
        return invalido();
    if (!estado_coerente(novo)) return invalido();

    // What is not saved, rebuilt from what is.
    novo.estado.previa_tecnico = {};
    novo.estado.previa_clube = {};
    preenche_arbitros(novo);
    reconstroi_indice_emails(novo);
    constroi_calendario(novo);
    marca_caixa_inicial(novo);
    if (!verifica_mundo(novo).ok) return invalido();
    return true;
}

bool grava_arquivo_jogo(const Mundo& m, const fs::path& arquivo, std::string& erro,
                        const falha_gravacao_fn& falha) {
    // Streamed straight from the world's lists: a large game is never copied whole into memory.
    const auto produz = [&m](saida_atomica& saida) {
        escreve_jogo(m, saida);
        return saida.ok();
    };
    int erro_sistema = 0;
    if (grava_atomico(arquivo, produz, falha, &erro_sistema)) return true;
    erro = erro_sistema == ENOSPC || erro_sistema == EDQUOT ? erro_disco_cheio : erro_salvar_jogo;
    return false;
}

namespace {

// A saved game's file mapped read-only: the bytes are read straight from the system's cache, with no copy
// of a file that can reach tens of megabytes.
class arquivo_mapeado_ {
  public:
    explicit arquivo_mapeado_(const fs::path& arquivo) {
        fd_ = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return;
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return;
        tamanho_ = static_cast<std::size_t>(st.st_size);
        aberto_ = true;
        if (tamanho_ == 0) return;
        void* p = ::mmap(nullptr, tamanho_, PROT_READ, MAP_PRIVATE, fd_, 0);
        if (p == MAP_FAILED) {
            aberto_ = false;
            return;
        }
        dados_ = p;
        (void)::madvise(p, tamanho_, MADV_SEQUENTIAL);
    }
    ~arquivo_mapeado_() {
        if (dados_) ::munmap(dados_, tamanho_);
        if (fd_ >= 0) ::close(fd_);
    }
    arquivo_mapeado_(const arquivo_mapeado_&) = delete;
    arquivo_mapeado_& operator=(const arquivo_mapeado_&) = delete;

    bool aberto() const { return aberto_; }
    std::size_t tamanho() const { return tamanho_; }
    std::span<const std::byte> bytes() const { return {static_cast<const std::byte*>(dados_), tamanho_}; }

  private:
    int fd_ = -1;
    void* dados_ = nullptr;
    std::size_t tamanho_ = 0;
    bool aberto_ = false;
};

} // namespace

bool le_arquivo_jogo(const fs::path& arquivo, const fs::path& pasta, Mundo& m, std::string& erro) {
    const arquivo_mapeado_ f(arquivo);
    if (!f.aberto()) {
        erro = erro_abrir_jogo;
        return false;
    }
    if (f.tamanho() > static_cast<std::size_t>(limite_registros) * 1024) {
        erro = erro_jogo_invalido;
        return false;
    }
    Mundo novo;
    if (!le_bytes_jogo(f.bytes(), novo, erro)) return false;
    if (!carrega_nomes(pasta, novo.nomes_jogadores, erro)) return false;
    novo.decisor = m.decisor;
    novo.observador = m.observador;
    novo.fluxo_rapido = m.fluxo_rapido;
    m = std::move(novo);
    return true;
}

bool salva_jogo(Mundo& m, const fs::path& pasta, std::string& erro, const falha_gravacao_fn& falha) {
    const std::string nome = m.estado.nome_save.utf8();
    if (!arquivo_jogo_valido(nome)) {
        erro = erro_nome_jogo;
        return false;
    }
    std::error_code ec;
    fs::create_directories(pasta / pasta_jogos, ec);
    return grava_arquivo_jogo(m, caminho_jogo(pasta, nome), erro, falha);
}

bool carrega_jogo(const fs::path& pasta, const std::string& nome_arquivo, Mundo& m, std::string& erro) {
    if (!arquivo_jogo_valido(nome_arquivo)) {
        erro = erro_abrir_jogo;
        return false;
    }
    if (!le_arquivo_jogo(caminho_jogo(pasta, nome_arquivo), pasta, m, erro)) return false;
    m.estado.nome_save.define(nome_arquivo);
    return true;
}
