/*
 * Keeps an INI file as its raw lines, so reading a key or changing one leaves everything else as
 * found: comments, blank lines, the BOM and the line endings. de_texto or le split the text into
 * lines and note the BOM, the first line's ending and whether the text ended with a newline. valor
 * reads a key from the first section of a name, ignoring case; define replaces or inserts one
 * line; texto joins the lines back. grava writes that text to a temporary file in the target's
 * folder, then renames it over the target. In le, a missing path or a failed status check gives a
 * default object, while an existing file that cannot be read gives one marked ilegivel_.
 */
#include "persistence/arquivo_ini.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#if __has_include(<unistd.h>)
#include <unistd.h>
// fsync is called only where unistd.h exists; elsewhere the data is flushed to the operating
// system but not forced to disk.
#define QUINTAVO_TEM_FSYNC 1
#endif

namespace fs = std::filesystem;

namespace {

// The six ASCII whitespace characters, checked directly so the result does not depend on the
// locale.
bool branco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view apara(std::string_view s) {
    while (!s.empty() && branco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && branco(s.back()))
        s.remove_suffix(1);
    return s;
}

// ASCII only: any other byte, including the bytes of UTF-8 text, must match exactly.
char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool iguais(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    return true;
}

// Section name of a header line, or nullopt when the line is not a header.
std::optional<std::string_view> cabecalho(std::string_view linha) {
    // Example: "  [ Jogo ] ; x" gives "Jogo". A line "[Jogo" with no closing bracket takes the
    // rest of the line, and "[]" gives an empty name.
    linha = apara(linha);
    if (linha.empty() || linha.front() != '[') return std::nullopt;
    linha.remove_prefix(1);
    const auto fecha = linha.find(']');
    if (fecha != std::string_view::npos) linha = linha.substr(0, fecha);
    return apara(linha);
}

bool comentario(std::string_view linha) {
    linha = apara(linha);
    // Only ';' marks a comment; a line starting with '#' is read as an ordinary line and can yield
    // a key.
    return !linha.empty() && linha.front() == ';';
}

// Key name of a "chave=valor" line, or nullopt.
std::optional<std::string_view> chave_da_linha(std::string_view linha) {
    // Headers and comments never yield keys, even when they hold '='. The split is at the first
    // '=', so "a = b=c" has key "a"; a line with no '=', or with only blanks before it, has no
    // key.
    if (comentario(linha) || cabecalho(linha)) return std::nullopt;
    const auto igual = linha.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    const auto chave = apara(linha.substr(0, igual));
    if (chave.empty()) return std::nullopt;
    return chave;
}

bool tem_quebra(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

arquivo_ini arquivo_ini::de_texto(std::string_view texto) {
    arquivo_ini ini;
    ini.carregado_ = true;
    // A UTF-8 byte order mark is removed before splitting and kept in bom_, so texto writes it
    // back.
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") {
        ini.bom_ = "\xEF\xBB\xBF";
        texto.remove_prefix(3);
    }
    // The line ending comes from the first line alone: CR LF when that line ends so, otherwise
    // fim_linha_ keeps its initial value.
    const auto primeira = texto.find('\n');
    if (primeira != std::string_view::npos && primeira > 0 && texto[primeira - 1] == '\r')
        ini.fim_linha_ = "\r\n";
    ini.termina_com_fim_ = texto.empty() || texto.back() == '\n';
    std::size_t inicio = 0;
    // A final newline starts no extra line: "a", newline, "b", newline gives two lines, while "a"
    // followed by two newlines gives "a" and an empty line. One trailing CR is dropped from each
    // line, whatever ending was detected.
    while (inicio < texto.size()) {
        auto fim = texto.find('\n', inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        std::string_view linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        ini.linhas_.emplace_back(linha);
        inicio = fim + 1;
    }
    return ini;
}

arquivo_ini arquivo_ini::le(const fs::path& caminho) {
    std::error_code ec;
    const auto estado = fs::status(caminho, ec);
    // From here on the path exists, so every failure returns the object marked ilegivel_.
    if (ec || !fs::exists(estado)) return {};
    arquivo_ini falha;
    falha.ilegivel_ = true;
    if (!fs::is_regular_file(estado)) return falha;
    const auto tamanho = fs::file_size(caminho, ec);
    // Files larger than tamanho_maximo_ini are refused before any read.
    if (ec || tamanho > tamanho_maximo_ini) return falha;
    // Binary mode keeps the CR bytes, so de_texto can detect the line ending.
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) return falha;
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    if (entrada.bad()) return falha;
    return de_texto(conteudo.str());
}

std::optional<std::string> arquivo_ini::valor(std::string_view secao, std::string_view chave) const {
    bool dentro = false;
    bool achou_secao = false;
    for (const auto& linha : linhas_) {
        // Lines before the first header belong to no section. Once the first section with the
        // asked name has been seen, the next header ends the search, so a later section with the
        // same name is never read.
        if (const auto nome = cabecalho(linha)) {
            // Only the first section of a name counts, as in the classic profile routines.
            if (achou_secao) break;
            dentro = iguais(*nome, secao);
            achou_secao = dentro;
            continue;
        }
        if (!dentro) continue;
        const auto k = chave_da_linha(linha);
        if (!k || !iguais(*k, chave)) continue;
        std::string_view v = apara(std::string_view(linha).substr(linha.find('=') + 1));
        // One pair of matching quotes around the trimmed value is removed: 'x' and "x" both give
        // x, while a value opened with one kind of quote and closed with the other stays as
        // written.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            v.remove_prefix(1);
            v.remove_suffix(1);
        }
        return std::string(v);
    }
    return std::nullopt;
}

