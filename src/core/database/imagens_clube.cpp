/*
 * Finds crest and shirt pictures on disk for a club or national team. A picture name is checked so
 * that it stays a single path component inside its folder. For crests, the name is cut so that
 * prefix plus name fits in 44 characters of code page 1252. The name becomes a path through UTF-8,
 * and the path is returned only when a regular file exists there, otherwise empty. The world-based
 * helpers check the team index, fetch the team's picture name, and treat indices past clubs plus
 * foreign clubs as national teams.
 */
#include "database/imagens_clube.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "world/indice.h"
#include "world/mundo.h"
#include "world/texto_curto.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t limite_caminho = 44;

// A control character would end or bend the path (a NUL ends it early, on a file of a shorter name).
bool nome_imagem_valido(std::string_view imagem) {
    // Separators and ':' are refused along with ".", ".." and control characters, so the name
    // cannot leave the picture folder.
    if (imagem.empty() || imagem == "." || imagem == "..") return false;
    return std::none_of(imagem.begin(), imagem.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

fs::path de_utf8(const std::string& texto) {
    // The bytes are retyped as char8_t so fs::path reads them as UTF-8 and not in the narrow
    // native encoding.
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(texto.data()), texto.size()));
}

fs::path se_existe(const fs::path& caminho) {
    std::error_code ec;
    // The error_code overload turns a missing file or a failed check into an empty path instead of
    // an exception.
    return fs::is_regular_file(caminho, ec) ? caminho : fs::path();
}

// The picture name in code page 1252, cut so that prefix + name stays within 44 characters.
std::string nome_cortado(std::string_view prefixo, std::string_view imagem_utf8) {
    std::string cp = utf8_para_cp1252(imagem_utf8);
    // The club prefix is 14 characters, leaving 30; the national-team prefix is 15, leaving 29.
    // ".png" is added after the cut and does not count.
    const std::size_t espaco = limite_caminho - prefixo.size();
    if (cp.size() > espaco) cp.resize(espaco);
    // The cut counts code page 1252 bytes, so each character counts as one, and the result goes
    // back to UTF-8.
    return cp1252_para_utf8(cp);
}

std::string imagem_de(const Mundo& m, std::int32_t clube) {
    return m.times[static_cast<std::size_t>(clube)].imagem.utf8();
}

} // namespace

fs::path escudo_imagem(const fs::path& pasta, std::string_view imagem_utf8, bool selecao) {
    if (!nome_imagem_valido(imagem_utf8)) return {};
    const std::string_view prefixo = selecao ? "teams\\selecoes\\" : "teams\\escudos\\";
    const std::string nome = nome_cortado(prefixo, imagem_utf8);
    // The cut name is checked again before it becomes a path.
    if (!nome_imagem_valido(nome)) return {};
    const fs::path pasta_imagens = pasta / "teams" / (selecao ? "selecoes" : "escudos");
    return se_existe(pasta_imagens / de_utf8(nome + ".png"));
}

fs::path emblema_selecao(const fs::path& pasta, std::string_view imagem_utf8) {
    // A PNG crest takes priority; the GIF fallback uses the uncut name.
    if (fs::path png = escudo_imagem(pasta, imagem_utf8, true); !png.empty()) return png;
    if (!nome_imagem_valido(imagem_utf8)) return {};
    return se_existe(pasta / "teams" / "selecoes" / de_utf8(std::string(imagem_utf8) + ".gif"));
}

fs::path camisa_imagem(const fs::path& pasta, std::string_view imagem_utf8, int conjunto, bool selecao) {
    if (!nome_imagem_valido(imagem_utf8)) return {};
    // Any set other than 2 or 3 falls back to 1, so 0 or 7 both give the first set.
    const int c = (conjunto == 2 || conjunto == 3) ? conjunto : 1;
    const std::string imagem(imagem_utf8);
    if (selecao) {
        // National-team shirts share one folder and differ by file prefix, while club shirts
        // differ by folder.
        static constexpr const char* prefixos[] = {"c_", "c2_", "c3_"};
        return se_existe(pasta / "teams" / "selecoes" / de_utf8(prefixos[c - 1] + imagem + ".png"));
    }
    static constexpr const char* pastas[] = {"camisas", "camisas2", "camisas3"};
    return se_existe(pasta / "teams" / pastas[c - 1] / de_utf8(imagem + ".png"));
}

bool tem_camisa_imagem(const fs::path& pasta, std::string_view imagem_utf8, int conjunto, bool selecao) {
    return !camisa_imagem(pasta, imagem_utf8, conjunto, selecao).empty();
}

bool eh_selecao(const Mundo& m, std::int32_t clube) {
    // The sum is widened to 64 bits so it cannot overflow. With 100 clubs and 50 foreign clubs,
    // index 150 and up counts as a national team.
    return static_cast<std::int64_t>(clube) >=
           static_cast<std::int64_t>(m.estado.num_clubes) + m.estado.num_estrangeiros;
}

fs::path escudo_clube(const Mundo& m, std::int32_t clube, const fs::path& pasta) {
    // An out-of-range index returns an empty path before m.times is indexed.
    if (!indice_valido(m.times, clube)) return {};
    return escudo_imagem(pasta, imagem_de(m, clube), eh_selecao(m, clube));
}

fs::path camisa_clube(const Mundo& m, std::int32_t clube, int conjunto, const fs::path& pasta) {
    if (!indice_valido(m.times, clube)) return {};
    return camisa_imagem(pasta, imagem_de(m, clube), conjunto, eh_selecao(m, clube));
}

bool tem_camisa_clube(const Mundo& m, std::int32_t clube, int conjunto, const fs::path& pasta) {
    return !camisa_clube(m, clube, conjunto, pasta).empty();
}
