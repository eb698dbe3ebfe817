/*
 * Reads and writes the options file through arquivo_ini, always in section secao_opcoes. le_opcoes
 * reads the file once and hands it to leitor, which gives each key one reading rule; a missing key
 * reads as opcao_ausente, which is no number, so numeric rules keep their default while text rules
 * compare against that text. Colours convert between the named table and "$" hex text, and state
 * lists between 27 comma-separated numbers and an array. aplica_opcoes and aplica_opcoes_placar
 * then copy what was read into the game-state block.
 */
#include "persistence/opcoes.h"

#include "persistence/arquivo_ini.h"
#include "world/estado_jogo.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

struct cor_nomeada {
    std::string_view nome;
    int32_t valor;
};

// The standard named colours; the first name of a value is the one written.
constexpr std::array<cor_nomeada, 20> cores_nomeadas{{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

// Case folding covers ASCII A..Z only; every other byte must match as it is.
bool iguais_sem_caixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto m = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (m(a[i]) != m(b[i])) return false;
    }
    return true;
}

// Plain decimal integer, optional sign, nothing else.
std::optional<int32_t> inteiro(std::string_view s) {
    // from_chars takes no leading '+', so it is stripped here; "+", "+-5" and any text with blanks
    // (" 5") are refused.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-') return std::nullopt;
    }
    int32_t v = 0;
    const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    // A value beyond int32_t fails with result_out_of_range and trailing text ("5x") stops short
    // of the end: both give nullopt.
    if (erro != std::errc{} || fim != s.data() + s.size()) return std::nullopt;
    return v;
}

// Reading rules of the option keys.
class leitor {
  public:
    explicit leitor(const arquivo_ini& ini) : ini_(ini) {}

    std::string texto(std::string_view chave) const {
        return ini_.valor(secao_opcoes, chave).value_or(std::string(opcao_ausente));
    }
    std::optional<int32_t> numero(std::string_view chave) const { return inteiro(texto(chave)); }
    // The number is not zero; a value that is no number keeps the default.
    bool nao_zero(std::string_view chave, bool padrao) const {
        const auto v = numero(chave);
        return v ? *v != 0 : padrao;
    }
    // The number equals 1 ("01" counts); anything else is off.
    bool igual_um(std::string_view chave) const { return numero(chave) == 1; }
    // The text is exactly "1".
    bool texto_um(std::string_view chave) const { return texto(chave) == "1"; }
    // Any text but "0", a missing key included.
    bool texto_nao_zero(std::string_view chave) const { return texto(chave) != "0"; }

    // Text that is no number keeps `padrao`, but a number outside 0..6 gives 600: "9" reads as
    // 600, "5" as 100 in atrasos_velocidade.
    int32_t velocidade(std::string_view chave, const std::array<int32_t, 7>& lista, int32_t padrao) const {
        const auto v = numero(chave);
        if (!v) return padrao;
        return *v >= 0 && *v < static_cast<int32_t>(lista.size()) ? lista[static_cast<std::size_t>(*v)] : 600;
    }
    // A choice 0..maximo; numbers outside the list give the first entry.
    int32_t escolha(std::string_view chave, int32_t maximo) const {
        // For opsalvar (maximo 3), "4" and "-1" both read as 0.
        const auto v = numero(chave);
        return v && *v >= 0 && *v <= maximo ? *v : 0;
    }

  private:
    const arquivo_ini& ini_;
};

} // namespace

// An empty or relative XDG value falls through to HOME; with neither set the bare file name
// resolves against the working folder.
fs::path caminho_opcoes(const char* xdg_config_home, const char* home) {
    // A relative configuration folder is not to be trusted (the base-directory rule): fall back to home.
    if (xdg_config_home && *xdg_config_home && fs::path(xdg_config_home).is_absolute())
        return fs::path(xdg_config_home) / "quintavo" / nome_arquivo_opcoes;
    if (home && *home) return fs::path(home) / ".config" / "quintavo" / nome_arquivo_opcoes;
    return fs::path(nome_arquivo_opcoes);
}