bool arquivo_ini::define(std::string_view secao, std::string_view chave, std::string_view valor) {
    // Refused cases: an empty key; a key with outer blanks or '='; a key opening with '[' or ';',
    // which would read back as a header or a comment; a line break in the value or the section;
    // and a section that is empty or holds ']'. Nothing changes when the method returns false.
    if (chave.empty() || apara(chave) != chave || chave.find('=') != std::string_view::npos ||
        chave.front() == '[' || chave.front() == ';' || tem_quebra(valor) || secao.empty() ||
        secao.find(']') != std::string_view::npos || tem_quebra(secao))
        return false;

    // The value is stored as given, with no trimming or quoting; valor trims it on reading.
    std::string nova = std::string(chave) + "=" + std::string(valor);
    std::optional<std::size_t> cabeca; // header line of the section
    std::optional<std::size_t> ultima; // last key line of the section
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        if (const auto nome = cabecalho(linhas_[i])) {
            // As in valor, only the first section of the name is searched: the next header stops
            // the scan.
            if (cabeca) break;
            if (iguais(*nome, secao)) cabeca = i;
            continue;
        }
        if (!cabeca) continue;
        const auto k = chave_da_linha(linhas_[i]);
        if (!k) continue;
        // The first matching key line is replaced whole and takes the new key's case; any later
        // duplicate in the section stays.
        if (iguais(*k, chave)) {
            linhas_[i] = std::move(nova);
            termina_com_fim_ = true;
            return true;
        }
        ultima = i;
    }
    if (cabeca) {
        // A new key goes right after the section's last key line, or after its header when the
        // section has no keys, so comments and blank lines that follow the keys stay below it. A
        // missing section is appended at the end of the file.
        const std::size_t depois = (ultima ? *ultima : *cabeca) + 1;
        linhas_.insert(linhas_.begin() + static_cast<std::ptrdiff_t>(depois), std::move(nova));
    } else {
        linhas_.push_back("[" + std::string(secao) + "]");
        linhas_.push_back(std::move(nova));
    }
    termina_com_fim_ = true;
    return true;
}

std::string arquivo_ini::texto() const {
    std::string r = bom_;
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        r += linhas_[i];
        // Line endings go between lines, and after the last line only when termina_com_fim_ is
        // set. With no lines the result is just the BOM.
        if (i + 1 < linhas_.size() || termina_com_fim_) r += fim_linha_;
    }
    return r;
}

bool arquivo_ini::grava(const fs::path& caminho) const {
    std::error_code ec;
    fs::path alvo = caminho;
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(alvo, ec)) {
        // canonical follows the whole chain of links; if it cannot resolve the path, nothing is
        // written.
        alvo = fs::canonical(alvo, ec);
        if (ec) return false;
    }
    // The temporary file sits in the target's folder, so the rename stays on one filesystem.
    const fs::path pasta = alvo.has_parent_path() ? alvo.parent_path() : fs::path(".");
    const std::string conteudo = texto();

    std::random_device aleatorio;
    fs::path temporario;
    std::FILE* f = nullptr;
    // The "wbx" mode creates the file only if the name is free, so an existing file is never
    // opened; up to 16 random names are tried.
    for (int tentativa = 0; tentativa < 16 && !f; ++tentativa) {
        char sufixo[32];
        // Eight hex digits: a draw of 0x1a2b gives the name followed by ".00001a2b.tmp".
        std::snprintf(sufixo, sizeof sufixo, ".%08x.tmp", static_cast<unsigned>(aleatorio()));
        temporario = pasta / (alvo.filename().string() + sufixo);
        f = std::fopen(temporario.c_str(), "wbx");
    }
    if (!f) return false;

    bool ok = std::fwrite(conteudo.data(), 1, conteudo.size(), f) == conteudo.size();
    // Each call sits before "&& ok", so it still runs after an earlier failure; fclose is always
    // reached, and any failed step leaves ok false.
    ok = std::fflush(f) == 0 && ok;
#ifdef QUINTAVO_TEM_FSYNC
    ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
    if (ok) {
        // Keep the permissions of the file being replaced.
        const auto antigo = fs::status(alvo, ec);
        // A failure to copy the permissions is not reported, because rename reuses ec and sets it
        // afresh.
        if (!ec && fs::exists(antigo)) fs::permissions(temporario, antigo.permissions(), ec);
        // On POSIX systems the rename replaces the target in one step, so readers see either the
        // old file or the new one.
        fs::rename(temporario, alvo, ec);
        ok = !ec;
    }
    // On any failure the temporary file is removed, and the target is left as it was.
    if (!ok) fs::remove(temporario, ec);
    return ok;
}