fs::path caminho_opcoes() {
    return caminho_opcoes(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string le_opcao(const fs::path& caminho, std::string_view chave, std::string_view padrao) {
    const auto ini = arquivo_ini::le(caminho);
    return ini.valor(secao_opcoes, chave).value_or(std::string(padrao));
}

bool grava_opcao(const fs::path& caminho, std::string_view chave, std::string_view valor) {
    auto ini = arquivo_ini::le(caminho);
    // A file that is there but cannot be read is left alone rather than replaced by one key.
    if (ini.ilegivel()) return false;
    // A refused key or value means nothing is written.
    if (!ini.define(secao_opcoes, chave, valor)) return false;
    std::error_code ec;
    // A failure to create the folder is ignored here; the write that follows then fails and
    // reports it.
    if (caminho.has_parent_path()) fs::create_directories(caminho.parent_path(), ec);
    return ini.grava(caminho);
}

bool grava_opcao_ligada(const fs::path& caminho, std::string_view chave, bool ligado) {
    return grava_opcao(caminho, chave, std::string_view(ligado ? "1" : "0"));
}

std::string cor_para_texto(int32_t cor) {
    for (const auto& c : cores_nomeadas)
        if (c.valor == cor) return std::string(c.nome);
    // A value with no name becomes "$" and eight upper-case hex digits: 0x499494 gives
    // "$00499494".
    char texto[16];
    std::snprintf(texto, sizeof texto, "$%08X", static_cast<unsigned>(cor));
    return texto;
}

std::optional<int32_t> texto_para_cor(std::string_view texto) {
    for (const auto& c : cores_nomeadas)
        if (iguais_sem_caixa(c.nome, texto)) return c.valor;
    // Names are tried before numbers, so "clRed" never reaches the parsers.
    std::optional<int64_t> valor;
    if (!texto.empty() && texto.front() == '$') {
        texto.remove_prefix(1);
        // At most eight hex digits always fit in uint32_t; "$FF000000" parses but is refused by
        // the range check below.
        if (texto.empty() || texto.size() > 8) return std::nullopt;
        uint32_t v = 0;
        const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v, 16);
        if (erro != std::errc{} || fim != texto.data() + texto.size()) return std::nullopt;
        valor = v;
    } else if (const auto v = inteiro(texto)) {
        valor = *v;
    }
    // Only plain colours: the high byte marks system colours, which this program does not have.
    if (!valor || *valor < 0 || *valor > 0xFFFFFF) return std::nullopt;
    return static_cast<int32_t>(*valor);
}

int32_t posicao_velocidade(const std::array<int32_t, 7>& lista, int32_t atraso) {
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == atraso) return static_cast<int32_t>(i);
    return -1;
}

// Items are split at every comma, empty ones included: "1,,3" reads its middle entry as -1. An
// empty or missing key gives a single item and so nullopt.
std::optional<lista_estados> le_lista_estados(std::string_view texto) {
    lista_estados lista{};
    std::size_t n = 0;
    std::size_t inicio = 0;
    while (true) {
        const auto virgula = texto.find(',', inicio);
        const auto item = texto.substr(inicio, virgula == std::string_view::npos ? std::string_view::npos
                                                                                 : virgula - inicio);
        // A 28th item is refused before it is stored, so the array is never overrun.
        if (n == lista.size()) return std::nullopt;
        lista[n++] = inteiro(item).value_or(-1);
        if (virgula == std::string_view::npos) break;
        inicio = virgula + 1;
    }
    if (n != lista.size()) return std::nullopt;
    return lista;
}

std::string texto_lista_estados(const lista_estados& lista) {
    std::string r;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (i > 0) r += ',';
        r += std::to_string(lista[i]);
    }
    return r;
}

opcoes_ le_opcoes(const fs::path& caminho) {
    const auto ini = arquivo_ini::le(caminho);
    const leitor l(ini);
    opcoes_ o;
    // The instant choice 7 is tested first because velocidade would turn 7 into 600. A default of
    // 800 matches no entry, so posicao_velocidade gives -1 for it.
    o.opvelocidade = l.numero("opvelocidade") == escolha_instantanea
                         ? velocidade_instantanea
                         : l.velocidade("opvelocidade", atrasos_velocidade, o.opvelocidade);
    o.opnhvelocidade = l.velocidade("opnhvelocidade", atrasos_velocidade_sem_humanos, o.opnhvelocidade);
    o.opsalvar = l.escolha("opsalvar", 3);
    o.opintervalo = l.nao_zero("opintervalo", o.opintervalo);
    o.op_verpenalty = l.igual_um("op_verpenalty");
    o.opvertrocatecnicos = l.nao_zero("opvertrocatecnicos", o.opvertrocatecnicos);
    o.opsom = l.nao_zero("opsom", o.opsom);
    o.opcontrato = l.nao_zero("opcontrato", o.opcontrato);
    o.opcornalista = l.igual_um("opcornalista");
    o.opnegrito = l.igual_um("opnegrito");
    o.opescalacao = l.nao_zero("opescalacao", o.opescalacao);
    o.opemails = l.escolha("opemails", 3);

    // The five list colours stand or fall together.
    std::array<int32_t, 5> cores{};
    bool todas = true;
    // The loop stops at the first colour that fails to read; the ones read before it are dropped
    // and o.cor keeps its defaults, as it does when the keys are missing.
    for (std::size_t i = 0; i < cores.size() && todas; ++i) {
        const auto c = texto_para_cor(l.texto("cor" + std::to_string(i)));
        todas = c.has_value();
        if (c) cores[i] = *c;
    }
    if (todas) o.cor = cores;

    o.opdes = l.texto_um("opdes");
    const std::string desc = l.texto("opdesc");
    // Any text but exactly "2" or "3" gives 1, "02" included.
    o.opdesc = desc == "3" ? 3 : desc == "2" ? 2 : 1;
    for (std::size_t i = 0; i < o.ver4.size(); ++i)
        o.ver4[i] = l.texto_um("ver4" + std::to_string(i + 1));

    // The same rule as texto_nao_zero: a missing key reads as on.
    o.sd = l.texto("sd") != "0";
    o.jc = l.texto_nao_zero("jc");
    o.est = l.texto_nao_zero("est");
    o.inter1 = l.texto_nao_zero("inter1");
    o.inter2 = l.texto_nao_zero("inter2");
    o.jcm = l.texto_nao_zero("jcm");
    o.jec = l.texto_nao_zero("jec");
    o.jca = l.texto_nao_zero("jca");
    o.gr = l.texto_um("gr");
    o.dt1 = l.texto_um("dt1");
    o.grl = l.texto_um("grl");
    o.gre = l.texto_um("gre");
    // A missing key reads as "nofound", one item, so the list is nullopt.
    o.p_e = le_lista_estados(l.texto("p_e"));
    o.p_d = le_lista_estados(l.texto("p_d"));
    return o;
}

void aplica_opcoes(const opcoes_& o, estado_jogo_& e) {
    e.opvelocidade = o.opvelocidade;
    e.opnhvelocidade = o.opnhvelocidade;
    e.opsalvar = o.opsalvar;
    e.opvertrocatecnicos = o.opvertrocatecnicos;
    e.opintervalo = o.opintervalo;
    e.op_verpenalty = o.op_verpenalty;
    e.opcornalista = o.opcornalista;
    e.opsom = o.opsom;
    e.opnegrito = o.opnegrito;
    e.opescalacao = o.opescalacao;
    e.opemails = o.opemails;
    // Ties the five list colours to the number of positions so the copy by index stays in bounds.
    static_assert(std::tuple_size_v<decltype(o.cor)> == num_posicoes);
    for (std::size_t i = 0; i < o.cor.size(); ++i)
        e.cores_posicao[i] = o.cor[i];
    e.opcontrato = o.opcontrato;
}

void aplica_opcoes_placar(const opcoes_& o, estado_jogo_& e) {
    e.opdes = o.opdes;
    e.opdesc = o.opdesc;
}
